#pragma once

#include <string_view>

#include "texts/text_table.h"

namespace tavi::texts {

// What a screen reader calls the controls whose caption is a symbol or repeats a neighbour's,
// which the design's tables have no words for. Numbered from 30100 to 30199, beside the
// programs' own messages. "%1" stands for the caption of the control the name is about.
inline constexpr MessageNumber kFirstAccessibleName = 30100;
inline constexpr MessageNumber kLastAccessibleName = 30199;

// A product group's row on the main window, "%1" the group's button: "•" and its indicators.
inline constexpr MessageNumber kSelectWholeGroup = 30100;
inline constexpr MessageNumber kAllOfGroupSelected = 30101;
inline constexpr MessageNumber kSomeOfGroupSelected = 30102;
// A product line's "i" button, "%1" the line's box.
inline constexpr MessageNumber kLineInformation = 30103;

// The five "Info" buttons of the main window, "%1" the button's own caption.
inline constexpr MessageNumber kInfoOutputFolder = 30110;
inline constexpr MessageNumber kInfoSettings = 30111;
inline constexpr MessageNumber kInfoSupplements = 30112;
inline constexpr MessageNumber kInfoPreparations = 30113;
inline constexpr MessageNumber kInfoTherapy = 30114;

// The tiny buttons that switch a flag file of the suite: "S" widens the sensitivity and
// "Plus + %" ranges; of the others the suite's programs alone know the meaning, so they are
// named by their file, "%1".
inline constexpr MessageNumber kExtendedRangesToggle = 30120;
inline constexpr MessageNumber kFlagFileToggle = 30121;
// A box without a caption of its own beside a captioned control it would share a name with:
// "%1" the neighbour's caption, "%2" the box's flag file.
inline constexpr MessageNumber kBoxBesideCaption = 30122;

// The global settings' two rows of side window colours under their one label, "%1".
inline constexpr MessageNumber kFirstColourRow = 30123;
inline constexpr MessageNumber kSecondColourRow = 30124;

// A cell of the global settings' colour rows, which show a colour and no caption: "%1" its
// number from 1.
inline constexpr MessageNumber kColourCell = 30126;
// An item of a radio group whose captions are symbols, by what it stores: "%1" the caption,
// "%2" the group's file, "%3" the value written there.
inline constexpr MessageNumber kChoiceOfFile = 30125;

TextTable accessibleNamesTable();

// A name of the table above in a language; a language outside 0..4 gets English, so that a
// control is never announced as "?????????".
std::string_view accessibleNameText(MessageNumber number, LanguageIndex language);

}  // namespace tavi::texts
