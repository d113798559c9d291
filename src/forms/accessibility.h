#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "forms/control.h"
#include "forms/controls.h"

namespace tavi::forms {

// What a person reads on the control: its caption, or the text of a field that the design
// draws as a caption (read-only, without a frame). Empty for every other control.
std::string shownCaption(const Control& control);

// The name a screen reader announces for the control: the design's own name where it gives
// one (with the caption it is about put in for "%1"), else the caption of the label that the
// design puts beside it (a caption field beside its label shows a value), else its own
// caption, else the title of its window. An empty label stays nameless: it shows nothing yet.
std::string accessibleName(const Control& control);

// The name of a radio group's item: its spoken name where the window gives one, else its
// caption.
std::string accessibleItemName(const RadioGroup& group, std::size_t item);

// The kind of control a screen reader announces: its own, except that a picture standing for
// an action on the keyboard is a button and a field that only shows a caption is a label.
ControlKind accessibleKind(const Control& control);

// Whether a screen reader announces the control as one whose value the person cannot change:
// a read-only field or a box that only shows what the window found.
bool accessibleReadOnly(const Control& control);

// For a button that switches something on and off, whether it is on now; nothing for others.
std::optional<bool> accessiblePressed(const Control& control);

// The tooltip of a control, given whether its caption fits the control as the front end draws
// it: the whole caption of a button, check box or caption field that is cut; nothing else.
std::string toolTip(const Control& control, bool captionFits);

}  // namespace tavi::forms
