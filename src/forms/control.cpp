/*
 * Implements the base control. Construction registers the control with its form, and every setter
 * goes through change() or changed(), which raises the revision and tells the form. The font
 * setters copy the effective font, either the control's own or the form's, then alter one field.
 * The focus rules switch on kind and cast to the subclass.
 */
#include "forms/control.h"

#include <utility>

#include "forms/controls.h"
#include "forms/form.h"

namespace tavi::forms {

Control::Control(Form& form, ControlKind kind, std::string name, Rect rect, Panel* parent)
    : form_(form), kind_(kind), name_(std::move(name)), parent_(parent), rect_(rect) {
  // This runs in the base constructor, so at this point only the Control part of the object is
  // built.
  form_.adopt(*this);
}

void Control::changed() {
  // The revision starts at 1 and only grows, so a stored revision that differs always means a
  // change.
  ++revision_;
  form_.changed();
}

void Control::setRect(const Rect& rect) {
  change(rect_, rect);
}

void Control::setVisible(bool visible) {
  change(visible_, visible);
}

bool Control::showing() const {
  // The walk goes up through the parent panels, so a hidden panel hides every control inside it,
  // even ones whose own flag is still true.
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::setEnabled(bool enabled) {
  change(enabled_, enabled);
}

void Control::setColor(const Color& color) {
  change(color_, color);
}

Font Control::font() const {
  return font_ ? *font_ : form_.font();
}

void Control::setFontSize(int pointSize) {
  // Once this has run, font_ is set and later changes to the form's font stop reaching the
  // control. For example, with the form at 9 pt, setFontBold(true) stores 9 pt bold, and the
  // control stays at 9 pt when the form moves to 10 pt.
  Font f = font();
  f.pointSize = pointSize;
  font_ = f;
  // Unlike change(), this counts a change even when the value is the same.
  changed();
}

void Control::setFontBold(bool bold) {
  Font f = font();
  f.bold = bold;
  font_ = f;
  changed();
}

void Control::setFontColor(const Color& color) {
  Font f = font();
  f.color = color;
  font_ = f;
  changed();
}

bool Control::canFocus() const {
  switch (kind_) {
    case ControlKind::CheckBox:
      // A box that only shows what the window found is read, not visited.
      return !static_cast<const CheckBox*>(this)->readOnly();
    case ControlKind::Button:
    case ControlKind::RadioGroup:
    case ControlKind::Memo:
    case ControlKind::ScrollBar:
      return true;
    case ControlKind::Edit:
      // A caption-only field becomes focusable again as soon as it gets an onClick handler.
      return !static_cast<const Edit*>(this)->showsCaptionOnly();
    case ControlKind::Label:
    case ControlKind::Picture:
    case ControlKind::Panel:
    case ControlKind::ProgressBar:
      return false;
  }
  // Reached only for a value outside the listed kinds.
  return false;
}

void Control::setKeyboardOnlyFocus(bool takes) {
  change(keyboardOnlyFocus_, takes);
}

void Control::setLabel(const Control& label) {
  // The comparison is by address. The pointer is stored, not owned.
  if (label_ == &label) return;
  label_ = &label;
  changed();
}

void Control::setSpokenName(std::string name) {
  change(spokenName_, std::move(name));
}

CaptionedControl::CaptionedControl(Form& form, ControlKind kind, std::string name, Rect rect,
                                   std::string caption, Panel* parent)
    : Control(form, kind, std::move(name), rect, parent), caption_(std::move(caption)) {}

void CaptionedControl::setCaption(std::string caption) {
  change(caption_, std::move(caption));
}

}  // namespace tavi::forms
