/*
 * Holds a window's state and raises a revision number whenever something a front end must redraw
 * changes. Most setters return early on an unchanged value, so the revision moves only on real
 * changes. show, centre and setFocus also count their calls, so a repeated request still differs
 * from the last one a front end saw. Tab navigation comes from the explicit tab order or else
 * creation order, keeps only keyboard-focusable controls, and is walked round cyclically, passing
 * over hidden or disabled ones.
 */
#include "forms/form.h"

#include <algorithm>
#include <utility>

#include "forms/application.h"
#include "forms/control.h"

namespace tavi::forms {

Form::Form(Application& app, std::string name, std::string caption, int clientWidth,
           int clientHeight)
    : app_(app),
      name_(std::move(name)),
      caption_(std::move(caption)),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight) {}

void Form::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed();
}

void Form::setClientSize(int width, int height) {
  if (clientWidth_ == width && clientHeight_ == height) return;
  clientWidth_ = width;
  clientHeight_ = height;
  changed();
}

void Form::setColor(const Color& color) {
  if (color_ == color) return;
  color_ = color;
  changed();
}

void Form::setFont(const Font& font) {
  if (font_ == font) return;
  font_ = font;
  changed();
}

void Form::setIconFile(std::string path) {
  if (iconFile_ == path) return;
  iconFile_ = std::move(path);
  changed();
}

// No early return when already visible: showRequests_ rises on every call, which lets a front end
// raise the window again.
void Form::show() {
  visible_ = true;
  ++showRequests_;
  changed();
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  changed();
}

void Form::centre() {
  ++centreRequests_;
  changed();
}

void Form::scaleTo(int pixelsPerInch) {
  // Zero or negative densities are ignored, so pixelsPerInch_ stays positive.
  if (pixelsPerInch <= 0 || pixelsPerInch_ == pixelsPerInch) return;
  pixelsPerInch_ = pixelsPerInch;
  changed();
}

void Form::setFocus(Control& control) {
  // A control of another form is ignored and not counted.
  if (&control.form() != this) return;
  ++focusRequests_;
  // The request is counted even when the control already has the focus, but the revision moves
  // only when the focus really moves.
  if (focused_ == &control) return;
  focused_ = &control;
  changed();
}

Control* Form::findControl(std::string_view name) const {
  for (Control* control : controls_) {
    if (control->name() == name) return control;
  }
  return nullptr;
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order;
  // A non-empty tabOrder_ replaces creation order entirely, so a control left out of it is never a
  // tab stop.
  for (Control* control : tabOrder_.empty() ? controls_ : tabOrder_) {
    if (control->takesKeyboardFocus()) order.push_back(control);
  }
  return order;
}

void Form::setTabOrder(std::vector<Control*> order) {
  tabOrder_ = std::move(order);
  changed();
}

Control* Form::nextTabStop(const Control* from, bool backwards) const {
  std::vector<Control*> order = tabOrder();
  if (backwards) std::reverse(order.begin(), order.end());
  const auto start = std::find(order.begin(), order.end(), from);
  // With order [A, B, C] and from B, start is index 1, so first is 2 and candidates run C, A, B. A
  // null or unlisted from gives first 0, so the walk starts at A, or at the last control after the
  // reverse.
  const std::size_t first =
      start == order.end() ? 0 : static_cast<std::size_t>(start - order.begin()) + 1;
  // Round the window once, as Tab does, and back to where it started when nothing else can.
  for (std::size_t step = 0; step < order.size(); ++step) {
    Control* candidate = order[(first + step) % order.size()];
    if (candidate->showing() && candidate->enabled()) return candidate;
  }
  return nullptr;
}

void Form::closedByFrame() {
  // Only the application's main form ends the program; any other form just hides.
  if (app_.mainForm() == this) {
    app_.terminate();
  } else {
    hide();
  }
}

}  // namespace tavi::forms
