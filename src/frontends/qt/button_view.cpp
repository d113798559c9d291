/*
 * Mirrors a model button onto a QPushButton. A click is passed to the application as model input,
 * and syncContent copies the caption and pressed state back from the model. A toggling button is
 * made checkable only so it draws pressed. captionSize measures text plus the style's padding
 * around the button contents.
 */
#include "frontends/qt/button_view.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

#include "forms/literal_caption.h"
#include "frontends/qt/model_accessible.h"

namespace tavi::frontends::qt {

ButtonView::ButtonView(forms::Button& button, QWidget& parent, InputSink& input)
    : ControlView(button, input), button_(button), widget_(std::make_unique<QPushButton>(&parent)) {
  widget_->setFocusPolicy(Qt::TabFocus);
  widget_->setAutoDefault(false);
  // Drawn pressed while its switch is on; the model decides which, a click only asks.
  if (button.toggles()) {
    widget_->setCheckable(true);
    announceAs(*widget_, QAccessible::Button);
  }
  watch(*widget_);
  QObject::connect(widget_.get(), &QPushButton::clicked, this, [this] {
    this->input().deliver(button_, [this](forms::Application& app) { app.click(button_); });
  });
}

void ButtonView::syncContent(const ViewStyle& /*style*/) {
  const QString caption =
      QString::fromStdString(forms::withLiteralAmpersands(shownCaption().toStdString()));
  if (widget_->text() != caption) widget_->setText(caption);
  if (widget_->isCheckable() && widget_->isChecked() != button_.down()) {
    // Signals stay silent while the model's state is written back, so the sync raises no input of
    // its own.
    const QSignalBlocker quiet(widget_.get());
    widget_->setChecked(button_.down());
  }
}

QSize ButtonView::captionSize(const QFont& font, const QString& text, int width) const {
  QStyleOptionButton option;
  option.initFrom(widget_.get());
  option.rect.setWidth(width);
  const int room = widget_->style()
                       ->subElementRect(QStyle::SE_PushButtonContents, &option, widget_.get())
                       .width();
  // width minus room is the style's padding: for width 75 and a contents rect 67 wide, the result
  // is the text advance plus 8.
  return {QFontMetrics(font).horizontalAdvance(text) + width - room, 0};
}

}  // namespace tavi::frontends::qt
