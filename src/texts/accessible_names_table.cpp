/*
 * Holds the screen-reader names of controls whose caption is a symbol or repeats a neighbour's, as
 * one constant table. Each row pairs a message number with five texts in language-index order:
 * Czech, English, German, Swedish, Russian. accessibleNamesTable wraps the rows in a TextTable on
 * each call, and accessibleNameText looks a number up in it after mapping any unknown language to
 * English. The %1, %2 and %3 placeholders stay in the texts for the caller to fill.
 */
#include "texts/accessible_names_table.h"

namespace tavi::texts {
namespace {

// clang-format off
constexpr TextRow kRows[] = {
    {kSelectWholeGroup,
     {"%1: vybrat vše", "%1: select all", "%1: alle auswählen", "%1: markera alla",
      "%1: выбрать все"}},
    {kAllOfGroupSelected,
     {"%1: vše vybráno", "%1: all selected", "%1: alle ausgewählt", "%1: alla markerade",
      "%1: все выбраны"}},
    {kSomeOfGroupSelected,
     {"%1: něco vybráno", "%1: some selected", "%1: einige ausgewählt", "%1: några markerade",
      "%1: некоторые выбраны"}},
    {kLineInformation,
     {"%1: informace", "%1: information", "%1: Information", "%1: information",
      "%1: информация"}},

    {kInfoOutputFolder,
     {"%1: cesta k adresáři", "%1: directory path", "%1: Verzeichnispfad", "%1: katalogsökväg",
      "%1: путь к каталогу"}},
    {kInfoSettings,
     {"%1: nastavení", "%1: settings", "%1: Einstellungen", "%1: inställningar",
      "%1: настройки"}},
    {kInfoSupplements,
     {"%1: doplňky", "%1: supplements", "%1: Nahrungsergänzungsmittel", "%1: kosttillskott",
      "%1: добавки"}},
    {kInfoPreparations,
     {"%1: přípravky", "%1: product preparations", "%1: Präparate", "%1: preparat",
      "%1: препараты"}},
    {kInfoTherapy,
     {"%1: terapie", "%1: therapy", "%1: Therapie", "%1: terapi", "%1: терапия"}},

    {kExtendedRangesToggle,
     {"Rozšířené rozsahy: citlivost 150 %, Plus 1000 %",
      "Extended ranges: sensitivity 150 %, Plus 1000 %",
      "Erweiterte Bereiche: Empfindlichkeit 150 %, Plus 1000 %",
      "Utökade intervall: känslighet 150 %, Plus 1000 %",
      "Расширенные диапазоны: чувствительность 150 %, Plus 1000 %"}},
    {kFlagFileToggle,
     {"Přepínač %1", "Switch %1", "Schalter %1", "Växel %1", "Переключатель %1"}},
    {kBoxBesideCaption,
     {"%1 (%2)", "%1 (%2)", "%1 (%2)", "%1 (%2)", "%1 (%2)"}},

    {kFirstColourRow,
     {"%1 první řada", "%1 first row", "%1 erste Reihe", "%1 första raden", "%1 первый ряд"}},
    {kSecondColourRow,
     {"%1 druhá řada", "%1 second row", "%1 zweite Reihe", "%1 andra raden", "%1 второй ряд"}},
    {kChoiceOfFile,
     {"%1 (%2 = %3)", "%1 (%2 = %3)", "%1 (%2 = %3)", "%1 (%2 = %3)", "%1 (%2 = %3)"}},
    {kColourCell, {"barva %1", "colour %1", "Farbe %1", "färg %1", "цвет %1"}},
};
// clang-format on

}  // namespace

// A new TextTable over kRows is built at each call; kRows has static storage, so it outlives every
// table made from it.
TextTable accessibleNamesTable() {
  return TextTable(kRows);
}

// The language is checked before the lookup, so 7 or -1 becomes kEnglish (1), while 3 stays
// Swedish.
std::string_view accessibleNameText(MessageNumber number, LanguageIndex language) {
  return accessibleNamesTable().editorText(number, isKnownLanguage(language) ? language : kEnglish);
}

}  // namespace tavi::texts
