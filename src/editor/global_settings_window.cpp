/*
 * Builds the global settings window, which edits one of two files read by the suite's other
 * programs: the branding file (three texts and four colour choices) or the group hiding file (one
 * line per product line box). The constructor lays out every control with Czech captions and wires
 * the buttons. open() picks which rows show for the mode and then always calls StartClick, which
 * recaptions the controls through FATisk, gives screen reader names and resets every field to its
 * default. UlozClick writes the file that groupHidingMode() selects and ends the application,
 * VychoziNastavClick clears that file and ends it too, and KonecClick only hides the window.
 */
#include "editor/global_settings_window.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/product_lines.h"
#include "editor/global_settings_palette.h"
#include "editor/unstorable_text.h"
#include "store/settings_catalogue.h"
#include "texts/accessible_names_table.h"
#include "texts/global_settings_table.h"
#include "texts/language.h"
#include "texts/message_values.h"
#include "texts/program_messages_table.h"

namespace tavi::editor {
namespace {

// Read only by the suite's other programs.
constexpr std::string_view kBrandingFile = R"(C:\KivTanOr5\GlobalSetting.dll)";

// Numbers in the global settings text table; czechText reads them in Czech for the constructor's
// first captions, and StartClick asks FATisk for the same numbers again.
constexpr texts::MessageNumber kColloidalSilver = 28;
constexpr texts::MessageNumber kPreparations = 47;
constexpr texts::MessageNumber kSave = 48;
constexpr texts::MessageNumber kClose = 419;
constexpr texts::MessageNumber kVelmira = 420;
constexpr texts::MessageNumber kGreenFood = 901;
constexpr texts::MessageNumber kOwnPreparations = 2250;
constexpr texts::MessageNumber kWindowBarText = 2701;
constexpr texts::MessageNumber kTextAboveFrequencies = 2702;
constexpr texts::MessageNumber kLogoLocation = 2703;
constexpr texts::MessageNumber kMainWindowColour = 2704;
constexpr texts::MessageNumber kSideWindowColour = 2705;
constexpr texts::MessageNumber kDefaultSettings = 2706;
constexpr texts::MessageNumber kButtonColour = 2707;
constexpr texts::MessageNumber kPreparationsHide = 2708;

// The constructor and StartClick both put this before the heading, so the heading keeps one indent
// after it is recaptioned.
constexpr std::string_view kHeadingIndent = "            ";  // twelve blanks

// The text rows at the top, each a label with its field.
constexpr int kLabelWidth = 174;
// The label runs from 8 to 182, leaving a four pixel gap before the field; the field then ends at
// 186 + 294 = 480, inside the window's 488.
constexpr int kFieldLeft = 186;
constexpr int kFieldWidth = 294;
// Rows are 27 apart, and label and field share a centre: for row 2 the label spans 64 to 77 and
// the field 60 to 81, both centred on 70.5.
constexpr forms::Rect textLabel(int row) {
  return {8, 10 + row * 27, kLabelWidth, 13};
}
constexpr forms::Rect textField(int row) {
  return {kFieldLeft, 6 + row * 27, kFieldWidth, 21};
}

// The colour rows and the palette strips share one width, so item i stands over cell i.
constexpr int kRowLeft = 16;
// The extra 4 leaves two pixels of frame on each side, which is why paletteInFrame sits at (2, 2).
constexpr int kRowWidth = kPaletteWidth + 4;
// The constructor stacks these by hand: row 105 is 15 below label 90, and frame 139 is 105 + 32 +
// 2; the second rows follow at 196 and 230, with their frame at 264.
constexpr forms::Rect colourLabel(int top) {
  return {kRowLeft, top, 300, 13};
}
constexpr forms::Rect colourRow(int top) {
  return {kRowLeft, top, kRowWidth, 32};
}
constexpr forms::Rect paletteFrame(int top) {
  return {kRowLeft, top, kRowWidth, kPaletteHeight + 4};
}
// Given relative to the panel it is placed in, so both images use the same rectangle.
constexpr forms::Rect paletteInFrame = {2, 2, kPaletteWidth, kPaletteHeight};

// The group boxes in two columns inside PSettingpreparat.
constexpr forms::Rect leftBox(int row) {
  // Twelve boxes on the left (rows 0 to 11) and seventeen on the right (rows 0 to 16); the last
  // right one spans 392 to 409, inside the panel's 440.
  return {16, 40 + row * 22, 224, 17};
}
constexpr forms::Rect rightBox(int row) {
  // Starts at 256, sixteen pixels past the left column's end at 240.
  return {256, 40 + row * 22, 224, 17};
}

// Columns 0 to 2 start at 12, 174 and 336, the last ending at 476; every button sits at 448, below
// the panel's bottom at 440, so the panel never covers them.
constexpr forms::Rect button(int column) {
  return {12 + column * 162, 448, 140, 30};
}

// Every item has an empty caption; the palette strip beneath the row shows what each cell means.
std::vector<std::string> colourItems() {
  return std::vector<std::string>(kPaletteCells);
}

// Gives the captions the window has before StartClick first runs.
std::string czechText(texts::MessageNumber number) {
  return std::string(texts::globalSettingsTextTable().editorText(number, texts::kCzech));
}

// The line of the box of that name, as the main window's box of the same name has it.
std::string czechProductLine(std::string_view box) {
  // Starts from an empty caption, so whatever FAPreptech puts in for Czech is all the box shows
  // until StartClick recaptions it.
  const catalogue::ProductLineId id = store::productLineFlag(box).productLine;
  std::string caption;
  catalogue::FAPreptech(id, caption, texts::kCzech);
  return caption;
}

}  // namespace

// Children given &Panel1, &Panel2 or &PSettingpreparat are placed inside that parent. Boxes with a
// fixed brand name, such as FinClub or Zinzino, are never recaptioned by StartClick and read the
// same in every language.
TForm27::TForm27(forms::Application& app, WindowSet& windows)
    : EditorWindow(app, windows, texts::globalSettingsTextTable(), "Form27", "Global Settings", 488,
                   487),
      NameWindowL(*this, "NameWindowL", textLabel(0), czechText(kWindowBarText)),
      NameWindow(*this, "NameWindow", textField(0), ""),
      NadpisWindowL(*this, "NadpisWindowL", textLabel(1), czechText(kTextAboveFrequencies)),
      NadpisWindow(*this, "NadpisWindow", textField(1), ""),
      AdrLogoL(*this, "AdrLogoL", textLabel(2), czechText(kLogoLocation)),
      AdrLogo(*this, "AdrLogo", textField(2), ""),
      WindowsColorL(*this, "WindowsColorL", colourLabel(90), czechText(kMainWindowColour)),
      WindowsColor(*this, "WindowsColor", colourRow(105), "", colourItems()),
      Panel1(*this, "Panel1", paletteFrame(139)),
      Image1(*this, "Image1", paletteInFrame, &Panel1),
      FrekvencyColorL(*this, "FrekvencyColorL", colourLabel(181), czechText(kSideWindowColour)),
      FrekvencyColor1(*this, "FrekvencyColor1", colourRow(196), "", colourItems()),
      FrekvencyColor2(*this, "FrekvencyColor2", colourRow(230), "", colourItems()),
      Panel2(*this, "Panel2", paletteFrame(264)),
      Image2(*this, "Image2", paletteInFrame, &Panel2),
      TlacitkaColorL(*this, "TlacitkaColorL", colourLabel(306), czechText(kButtonColour)),
      TlacitkaColor(*this, "TlacitkaColor", colourRow(321), "", colourItems()),
      PSettingpreparat(*this, "PSettingpreparat", {0, 0, 488, 440}),
      PVisble(*this, "PVisble", {8, 8, 472, 21},
              std::string(kHeadingIndent) + czechText(kPreparationsHide), &PSettingpreparat),
      Velmira(*this, "Velmira", leftBox(0), czechText(kVelmira), &PSettingpreparat),
      Joalis(*this, "Joalis", leftBox(1), czechProductLine("Joalis"), &PSettingpreparat),
      Energy(*this, "Energy", leftBox(2), czechProductLine("Energy"), &PSettingpreparat),
      Diochi(*this, "Diochi", leftBox(3), czechProductLine("Diochi"), &PSettingpreparat),
      doTERRA(*this, "doTERRA", leftBox(4), czechProductLine("doTERRA"), &PSettingpreparat),
      Nadeje(*this, "Nadeje", leftBox(5), czechProductLine("Nadeje"), &PSettingpreparat),
      Bioligo(*this, "Bioligo", leftBox(6), czechProductLine("Bioligo"), &PSettingpreparat),
      BachBox(*this, "BachBox", leftBox(7), czechProductLine("BachBox"), &PSettingpreparat),
      Australske(*this, "Australske", leftBox(8), czechProductLine("Australske"),
                 &PSettingpreparat),
      HerbalExtracts(*this, "HerbalExtracts", leftBox(9), czechProductLine("HerbalExtracts"),
                     &PSettingpreparat),
      Schlussler(*this, "Schlussler", leftBox(10), czechProductLine("Schlussler"),
                 &PSettingpreparat),
      MePreparat(*this, "MePreparat", leftBox(11), czechText(kOwnPreparations), &PSettingpreparat),
      QuantumMinerals(*this, "QuantumMinerals", rightBox(0), "Quantum Minerals", &PSettingpreparat),
      Praparaty(*this, "Praparaty", rightBox(1), czechText(kPreparations) + "1", &PSettingpreparat),
      Praparaty2(*this, "Praparaty2", rightBox(2), czechText(kPreparations) + "2",
                 &PSettingpreparat),
      Praparaty3(*this, "Praparaty3", rightBox(3), czechText(kPreparations) + "3",
                 &PSettingpreparat),
      FinClub(*this, "FinClub", rightBox(4), "FinClub", &PSettingpreparat),
      LR(*this, "LR", rightBox(5), "LR", &PSettingpreparat),
      Koloidni(*this, "Koloidni", rightBox(6), czechText(kColloidalSilver), &PSettingpreparat),
      Zelene(*this, "Zelene", rightBox(7), czechText(kGreenFood), &PSettingpreparat),
      HealthDetox(*this, "HealthDetox", rightBox(8), "Health Detox", &PSettingpreparat),
      BenedictusP(*this, "BenedictusP", rightBox(9), "Benedictus", &PSettingpreparat),
      Dedek(*this, "Dedek", rightBox(10), "Dedek Korenar", &PSettingpreparat),
      Mycomedika(*this, "Mycomedika", rightBox(11), "Mycomedika", &PSettingpreparat),
      Harmonelo(*this, "Harmonelo", rightBox(12), "Harmonelo", &PSettingpreparat),
      NuSkin(*this, "NuSkin", rightBox(13), "Nu Skin", &PSettingpreparat),
      Starlife(*this, "Starlife", rightBox(14), "Stalife", &PSettingpreparat),
      NastrZdr(*this, "NastrZdr", rightBox(15), "Nástroje zdraví", &PSettingpreparat),
      Zinzino(*this, "Zinzino", rightBox(16), "Zinzino", &PSettingpreparat),
      Uloz(*this, "Uloz", button(0), czechText(kSave)),
      VychoziNastav(*this, "VychoziNastav", button(1), czechText(kDefaultSettings)),
      Konec(*this, "Konec", button(2), czechText(kClose)),
      Start(*this, "Start", {8, 448, 75, 25}, "Start") {
  setColor(forms::Color::silver());
  // One column per palette cell; every row starts on cell 0, so itemIndex has a cell from the
  // start.
  for (forms::RadioGroup* row :
       {&WindowsColor, &FrekvencyColor1, &FrekvencyColor2, &TlacitkaColor}) {
    row->setColumns(kPaletteCells);
    row->setItemIndex(0);
  }
  // FrekvencyColor1 and FrekvencyColor2 share one label, which is why StartClick also gives them
  // separate spoken names.
  NameWindow.setLabel(NameWindowL);
  NadpisWindow.setLabel(NadpisWindowL);
  AdrLogo.setLabel(AdrLogoL);
  WindowsColor.setLabel(WindowsColorL);
  FrekvencyColor1.setLabel(FrekvencyColorL);
  FrekvencyColor2.setLabel(FrekvencyColorL);
  TlacitkaColor.setLabel(TlacitkaColorL);
  // Each palette shows the colours of the rows above it.
  Image1.setLabel(WindowsColorL);
  Image2.setLabel(FrekvencyColorL);
  const forms::Image strip = paletteStrip();
  Image1.setImage(strip);
  Image2.setImage(strip);
  // Start is never shown; open() calls StartClick directly instead.
  Start.setVisible(false);
  Uloz.onClick = [this] { UlozClick(); };
  VychoziNastav.onClick = [this] { VychoziNastavClick(); };
  Konec.onClick = [this] { KonecClick(); };
  Start.onClick = [this] { StartClick(); };
  centre();
  // Registers the window in the shared WindowSet, where other windows reach it through this field.
  windows.Form27 = this;
}

// Colour hides the panel and the six text controls, Branding hides the panel but shows them, and
// GroupHiding lays the panel over everything. A mode outside these three leaves visibility as it
// was.
void TForm27::open(GlobalSettingsMode mode) {
  show();
  // For example, Colour gives false here, so the loop below hides the text labels and fields.
  const bool textRows = mode == GlobalSettingsMode::Branding;
  switch (mode) {
    case GlobalSettingsMode::Colour:
    case GlobalSettingsMode::Branding:
      PSettingpreparat.setVisible(false);
      for (forms::Control* control : std::initializer_list<forms::Control*>{
               &NameWindowL, &NadpisWindowL, &AdrLogoL, &NameWindow, &NadpisWindow, &AdrLogo}) {
        control->setVisible(textRows);
      }
      break;
    case GlobalSettingsMode::GroupHiding:
      // The panel covers the text and colour rows, which keep their state beneath it.
      PSettingpreparat.setVisible(true);
      break;
  }
  // Runs on every opening, so each opening recaptions the controls and discards what was typed
  // before.
  StartClick();
}

void TForm27::StartClick() {
  NameWindowL.setCaption(FATisk(kWindowBarText));
  NadpisWindowL.setCaption(FATisk(kTextAboveFrequencies));
  AdrLogoL.setCaption(FATisk(kLogoLocation));
  WindowsColorL.setCaption(FATisk(kMainWindowColour));
  FrekvencyColorL.setCaption(FATisk(kSideWindowColour));
  // One label names both rows; a screen reader tells them apart.
  FrekvencyColor1.setSpokenName(
      std::string(texts::accessibleNameText(texts::kFirstColourRow, windows_.Languagem)));
  FrekvencyColor2.setSpokenName(
      std::string(texts::accessibleNameText(texts::kSecondColourRow, windows_.Languagem)));
  // Spoken cell numbers start at 1 while itemIndex starts at 0: the first spoken cell is the one
  // UlozClick writes as "0".
  std::vector<std::string> cells;
  for (int cell = 1; cell <= kPaletteCells; ++cell) {
    cells.push_back(texts::withValues(
        texts::accessibleNameText(texts::kColourCell, windows_.Languagem), {std::to_string(cell)}));
  }
  for (forms::RadioGroup* row :
       {&WindowsColor, &FrekvencyColor1, &FrekvencyColor2, &TlacitkaColor}) {
    row->setSpokenItems(cells);
  }
  TlacitkaColorL.setCaption(FATisk(kButtonColour));
  PVisble.setText(std::string(kHeadingIndent) + FATisk(kPreparationsHide));

  // Nothing is read back from the files: every opening starts from the defaults.
  for (forms::RadioGroup* row :
       {&WindowsColor, &FrekvencyColor1, &FrekvencyColor2, &TlacitkaColor}) {
    row->setItemIndex(0);
  }
  NameWindow.setText("");
  NadpisWindow.setText("");
  AdrLogo.setText("");

  // The else branch shows only the three colour labels again; the text labels keep the visibility
  // open() gave them, so Colour mode keeps them hidden.
  if (groupHidingMode()) {
    for (forms::Label* label : {&NameWindowL, &NadpisWindowL, &AdrLogoL, &WindowsColorL,
                                &FrekvencyColorL, &TlacitkaColorL}) {
      label->setVisible(false);
    }
    const texts::LanguageIndex language = windows_.Languagem;
    // Starts from the box's current caption and looks the line up by the box's name, the same key
    // czechProductLine used.
    const auto productLine = [language](forms::CheckBox& box) {
      // An unknown language leaves the caption as it is.
      std::string caption = box.caption();
      catalogue::FAPreptech(store::productLineFlag(box.name()).productLine, caption, language);
      box.setCaption(std::move(caption));
    };
    // Only these boxes take FATisk or product line captions; the others keep their fixed names.
    Velmira.setCaption(FATisk(kVelmira));
    productLine(Joalis);
    productLine(Energy);
    productLine(Diochi);
    productLine(Nadeje);
    productLine(BachBox);
    productLine(Bioligo);
    productLine(doTERRA);
    productLine(Schlussler);
    productLine(Australske);
    productLine(HerbalExtracts);
    Praparaty.setCaption(FATisk(kPreparations) + "1");
    Praparaty2.setCaption(FATisk(kPreparations) + "2");
    Praparaty3.setCaption(FATisk(kPreparations) + "3");
    Koloidni.setCaption(FATisk(kColloidalSilver));
    Zelene.setCaption(FATisk(kGreenFood));
    MePreparat.setCaption(FATisk(kOwnPreparations));
  } else {
    WindowsColorL.setVisible(true);
    FrekvencyColorL.setVisible(true);
    TlacitkaColorL.setVisible(true);
  }

  Uloz.setCaption(FATisk(kSave));
  Konec.setCaption(FATisk(kClose));
  VychoziNastav.setCaption(FATisk(kDefaultSettings));
}

void TForm27::UlozClick() {
  std::vector<std::string> lines;
  if (groupHidingMode()) {
    // Lines go in the order of groupHidingLines, each found by control name; a name with no check
    // box behind it is a mismatch between catalogue and window and throws before anything is
    // written.
    for (const store::GroupHidingLine& line : store::groupHidingLines()) {
      const auto* box = dynamic_cast<const forms::CheckBox*>(findControl(line.name));
      if (box == nullptr) throw std::logic_error("no box for " + std::string(line.name));
      lines.emplace_back(box->checked() ? "1" : "0");
    }
    // Pads missing lines with "0"; a list longer than kGroupHidingFileLines would be cut to that
    // length.
    lines.resize(store::kGroupHidingFileLines, "0");
    windows_.files.WriteListFile(store::kGroupHidingFile, lines);
  } else {
    // The three texts are checked together; a non-empty reason shows a message and returns,
    // writing nothing and leaving the window open.
    const std::string texts = NameWindow.text() + NadpisWindow.text() + AdrLogo.text();
    if (const std::string reason =
            unstorableReason(windows_.files.platform(), texts, windows_.Languagem);
        !reason.empty()) {
      app().desktop().showMessage(programMessage(tavi::texts::kTextsNotStorable, {reason}));
      return;
    }
    // Nine lines: the three texts, the four cell indices, and two empty lines at the end. With the
    // defaults the file reads three empty lines, four lines of "0" and two empty lines.
    lines = {NameWindow.text(),
             NadpisWindow.text(),
             AdrLogo.text(),
             std::to_string(WindowsColor.itemIndex()),
             std::to_string(FrekvencyColor1.itemIndex()),
             std::to_string(FrekvencyColor2.itemIndex()),
             std::to_string(TlacitkaColor.itemIndex()),
             "",
             ""};
    windows_.files.WriteListFile(kBrandingFile, lines);
  }
  // Only reached when the file was written; a failed write leaves the editor running.
  app().terminate();
}

// Clears the file of the current mode without asking, then ends the application like a save.
void TForm27::VychoziNastavClick() {
  windows_.files.ClearFlag(groupHidingMode() ? store::kGroupHidingFile : kBrandingFile);
  app().terminate();
}

// Nothing is written, and the next open() resets the fields through StartClick.
void TForm27::KonecClick() {
  hide();
}

}  // namespace tavi::editor
