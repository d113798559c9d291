#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>

#include "catalogue/product_groups.h"
#include "editor/global_settings_window.h"
#include "editor/main_window/main_window.h"
#include "editor/own_preparations_window.h"
#include "editor/product_window.h"
#include "editor_test_support.h"
#include "forms/accessibility.h"
#include "texts/language.h"

namespace tavi::editor::testing {
namespace {

// The editor in English with the windows that the table names opened as a person opens them.
class AccessibleNamesTest : public ::testing::Test {
 protected:
  AccessibleNamesTest() {
    session.drive.write(R"(C:\KivTanOr5\dLangv.dat)", std::string("\1\0\0\0", 4));
    Editor& editor = session.start();
    editor.app.click(editor.Form8.NuSkin);
    editor.app.click(editor.Form8.MePreparat);
    editor.app.dispatch([&] { editor.Form27.open(GlobalSettingsMode::Branding); });
  }

  const forms::Control& control(std::string_view form, std::string_view name) {
    for (const auto& window : session.editor().app.forms()) {
      if (window->name() != form) continue;
      if (const forms::Control* found = window->findControl(name)) return *found;
    }
    throw std::invalid_argument("no control " + std::string(name) + " in " + std::string(form));
  }

  EditorSession session;
};

TEST_F(AccessibleNamesTest, FieldsBarsAndBoxesWithoutCaptionsAreNamedByTheirLabels) {
  const std::string language(texts::kLanguageChoiceName);
  struct Case {
    std::string_view form;
    std::string_view control;
    std::string name;
  };
  const Case cases[] = {
      {"Form8", "Uloz", "Save"},
      {"Form8", "Edit2", "Directory Path:"},
      {"Form8", "Cesta", "Directory Path:"},
      {"Form8", "Edit3", "Example:"},
      {"Form8", "COM_Nr", "COM:"},
      {"Form8", "nastav_citlivost", "Sensitivity:"},
      {"Form8", "nastav_limit", "Limit:"},
      {"Form8", "VelPism", "Font size:"},
      {"Form8", "pricist", "Plus + %"},
      {"Form8", "PlusRife", "Export + %"},
      {"Form8", "Image1", language},
      {"Form8", "PosF", "Pos. F,L,I,M (PosF.dat)"},
      {"Form8", "PosF2", "Pos. F,L,I,M"},
      {"Form8", "PckPrep", "Info Preparations (PckPrep.dat)"},
      {"Form8", "ZobrVPrep", "Info Preparations (ZobrVPrep.dat)"},
      {"Form8", "ChNuSkin", "Nu Skin: all selected"},
      {"Form8", "ChNuSkinx", "Nu Skin: some selected"},
      {"Form8", "NuSkinAll", "Nu Skin: select all"},
      {"Form8", "PraparatyAll", "Preparations1: select all"},
      {"Form8", "IVelmira", "Velmira: information"},
      {"Form8", "IBenedictus", "Herbal extracts: information"},
      {"Form8", "Info_pouz", "Info: directory path"},
      {"Form8", "SettingInfo", "Info: settings"},
      {"Form8", "IPrepPrepPrep", "Info: supplements"},
      {"Form8", "IPrepPrep", "Info: product preparations"},
      {"Form8", "Info", "Info: therapy"},
      {"Form8", "ProcZatTl", "Switch datZatPr.dat"},
      {"Form8", "StavPredTl", "Switch PredViz.dat"},
      {"Form8", "Ther6", "Switch Ther6.dat"},
      {"Form8", "RozsireniSWE", "Extended ranges: sensitivity 150 %, Plus 1000 %"},
      {"Form30", "CheckBox211", "LifePak+"},
      {"Form30", "CheckVSE", "Mark all and save"},
      {"Form27", "NameWindow", "Window bar text:"},
      {"Form27", "WindowsColor", "Main window color:"},
      {"Form27", "FrekvencyColor1", "Side window color: first row"},
      {"Form27", "FrekvencyColor2", "Side window color: second row"},
      {"Form9", "Language", language},
      {"Form9", "X", std::string(texts::kCloseChoiceName)},
      {"Form25", "MemoNONE", session.editor().Form25.caption()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::accessibleName(control(c.form, c.control)), c.name)
        << c.form << "." << c.control;
  }
  EXPECT_FALSE(session.editor().Form25.caption().empty());
}

TEST_F(AccessibleNamesTest, EveryControlThatShowsHasAName) {
  for (const auto& window : session.editor().app.forms()) {
    for (const forms::Control* shown : window->controls()) {
      if (!shown->visible() || shown->kind() == forms::ControlKind::Panel) continue;
      // A value label may be empty until the window fills it.
      if (shown->kind() == forms::ControlKind::Label && forms::shownCaption(*shown).empty()) {
        continue;
      }
      EXPECT_NE(forms::accessibleName(*shown), "") << window->name() << "." << shown->name();
    }
  }
}

// A name says what the control does when it holds a word, not a lone symbol ("•", "i", "Z").
bool saysMoreThanASymbol(std::string_view name) {
  int characters = 0;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // An ASCII letter or digit, or the first byte of a Latin, Greek or Cyrillic letter beyond
    // ASCII; punctuation such as "•" takes three bytes.
    if (std::isalnum(byte) != 0 || (byte >= 0xC3 && byte <= 0xD4)) ++characters;
  }
  return characters >= 2;
}

// Every window of the editor opened, in Czech and in English, read as a screen reader reads it.
class EveryWindowTest : public ::testing::TestWithParam<char> {
 protected:
  EveryWindowTest() {
    session.drive.write(R"(C:\KivTanOr5\dLangv.dat)", std::string{GetParam(), '\0', '\0', '\0'});
    // The own preparations' button shows only beside their list.
    session.drive.write(R"(C:\KivTanOr5\Preparat.txt)", "");
    Editor& editor = session.start();
    for (const catalogue::ProductGroup& group : catalogue::allGroups()) {
      editor.app.click(editor.Form8.groupRow(group.key).open);
    }
    editor.app.click(editor.Form8.MePreparat);
    editor.app.click(editor.Form8.Image1);
    editor.app.click(editor.Form8.BtColor);
  }

  EditorSession session;
};

TEST_P(EveryWindowTest, EveryTabStopHasANameOfItsOwnThatSaysWhatItDoes) {
  int windows = 0;
  for (const auto& window : session.editor().app.forms()) {
    if (!window->visible()) continue;
    ++windows;
    std::map<std::pair<const forms::Panel*, std::string>, std::string> seen;
    for (const forms::Control* stop : window->tabOrder()) {
      if (!stop->showing()) continue;
      const std::string name = forms::accessibleName(*stop);
      const std::string where = window->name() + "." + stop->name();
      EXPECT_TRUE(saysMoreThanASymbol(name)) << where << " is announced as \"" << name << "\"";
      const auto kind = static_cast<int>(forms::accessibleKind(*stop));
      const auto [other, fresh] =
          seen.emplace(std::pair{stop->parent(), std::to_string(kind) + ":" + name}, where);
      EXPECT_TRUE(fresh) << where << " and " << other->second << " are both \"" << name << "\"";
    }
  }
  // The main window, the 17 selection windows, own preparations, languages, global settings.
  EXPECT_EQ(windows, 21);
}

TEST_P(EveryWindowTest, TheMainWindowsFirstTabStopIsTheOutputFolder) {
  const TForm8& main = session.editor().Form8;
  EXPECT_EQ(main.nextTabStop(nullptr), &main.Cesta);
  for (const forms::Edit* caption : {&main.Edit1, &main.Edit2, &main.Edit3, &main.Upgrade1}) {
    EXPECT_FALSE(caption->takesKeyboardFocus()) << caption->name();
    EXPECT_EQ(forms::accessibleKind(*caption), forms::ControlKind::Label) << caption->name();
  }
  // Nor are the indicators, which only show what the refresh found.
  EXPECT_FALSE(main.ChNuSkin.takesKeyboardFocus());
  EXPECT_TRUE(forms::accessibleReadOnly(main.ChNuSkin));
  // The items of a radio group are named like any control: not by a lone symbol.
  for (std::size_t i = 0; i < main.detail_samost3.items().size(); ++i) {
    EXPECT_TRUE(saysMoreThanASymbol(forms::accessibleItemName(main.detail_samost3, i))) << i;
  }
  EXPECT_EQ(forms::accessibleItemName(main.detail_samost3, 2), "Σ (datDavkaSum.dat = 2)");
  EXPECT_EQ(forms::accessibleItemName(main.Zpusob_mereni, 1), main.Zpusob_mereni.items()[1]);
  // The colour rows show colours, no captions: their cells are numbered.
  const forms::RadioGroup& colours = session.editor().Form27.TlacitkaColor;
  EXPECT_EQ(forms::accessibleItemName(colours, 0), GetParam() == 0 ? "barva 1" : "colour 1");
  EXPECT_EQ(forms::accessibleItemName(colours, 15), GetParam() == 0 ? "barva 16" : "colour 16");
  // The upgrade address opens on Enter, so Tab reaches it.
  EXPECT_TRUE(main.Upgrade2.takesKeyboardFocus());
}

INSTANTIATE_TEST_SUITE_P(CzechAndEnglish, EveryWindowTest, ::testing::Values('\0', '\1'));

TEST(ToggleButtonsTest, EachShowsWhetherItsFlagFileExists) {
  EditorSession session;
  session.drive.write(R"(C:\KivTanOr5\Ther6.dat)", "");
  TForm8& main = session.start().Form8;
  for (const TForm8::ToggleButton& toggle : main.toggleButtons()) {
    EXPECT_EQ(forms::accessiblePressed(toggle.button), session.drive.exists(toggle.flag))
        << toggle.button.name();
    session.editor().app.click(toggle.button);
    EXPECT_EQ(toggle.button.down(), session.drive.exists(toggle.flag)) << toggle.button.name();
  }
  EXPECT_FALSE(main.Ther6.down());
  EXPECT_TRUE(main.ProcZatTl.down());
}

}  // namespace
}  // namespace tavi::editor::testing
