/*
 * Checks that the Qt renderer gives screen readers what the editor model says of each control. For
 * every control of the main window and the Nu Skin window, QAccessible's name must equal
 * forms::accessibleName, and its role must match the kind's entry in a map. The fixture writes the
 * language byte to the test drive before the editor is built. It then opens the Nu Skin window and
 * waits until Qt shows it. NamesTest, in Czech and English, also walks Qt's focus chain against
 * the model's tab order and clicks the Ther6 switch. ToolTipsTest, in Czech and German, checks
 * which captions get a tip.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/main_window/main_window.h"
#include "editor/product_window.h"
#include "forms/accessibility.h"
#include "forms/scripted_desktop.h"
#include "frontends/qt/renderer.h"
#include "qt_session.h"
#include "support/test_drive.h"

namespace tavi::frontends::qt::testing {
namespace {

// The editor drawn with Qt in one language (0 Czech, 1 English, 2 German), the Nu Skin window
// opened beside the main window.
class AccessibilityTest : public ::testing::TestWithParam<int> {
 protected:
  // The click opens the Nu Skin window in the model, and sync must follow it so the renderer has a
  // widget for Form30 before waiting for it to be exposed.
  AccessibilityTest() {
    editor.app.click(editor.Form8.NuSkin);
    renderer.sync();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer.window(editor.Form30)));
  }

  // Writes the language into the first of the four bytes of dLangv.dat, leaving the rest zero, and
  // returns the same drive so the editor's initializer can use it in one expression; for example,
  // GetParam() 2 writes 02 00 00 00.
  static tavi::testing::TestDrive& inLanguage(tavi::testing::TestDrive& drive, char language) {
    drive.write(R"(C:\KivTanOr5\dLangv.dat)", std::string{language, '\0', '\0', '\0'});
    return drive;
  }

  QString toolTip(const forms::Control& control) const {
    return renderer.widget(control)->toolTip();
  }

  // Members are built in declaration order: session first, then drive, so the language file exists
  // when editor is built from it, and editor before renderer, which draws editor.app; destruction
  // runs in reverse.
  QtSession session;
  tavi::testing::TestDrive drive;
  forms::ScriptedDesktop desktop;
  editor::Editor editor{inLanguage(drive, static_cast<char>(GetParam())).platform(), desktop};
  Renderer renderer{editor.app, drive.platform()};
};

class NamesTest : public AccessibilityTest {};
class ToolTipsTest : public AccessibilityTest {};

TEST_P(NamesTest, QtAccessibilityReadsTheModelsNamesAndTheRoleOfEachKind) {
  using Kind = forms::ControlKind;
  // Kinds left out of this map get no role check below, because find then returns end.
  const std::map<Kind, QAccessible::Role> roles = {
      {Kind::Button, QAccessible::Button},          {Kind::CheckBox, QAccessible::CheckBox},
      {Kind::RadioGroup, QAccessible::Grouping},    {Kind::Edit, QAccessible::EditableText},
      {Kind::ScrollBar, QAccessible::ScrollBar},    {Kind::Label, QAccessible::StaticText},
      {Kind::ProgressBar, QAccessible::ProgressBar}};
  // Counts the controls that have a non-empty model name; the bound at the end stops a walk that
  // named almost nothing from passing.
  int named = 0;
  for (const forms::Form* form :
       {static_cast<forms::Form*>(&editor.Form8), static_cast<forms::Form*>(&editor.Form30)}) {
    for (const forms::Control* control : form->controls()) {
      QWidget* widget = renderer.widget(*control);
      // ASSERT ends the test here, because the lines below dereference the widget and its
      // accessible interface.
      ASSERT_NE(widget, nullptr) << control->name();
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(accessible, nullptr) << control->name();
      const std::string name = forms::accessibleName(*control);
      EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), name) << control->name();
      named += name.empty() ? 0 : 1;
      if (const auto role = roles.find(forms::accessibleKind(*control)); role != roles.end()) {
        EXPECT_EQ(accessible->role(), role->second) << control->name();
      }
    }
  }
  EXPECT_GT(named, 150);
}

TEST_P(NamesTest, AFieldOrBarIsAnnouncedByItsLabel) {
  auto nameOf = [this](const forms::Control& control) {
    return QAccessible::queryAccessibleInterface(renderer.widget(control))
        ->text(QAccessible::Name)
        .toStdString();
  };
  // Edit2 is a field drawn as a caption, so its text, not a caption, is Cesta's name; the other
  // three are named by a label's caption or their own.
  EXPECT_EQ(nameOf(editor.Form8.Cesta), editor.Form8.Edit2.text());
  EXPECT_EQ(nameOf(editor.Form8.nastav_limit), editor.Form8.Citlivos_popis4.caption());
  EXPECT_EQ(nameOf(editor.Form30.product(224)), editor.Form30.product(224).caption());
  EXPECT_EQ(nameOf(editor.Form30.CheckVSE), editor.Form30.Vse.caption());
}

TEST_P(NamesTest, TabWalksTheModelsOrderAndTheSwitchesShowTheirFlag) {
  editor::TForm8& main = editor.Form8;
  renderer.window(main)->activateWindow();
  // The window's own widget chain, as Tab follows it, from the first stop round to it again.
  const forms::Control* first = main.nextTabStop(nullptr);
  ASSERT_EQ(first, &main.Cesta);
  QWidget* start = renderer.widget(*first);
  std::vector<std::string> chain;
  std::vector<std::string> model;
  const forms::Control* stop = first;
  QWidget* widget = start;
  // Each round records the model's current stop and advances it. It then steps Qt's focus chain
  // past widgets Tab would skip (no TabFocus, hidden within the window or disabled) until it finds
  // one or returns to start.
  do {
    model.push_back(stop->name());
    stop = main.nextTabStop(stop);
    do {
      widget = widget->nextInFocusChain();
    } while (widget != start && !((widget->focusPolicy() & Qt::TabFocus) &&
                                  widget->isVisibleTo(widget->window()) && widget->isEnabled()));
    // A control counts as shown when its widget is the focused widget or contains it, as a
    // composite widget does; with several matches the last in tab order wins, and no match gives
    // "?".
    const forms::Control* shown = nullptr;
    for (const forms::Control* control : main.tabOrder()) {
      QWidget* native = renderer.widget(*control);
      if (native == widget || native->isAncestorOf(widget)) shown = control;
    }
    chain.push_back(shown == nullptr ? "?" : shown->name());
  } while (stop != first && chain.size() < 200);
  // chain records where Qt lands after each step, so it runs one ahead of model and ends on the
  // first stop. Moving that last element to the front lines the two up: chain [A, B, Cesta]
  // becomes [Cesta, A, B] against model [Cesta, A, B].
  std::rotate(chain.begin(), chain.end() - 1, chain.end());
  EXPECT_EQ(chain, model);

  // A switch is drawn pressed while its flag file exists.
  auto* ther6 = static_cast<QAbstractButton*>(renderer.widget(main.Ther6));
  // The fixture writes no Ther6.dat, so the switch starts released; each click toggles the flag
  // file together with the drawn and announced checked state.
  EXPECT_FALSE(ther6->isChecked());
  QTest::mouseClick(ther6, Qt::LeftButton);
  EXPECT_TRUE(drive.exists(R"(C:\KivTanOr5\Ther6.dat)"));
  EXPECT_TRUE(ther6->isChecked());
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(ther6)->state().checked);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ther6)->role(), QAccessible::Button);
  QTest::mouseClick(ther6, Qt::LeftButton);
  EXPECT_FALSE(ther6->isChecked());
}

// Names and tab order are checked in Czech and English.
INSTANTIATE_TEST_SUITE_P(CzechAndEnglish, NamesTest, ::testing::Values(0, 1));

TEST_P(ToolTipsTest, ACutCaptionShowsWhole) {
  editor::TProductWindow& nuSkin = editor.Form30;
  // Product 211's caption fits its box and 224's is cut, so only 224 gets a tip, which is its
  // whole caption.
  EXPECT_EQ(toolTip(nuSkin.product(211)), "");
  EXPECT_EQ(toolTip(nuSkin.product(224)).toStdString(), nuSkin.product(224).caption());
  EXPECT_EQ(toolTip(nuSkin.Uloz), "");
  // Every tip there is the whole caption of its box.
  for (const auto& box : nuSkin.productBoxes()) {
    const QString tip = toolTip(*box);
    if (!tip.isEmpty()) {
      EXPECT_EQ(tip.toStdString(), box->caption()) << box->name();
    }
  }
}

TEST_P(ToolTipsTest, TheMainWindowsCaptionFieldShowsWholeOnlyWhereCut) {
  const editor::TForm8& main = editor.Form8;
  // The German caption is longer than its field: it grows into the free space on its left and
  // shows whole, so it needs no tip.
  if (GetParam() == 2) {
    // Pins the German text, so a changed translation fails here instead of quietly testing a
    // shorter caption.
    ASSERT_EQ(main.Edit1.text(), "Nahrungsergänzungsmittel:");
  }
  // The widget must show the model's whole text, not a cut one, which is why no tip is expected
  // for it.
  EXPECT_EQ(static_cast<QLineEdit*>(renderer.widget(main.Edit1))->text().toStdString(),
            main.Edit1.text());
  EXPECT_EQ(toolTip(main.Edit1), "");
  EXPECT_EQ(toolTip(main.Edit2), "");
  // A typed field never shows its value as a tip.
  EXPECT_EQ(toolTip(main.Cesta), "");
}

// Tooltips are checked in Czech and in German, where the caption is longer than its field.
INSTANTIATE_TEST_SUITE_P(CzechAndGerman, ToolTipsTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace tavi::frontends::qt::testing
