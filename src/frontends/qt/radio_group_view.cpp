/*
 * Shows a model radio group as a QGroupBox holding one radio button per item. The model owns the
 * choice: the buttons are not exclusive, and a click or arrow key only asks the application to
 * choose. syncContent writes the chosen index back, rebuilds the buttons when the item count
 * changes, and lays them out from the model's rects. Only the focus target is a Tab stop.
 */
#include "frontends/qt/radio_group_view.h"

#include "forms/accessibility.h"
#include "forms/literal_caption.h"
#include "forms/radio_keys.h"
#include "forms/radio_layout.h"
#include "frontends/qt/key_codes.h"
#include "frontends/qt/model_accessible.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace tavi::frontends::qt {

RadioGroupView::RadioGroupView(forms::RadioGroup& group, QWidget& parent, InputSink& input)
    : ControlView(group, input), group_(group), box_(std::make_unique<QGroupBox>(&parent)) {
  box_->setFocusPolicy(Qt::NoFocus);
}

QWidget& RadioGroupView::focusTarget() {
  // With no items, the group box itself is the target.
  if (items_.empty()) return *box_;
  const int chosen = group_.itemIndex();
  // An index out of range, such as -1 when nothing is chosen, falls back to item 0.
  return chosen >= 0 && chosen < static_cast<int>(items_.size()) ? *items_[chosen] : *items_[0];
}

void RadioGroupView::rebuildItems() {
  // Destroying the old buttons also removes them from the box before the new set is made.
  items_.clear();
  for (std::size_t i = 0; i < group_.items().size(); ++i) {
    auto item = std::make_unique<WholeAreaRadioButton>(box_.get());
    // The group decides which item is chosen; the native buttons only show it.
    item->setAutoExclusive(false);
    // Qt calls a button that is not exclusive a check box; these are one choice of several.
    announceAs(*item, QAccessible::RadioButton);
    watch(*item);
    const int index = static_cast<int>(i);
    // Each button captures its own index, so a click asks for exactly that item.
    QObject::connect(item.get(), &QRadioButton::clicked, this, [this, index] { choose(index); });
    item->show();
    items_.push_back(std::move(item));
  }
}

void RadioGroupView::syncContent(const ViewStyle& style) {
  const QString caption = QString::fromStdString(forms::withLiteralAmpersands(group_.caption()));
  if (box_->title() != caption) box_->setTitle(caption);
  if (items_.size() != group_.items().size()) rebuildItems();
  const int chosen = group_.itemIndex();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    WholeAreaRadioButton& item = *items_[i];
    // Signals stay silent while text and check state are written, so the sync makes no choice of
    // its own.
    const QSignalBlocker quiet(&item);
    const QString text = QString::fromStdString(forms::withLiteralAmpersands(group_.items()[i]));
    if (item.text() != text) item.setText(text);
    const QString name = QString::fromStdString(forms::accessibleItemName(group_, i));
    if (item.accessibleName() != name) item.setAccessibleName(name);
    const bool checked = static_cast<int>(i) == chosen;
    if (item.isChecked() != checked) item.setChecked(checked);
  }
  // One Tab stop: the chosen item, or the first when none is chosen. The arrows reach the
  // others, so a screen reader hears them all as focusable.
  QWidget& target = focusTarget();
  for (const auto& item : items_) {
    item->setFocusPolicy(item.get() == &target ? Qt::TabFocus : Qt::NoFocus);
  }
  layOutItems(style);
}

void RadioGroupView::layOutItems(const ViewStyle& style) {
  if (items_.empty()) return;
  const QFontMetrics metrics(style.fonts.font(group_.font(), style.scale));
  // The font's line height is passed in design units, from which the model places each item.
  const auto places = forms::radioItemRects(group_, style.scale.design(metrics.height()));
  // Items beyond the places returned keep their current geometry.
  for (std::size_t i = 0; i < items_.size() && i < places.size(); ++i) {
    const QRect place = style.scale.rect(places[i]);
    if (items_[i]->geometry() != place) items_[i]->setGeometry(place);
  }
}

void RadioGroupView::choose(int item) {
  input().deliver(group_, [this, item](forms::Application& app) { app.choose(group_, item); });
}

bool RadioGroupView::keyPressed(QKeyEvent& event) {
  const auto key = virtualKey(event);
  const auto next = key ? forms::itemForArrow(group_, *key) : std::nullopt;
  // An event with no virtual key, or a key that names no item, returns false so the event goes on.
  if (!next) return false;
  // An arrow that lands on the item already chosen still takes the key but sends no new choice.
  if (*next != group_.itemIndex()) choose(*next);
  return true;
}

}  // namespace tavi::frontends::qt
