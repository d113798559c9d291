/*
 * Gives the main window's controls names for screen readers in the language in windows_.Languagem:
 * each product group's selection controls, the product lines' information buttons, the flag
 * toggles, the dose choice and three option boxes. Texts come from the accessible names table,
 * with values filled in by withValues; controls that store a file are named by that file's name.
 */
#include <string>
#include <string_view>
#include <vector>

#include "editor/main_window/main_window.h"
#include "store/settings_catalogue.h"
#include "texts/accessible_names_table.h"
#include "texts/message_values.h"

namespace tavi::editor {
namespace {

// A path without a backslash comes back whole, since npos + 1 wraps to 0; otherwise "C:\A\b.txt"
// gives "b.txt".
std::string_view fileName(std::string_view path) {
  return path.substr(path.rfind('\\') + 1);
}

}  // namespace

void TForm8::putAccessibleNames() {
  const texts::LanguageIndex language = windows_.Languagem;
  auto name = [language](texts::MessageNumber number) {
    return std::string(texts::accessibleNameText(number, language));
  };

  for (const catalogue::ProductGroup& group : catalogue::allGroups()) {
    GroupRow row = groupRow(group.key);
    // Ties the group's select button to its open button as its label.
    row.selectAll.setLabel(row.open);
    row.selectAll.setSpokenName(name(texts::kSelectWholeGroup));
    row.allSelected.setSpokenName(name(texts::kAllOfGroupSelected));
    row.anySelected.setSpokenName(name(texts::kSomeOfGroupSelected));
  }

  // Each information button takes its product line's box as label; IBenedictus belongs to
  // HerbalExtracts.
  const std::pair<forms::Button*, forms::CheckBox*> lineInformation[] = {
      {&IVelmira, &Velmira},       {&IJoalis, &Joalis},
      {&IEnergy, &Energy},         {&IDiochi, &Diochi},
      {&IdoTERRA, &doTERRA},       {&INadeje, &Nadeje},
      {&IBachBox, &BachBox},       {&IBioligo, &Bioligo},
      {&IAustralske, &Australske}, {&IBenedictus, &HerbalExtracts},
      {&ISchlussler, &Schlussler}};
  for (const auto& [button, line] : lineInformation) {
    button->setLabel(*line);
    button->setSpokenName(name(texts::kLineInformation));
  }

  Info_pouz.setSpokenName(name(texts::kInfoOutputFolder));
  SettingInfo.setSpokenName(name(texts::kInfoSettings));
  IPrepPrepPrep.setSpokenName(name(texts::kInfoSupplements));
  IPrepPrep.setSpokenName(name(texts::kInfoPreparations));
  Info.setSpokenName(name(texts::kInfoTherapy));

  // The extended ranges toggle has a name of its own; every other toggle is named by its flag
  // file's name.
  for (const ToggleButton& toggle : toggleButtons()) {
    toggle.button.setSpokenName(
        toggle.flag == kRozsireniSWEFlag
            ? name(texts::kExtendedRangesToggle)
            : texts::withValues(name(texts::kFlagFileToggle), {fileName(toggle.flag)}));
  }

  // The captions "X", "[" and "Σ" say nothing to a screen reader: each item is named by what
  // it stores.
  const std::string_view dose = store::valueSetting(detail_samost3.name()).path;
  detail_samost3.setSpokenName(std::string(fileName(dose)));
  std::vector<std::string> items;
  // Each item is named from its caption, the file name and its index counted from 0.
  for (std::size_t i = 0; i < detail_samost3.items().size(); ++i) {
    items.push_back(
        texts::withValues(name(texts::kChoiceOfFile),
                          {detail_samost3.items()[i], fileName(dose), std::to_string(i)}));
  }
  detail_samost3.setSpokenItems(std::move(items));

  // "%1" stays for the caption of the box's label, which names it.
  for (forms::CheckBox* box : {&PosF, &PckPrep, &ZobrVPrep}) {
    box->setSpokenName(texts::withValues(name(texts::kBoxBesideCaption),
                                         {"%1", fileName(store::optionFlag(box->name()).path)}));
  }
}

}  // namespace tavi::editor
