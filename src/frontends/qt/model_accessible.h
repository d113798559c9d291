#pragma once

#include <QAccessible>
#include <QWidget>

namespace tavi::frontends::qt {

// Makes a screen reader announce the widget in the role the model gives its control, where the
// widget's own class says otherwise: a frameless read-only line edit that only shows a caption
// is static text, a push button that switches a flag a toggle, the items of a radio group
// radio buttons. Call before the widget is first asked for: Qt keeps what it answered.
void announceAs(QWidget& widget, QAccessible::Role role);

// Adds the read-only state: a box that only shows what the window found.
void announceReadOnly(QWidget& widget, bool readOnly);

}  // namespace tavi::frontends::qt
