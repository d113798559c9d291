/*
 * Checks through MSAA, as a screen reader reads them, that the Win32 renderer's native windows
 * carry the model's names, roles and states. announced asks each control's window for its client
 * object and reads its name, role and state. NamesTest compares these with the model for every
 * control of the main and Nu Skin windows. EveryWindowTest opens the group, language and colour
 * windows and requires each tab stop, including each radio item, to be worded, focusable and
 * distinct among its siblings. It also tests caption fields, the indicator, the Ther6 switch and
 * posted Tab keys against the model's order. ToolTipsTest checks that only cut captions get tips.
 */
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "catalogue/product_groups.h"
#include "editor/editor.h"
#include "editor/main_window/main_window.h"
#include "editor/product_window.h"
#include "forms/accessibility.h"
#include "forms/scripted_desktop.h"
#include "frontends/win32/control_tags.h"
#include "frontends/win32/control_view.h"
#include "frontends/win32/form_view.h"
#include "frontends/win32/native_text.h"
#include "frontends/win32/renderer.h"
#include "frontends/win32/wide_text.h"
#include "support/test_drive.h"

namespace tavi::frontends::win32::testing {
namespace {

// COM for the test's thread, as a screen reader's process has it.
class ComSession {
 public:
  // CoInitialize's result is not checked. com is the first member, so COM is set up before the
  // renderer creates windows and shut down after they are destroyed.
  ComSession() { CoInitialize(nullptr); }
  ~ComSession() { CoUninitialize(); }
  ComSession(const ComSession&) = delete;
  ComSession& operator=(const ComSession&) = delete;
};

// What a screen reader learns of a window through MSAA.
struct Announced {
  // Stays empty when the object gives no name.
  std::string name;
  // Stays -1 when no role could be read or the role is not a number.
  long role = -1;
  long state = 0;
};

// Asks the window's client object for its own name, role and state; anything the object cannot
// give keeps its default.
Announced announced(HWND window) {
  Announced result;
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible)))) {
    return result;
  }
  // CHILDID_SELF asks about the object itself rather than one of its children.
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  // get_accName may succeed with S_FALSE and no name, so only an S_OK answer that holds a string
  // is taken, converted using its stored length.
  if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
    result.name = narrow(std::wstring_view(name, SysStringLen(name)));
  }
  // Runs on every path; SysFreeString accepts a null BSTR.
  SysFreeString(name);
  VARIANT role{};
  // A role given as a string rather than VT_I4 leaves role at -1, which fails any comparison with
  // a ROLE_SYSTEM constant.
  if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) result.role = role.lVal;
  VARIANT state{};
  if (SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4) {
    result.state = state.lVal;
  }
  // Releases the reference that AccessibleObjectFromWindow added.
  accessible->Release();
  return result;
}

// "Tavi Setting" with the system's controls in one language (0 Czech, 1 English, 2 German),
// the Nu Skin window opened beside the main window.
class AccessibilityTest : public ::testing::TestWithParam<int> {
 protected:
  // The first sync builds the main window. After the click opens Nu Skin, the second sync builds
  // that window, and pending messages are handled so MSAA reads finished windows.
  AccessibilityTest() {
    renderer.sync();
    editor.app.click(editor.Form8.NuSkin);
    renderer.sync();
    renderer.processPendingMessages();
  }

  static tavi::testing::TestDrive& inLanguage(tavi::testing::TestDrive& drive, char language) {
    drive.write(R"(C:\KivTanOr5\dLangv.dat)", std::string{language, '\0', '\0', '\0'});
    return drive;
  }

  // native is the HWND the renderer made for a control; a tip is looked up by that HWND in the
  // tooltip list of the window that draws the control's form.
  HWND native(const forms::Control& control) const { return renderer.nativeWindow(control); }
  std::string toolTip(const forms::Control& control) const {
    return narrow(renderer.window(control.form())->toolTips().of(native(control)));
  }

  // Declaration order sets construction order: COM, then the drive with its language file, the
  // editor read from it, and the renderer drawing it.
  ComSession com;
  tavi::testing::TestDrive drive;
  forms::ScriptedDesktop desktop;
  editor::Editor editor{inLanguage(drive, static_cast<char>(GetParam())).platform(), desktop};
  Renderer renderer{editor.app, drive.platform()};
};

class NamesTest : public AccessibilityTest {};
class ToolTipsTest : public AccessibilityTest {};

TEST_P(NamesTest, MsaaReadsTheModelsNamesAndTheRoleOfEachKind) {
  using Kind = forms::ControlKind;
  // Unlike the Qt test's find, roles.at throws for any kind missing here and so fails the test;
  // every kind on these two windows must have an MSAA role.
  const std::map<Kind, long> roles = {{Kind::Button, ROLE_SYSTEM_PUSHBUTTON},
                                      {Kind::CheckBox, ROLE_SYSTEM_CHECKBUTTON},
                                      {Kind::RadioGroup, ROLE_SYSTEM_GROUPING},
                                      {Kind::Edit, ROLE_SYSTEM_TEXT},
                                      {Kind::Memo, ROLE_SYSTEM_TEXT},
                                      {Kind::ScrollBar, ROLE_SYSTEM_SCROLLBAR},
                                      {Kind::Label, ROLE_SYSTEM_STATICTEXT},
                                      {Kind::Picture, ROLE_SYSTEM_GRAPHIC},
                                      {Kind::ProgressBar, ROLE_SYSTEM_PROGRESSBAR},
                                      {Kind::Panel, ROLE_SYSTEM_GROUPING}};
  // Counts the non-empty model names; more than 150 across the two windows shows that the walk
  // reached the controls.
  int named = 0;
  for (const forms::Form* form :
       {static_cast<forms::Form*>(&editor.Form8), static_cast<forms::Form*>(&editor.Form30)}) {
    for (const forms::Control* control : form->controls()) {
      HWND window = native(*control);
      ASSERT_NE(window, nullptr) << control->name();
      const Announced heard = announced(window);
      const std::string name = forms::accessibleName(*control);
      EXPECT_EQ(heard.name, name) << control->name();
      EXPECT_EQ(heard.role, roles.at(forms::accessibleKind(*control))) << control->name();
      named += name.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(named, 150);
}

TEST_P(NamesTest, AFieldOrBarIsAnnouncedByItsLabel) {
  EXPECT_EQ(announced(native(editor.Form8.Cesta)).name, editor.Form8.Edit2.text());
  EXPECT_EQ(announced(native(editor.Form8.nastav_limit)).name,
            editor.Form8.Citlivos_popis4.caption());
  EXPECT_EQ(announced(native(editor.Form30.product(224))).name,
            editor.Form30.product(224).caption());
  EXPECT_EQ(announced(native(editor.Form30.CheckVSE)).name, editor.Form30.Vse.caption());
}

INSTANTIATE_TEST_SUITE_P(CzechAndEnglish, NamesTest, ::testing::Values(0, 1));

// A name says what the control does when it holds a word, not a lone symbol ("•", "i", "Z").
bool saysMoreThanASymbol(std::string_view name) {
  int characters = 0;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || (byte >= 0xC3 && byte <= 0xD4)) ++characters;
  }
  return characters >= 2;
}

// Every window of the editor opened, as a person opens them, and read through MSAA.
class EveryWindowTest : public AccessibilityTest {
 protected:
  // Clicks each product group's open button, then Image1 and BtColor, and builds and settles the
  // native windows they open.
  EveryWindowTest() {
    for (const catalogue::ProductGroup& group : catalogue::allGroups()) {
      editor.app.click(editor.Form8.groupRow(group.key).open);
    }
    editor.app.click(editor.Form8.Image1);
    editor.app.click(editor.Form8.BtColor);
    renderer.sync();
    renderer.processPendingMessages();
  }
};

TEST_P(EveryWindowTest, EveryTabStopHasANameOfItsOwnAndTheRoleAndStateItBehavesBy) {
  // Counts visible forms; MePreparat is never clicked here, so no own preparations window adds to
  // the total checked at the end.
  int windows = 0;
  for (const auto& form : editor.app.forms()) {
    if (!form->visible()) continue;
    ++windows;
    // Keyed by parent window, role and name. Two siblings alike in all three would sound the same
    // to a screen reader, while the same name under another parent or with another role passes.
    std::set<std::tuple<HWND, long, std::string>> seen;
    auto heardOnce = [&](HWND window, const std::string& where) {
      const Announced heard = announced(window);
      EXPECT_TRUE(saysMoreThanASymbol(heard.name)) << where << " is \"" << heard.name << "\"";
      EXPECT_TRUE(seen.emplace(GetParent(window), heard.role, heard.name).second)
          << where << " shares \"" << heard.name << "\" with a sibling";
      EXPECT_TRUE(heard.state & STATE_SYSTEM_FOCUSABLE) << where;
      return heard;
    };
    for (const forms::Control* stop : form->tabOrder()) {
      // Hidden or disabled stops are skipped because Tab does not reach them.
      if (!stop->showing() || !stop->enabled()) continue;
      const std::string where = form->name() + "." + stop->name();
      // A radio group is checked through its items rather than its own window.
      if (stop->kind() != forms::ControlKind::RadioGroup) {
        heardOnce(native(*stop), where);
        continue;
      }
      // The items of a radio group: radio buttons, each reachable by the arrows.
      const auto& group = static_cast<const forms::RadioGroup&>(*stop);
      for (std::size_t i = 0; i < group.items().size(); ++i) {
        // findTagged finds item i's native button under the group's window by group name and
        // index; each item must be its own named, focusable radio button.
        HWND item = findTagged(native(*stop), stop->name(), static_cast<int>(i));
        ASSERT_NE(item, nullptr) << where << " " << i;
        EXPECT_EQ(heardOnce(item, where + " " + std::to_string(i)).role, ROLE_SYSTEM_RADIOBUTTON);
      }
    }
  }
  // The main window, the 17 selection windows, languages, global settings.
  EXPECT_EQ(windows, 20);
}

TEST_P(EveryWindowTest, CaptionsAreStaticTextIndicatorsReadOnlyAndSwitchesPressedWhileOn) {
  editor::TForm8& main = editor.Form8;
  // Caption fields must be static text that is not focusable and has no WS_TABSTOP, so neither a
  // screen reader nor the Tab key stops on them.
  for (const forms::Edit* caption : {&main.Edit1, &main.Edit2, &main.Edit3, &main.Upgrade1}) {
    const Announced heard = announced(native(*caption));
    EXPECT_EQ(heard.role, ROLE_SYSTEM_STATICTEXT) << caption->name();
    EXPECT_FALSE(heard.state & STATE_SYSTEM_FOCUSABLE) << caption->name();
    EXPECT_FALSE(GetWindowLongPtrW(native(*caption), GWL_STYLE) & WS_TABSTOP) << caption->name();
  }
  // The indicator is a check box announced as read-only, named in the test's language.
  const Announced indicator = announced(native(main.ChNuSkin));
  EXPECT_EQ(indicator.role, ROLE_SYSTEM_CHECKBUTTON);
  EXPECT_TRUE(indicator.state & STATE_SYSTEM_READONLY);
  EXPECT_EQ(indicator.name, GetParam() == 0 ? "Nu Skin: vše vybráno" : "Nu Skin: all selected");

  // No Ther6.dat was written, so the switch starts unpressed.
  HWND ther6 = native(main.Ther6);
  EXPECT_EQ(announced(ther6).role, ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_FALSE(announced(ther6).state & STATE_SYSTEM_PRESSED);
  // BM_CLICK presses the button as a click would. Handling pending messages lets the click reach
  // the model, which writes the flag file before the state is read again.
  SendMessageW(ther6, BM_CLICK, 0, 0);
  renderer.processPendingMessages();
  EXPECT_TRUE(drive.exists(R"(C:\KivTanOr5\Ther6.dat)"));
  EXPECT_TRUE(announced(ther6).state & STATE_SYSTEM_PRESSED);
  EXPECT_EQ(SendMessageW(ther6, BM_GETCHECK, 0, 0), BST_CHECKED);  // drawn pushed in
  // A second click removes the file and releases the button.
  SendMessageW(ther6, BM_CLICK, 0, 0);
  renderer.processPendingMessages();
  EXPECT_FALSE(drive.exists(R"(C:\KivTanOr5\Ther6.dat)"));
  EXPECT_FALSE(announced(ther6).state & STATE_SYSTEM_PRESSED);
}

TEST_P(EveryWindowTest, TabWalksTheModelsOrderFromTheOutputFolderRoundTheWindow) {
  editor::TForm8& main = editor.Form8;
  // Brings the window to the front and focuses Cesta, the model's first stop, so the posted keys
  // start from it.
  SetForegroundWindow(renderer.window(main)->hwnd());
  SetFocus(native(main.Cesta));
  renderer.processPendingMessages();
  ASSERT_EQ(main.nextTabStop(nullptr), &main.Cesta);
  const forms::Control* stop = &main.Cesta;
  int steps = 0;
  do {
    const forms::Control* next = main.nextTabStop(stop);
    // Posts a Tab press and release to the focused window. lParam 1 is a repeat count of one;
    // 0xC0000001 also sets the previous-state and transition bits that a key release carries.
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    PostMessageW(GetFocus(), WM_KEYUP, VK_TAB, 0xC0000001);
    renderer.processPendingMessages();
    // After each Tab, both the model's focus and the control behind the focused HWND, found
    // through ControlView::of, must be the model's next stop.
    ASSERT_EQ(main.focused(), next) << "Tab from " << stop->name();
    const ControlView* holder = ControlView::of(GetFocus());
    ASSERT_NE(holder, nullptr) << "Tab from " << stop->name();
    EXPECT_EQ(&holder->control(), next) << "Tab from " << stop->name();
    stop = next;
  } while (stop != &main.Cesta && ++steps < 200);
  // Ending on Cesta means Tab came all the way round the window; more than 90 steps shows it went
  // through the whole tab order rather than a short loop.
  EXPECT_EQ(stop, &main.Cesta);
  EXPECT_GT(steps, 90);
}

// Every window is checked in Czech and English.
INSTANTIATE_TEST_SUITE_P(CzechAndEnglish, EveryWindowTest, ::testing::Values(0, 1));

TEST_P(ToolTipsTest, ACutCaptionShowsWhole) {
  editor::TProductWindow& nuSkin = editor.Form30;
  // As in the model, only product 224's cut caption becomes a tip.
  EXPECT_EQ(toolTip(nuSkin.product(211)), "");
  EXPECT_EQ(toolTip(nuSkin.product(224)), nuSkin.product(224).caption());
  EXPECT_EQ(toolTip(nuSkin.Uloz), "");
  // Every tip there is the whole caption of its box.
  for (const auto& box : nuSkin.productBoxes()) {
    const std::string tip = toolTip(*box);
    if (!tip.empty()) {
      EXPECT_EQ(tip, box->caption()) << box->name();
    }
  }
}

TEST_P(ToolTipsTest, TheMainWindowsCaptionFieldShowsWholeOnlyWhereCut) {
  const editor::TForm8& main = editor.Form8;
  // The German caption is longer than its field: it grows into the free space on its left and
  // shows whole, so it needs no tip.
  if (GetParam() == 2) {
    ASSERT_EQ(main.Edit1.text(), "Nahrungsergänzungsmittel:");
  }
  // The native window's text must be the model's whole caption.
  EXPECT_EQ(narrow(windowText(native(main.Edit1))), main.Edit1.text());
  EXPECT_EQ(toolTip(main.Edit1), "");
  EXPECT_EQ(toolTip(main.Edit2), "");
  // A typed field never shows its value as a tip.
  EXPECT_EQ(toolTip(main.Cesta), "");
}

// Tooltips are checked in Czech and German.
INSTANTIATE_TEST_SUITE_P(CzechAndGerman, ToolTipsTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace tavi::frontends::win32::testing
