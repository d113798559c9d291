/*
 * Turns a control's model properties into what a screen reader and a tooltip present: the caption
 * shown, a spoken name, item names, an announced kind, and the read-only and pressed states.
 * shownCaption is the common base: accessibleName prefers a label's caption over the control's own
 * and falls back to the window's title, and toolTip returns it only when the front end reports the
 * caption as cut. Each function switches on kind() and casts to the concrete class, so it relies
 * on kind() matching the class that built the control.
 */
#include "forms/accessibility.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "texts/message_values.h"

namespace tavi::forms {

namespace {

// Unlike Edit::showsCaptionOnly this ignores onClick, so a frameless read-only field with a click
// handler still gives its text as a caption while staying focusable.
bool isCaptionField(const Edit& edit) {
  return edit.readOnly() && !edit.border();
}

}  // namespace

std::string shownCaption(const Control& control) {
  switch (control.kind()) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioGroup:
    case ControlKind::Label:
    case ControlKind::Panel:
      // Only the Button, CheckBox, RadioGroup, Label and Panel constructors pass these kinds, and
      // all of them derive from CaptionedControl, which makes the cast valid.
      return static_cast<const CaptionedControl&>(control).caption();
    case ControlKind::Edit: {
      const auto& edit = static_cast<const Edit&>(control);
      // A framed or editable field gives nothing, so a value the person typed never becomes the
      // field's name.
      return isCaptionField(edit) ? edit.text() : std::string();
    }
    case ControlKind::Memo:
    case ControlKind::ScrollBar:
    case ControlKind::Picture:
    case ControlKind::ProgressBar:
      break;
  }
  return {};
}

std::string accessibleName(const Control& control) {
  if (!control.spokenName().empty()) {
    // The label's caption wins even when the control has a caption of its own.
    const std::string about =
        control.label() != nullptr ? shownCaption(*control.label()) : shownCaption(control);
    return texts::withValues(control.spokenName(), {about});
  }
  // An empty label caption is returned as it is; it does not fall back to the control's caption or
  // the window title.
  if (control.label() != nullptr) return shownCaption(*control.label());
  std::string caption = shownCaption(control);
  if (!caption.empty()) return caption;
  // A field alone in its window, such as the own-preparations list, is what the window is for.
  if (control.kind() != ControlKind::Label) return control.form().caption();
  return {};
}

std::string accessibleItemName(const RadioGroup& group, std::size_t item) {
  // The bounds check lets spokenItems be shorter than items, and an empty entry falls back to the
  // caption.
  if (item < group.spokenItems().size() && !group.spokenItems()[item].empty()) {
    return group.spokenItems()[item];
  }
  return item < group.items().size() ? group.items()[item] : std::string();
}

ControlKind accessibleKind(const Control& control) {
  // canFocus is always false for a picture, so this applies only after setKeyboardOnlyFocus(true).
  if (control.kind() == ControlKind::Picture && control.takesKeyboardFocus()) {
    return ControlKind::Button;
  }
  // A frameless read-only field that has an onClick handler keeps its Edit kind.
  if (control.kind() == ControlKind::Edit && static_cast<const Edit&>(control).showsCaptionOnly()) {
    return ControlKind::Label;
  }
  return control.kind();
}

bool accessibleReadOnly(const Control& control) {
  switch (control.kind()) {
    case ControlKind::Edit:
      return static_cast<const Edit&>(control).readOnly();
    case ControlKind::CheckBox:
      return static_cast<const CheckBox&>(control).readOnly();
    default:
      return false;
  }
}

std::optional<bool> accessiblePressed(const Control& control) {
  if (control.kind() != ControlKind::Button) return std::nullopt;
  const auto& button = static_cast<const Button&>(control);
  if (!button.toggles()) return std::nullopt;
  return button.down();
}

std::string toolTip(const Control& control, bool captionFits) {
  if (captionFits) return {};
  switch (control.kind()) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::Edit:
      // For an Edit, shownCaption is empty unless the field is a caption field, so a cut ordinary
      // field gets no tooltip.
      return shownCaption(control);
    default:
      return {};
  }
}

}  // namespace tavi::forms
