#include "frontends/qt/model_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace tavi::frontends::qt {

namespace {

constexpr const char* kRole = "taviAccessibleRole";
constexpr const char* kReadOnly = "taviAccessibleReadOnly";

// The widget's accessible object with the model's role; a button keeps its state and its
// press, which screen readers and test robots use.
class ModelAccessible final : public QAccessibleWidget {
 public:
  ModelAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = widget()->property(kReadOnly).toBool();
    // An item of a radio group is reached by the arrows, though Tab passes it by.
    if (role() == QAccessible::RadioButton && widget()->isEnabled()) state.focusable = true;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
      if (button->isCheckable()) {
        state.checkable = true;
        state.checked = button->isChecked();
        state.pressed = role() == QAccessible::Button && button->isChecked();
      }
    }
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    // A caption shown as text reads the same as its name.
    if (kind == QAccessible::Value && role() == QAccessible::StaticText) {
      return QAccessibleWidget::text(QAccessible::Name);
    }
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (button() != nullptr && widget()->isEnabled()) {
      names.prepend(button()->isCheckable() ? toggleAction() : pressAction());
    }
    return names;
  }

  void doAction(const QString& action) override {
    if (button() != nullptr && widget()->isEnabled() &&
        (action == pressAction() || action == toggleAction())) {
      button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* button() const { return qobject_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* modelAccessible(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const QVariant role = widget->property(kRole);
  if (!role.isValid()) return nullptr;
  // What a factory makes belongs to Qt's accessibility cache, which deletes it with the widget.
  return new ModelAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void announceAs(QWidget& widget, QAccessible::Role role) {
  // Qt forgets its factories with each application and adds one only once.
  QAccessible::installFactory(modelAccessible);
  widget.setProperty(kRole, static_cast<int>(role));
}

void announceReadOnly(QWidget& widget, bool readOnly) {
  if (widget.property(kReadOnly).toBool() == readOnly) return;
  widget.setProperty(kReadOnly, readOnly);
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.readOnly = true;
  QAccessibleStateChangeEvent event(&widget, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace tavi::frontends::qt
