#include "forms/accessibility.h"

#include <gtest/gtest.h>

#include "forms/scripted_desktop.h"
#include "test_window.h"

namespace tavi::forms::testing {
namespace {

class AccessibilityTest : public ::testing::Test {
 protected:
  ScriptedDesktop desktop;
  Application app{desktop};
  TestWindow& window = app.create<TestWindow>();
};

TEST_F(AccessibilityTest, ACaptionNamesItsControlAndALabelNamesAFieldWithoutOne) {
  EXPECT_EQ(accessibleName(window.Save), "Save");
  EXPECT_EQ(accessibleName(window.Caption), "Caption");
  // A typed field is not named by what was typed into it.
  window.Port.setText("COM3");
  window.Port.setLabel(window.Caption);
  EXPECT_EQ(accessibleName(window.Port), "Caption");
  // The name follows the label's caption, which a language change replaces.
  window.Caption.setCaption("Port:");
  EXPECT_EQ(accessibleName(window.Port), "Port:");
  window.Limit.setLabel(window.Caption);
  EXPECT_EQ(accessibleName(window.Limit), "Port:");
  // A field that the design draws as a caption is named by its text; so it can name another.
  window.Port.setReadOnly(true);
  window.Port.setBorder(false);
  window.Limit.setLabel(window.Port);
  EXPECT_EQ(accessibleName(window.Limit), "COM3");
  // Beside a label of its own, its text is the value that the label names.
  EXPECT_EQ(accessibleName(window.Port), "Port:");
}

TEST_F(AccessibilityTest, TheDesignsOwnNameWinsAndTheWindowTitleNamesWhatIsLeft) {
  EXPECT_EQ(accessibleName(window.Flag), "Test");
  EXPECT_EQ(accessibleName(window.Limit), "Test");
  window.Flag.setSpokenName("Language");
  EXPECT_EQ(accessibleName(window.Flag), "Language");
  window.Option.setSpokenName("Spoken");
  EXPECT_EQ(accessibleName(window.Option), "Spoken");
  // An empty label shows nothing, so it says nothing.
  window.Caption.setCaption("");
  EXPECT_EQ(accessibleName(window.Caption), "");
}

TEST_F(AccessibilityTest, APictureThatTheKeyboardReachesIsAnnouncedAsAButton) {
  EXPECT_EQ(accessibleKind(window.Flag), ControlKind::Picture);
  EXPECT_EQ(accessibleKind(window.Save), ControlKind::Button);
  EXPECT_EQ(accessibleKind(window.Caption), ControlKind::Label);
  window.Flag.setKeyboardOnlyFocus(true);
  EXPECT_EQ(accessibleKind(window.Flag), ControlKind::Button);
}

TEST_F(AccessibilityTest, ASpokenNameSaysWhatTheCaptionItIsAboutDoes) {
  window.Save.setCaption("•");
  window.Save.setLabel(window.Option);
  window.Save.setSpokenName("%1: select all");
  EXPECT_EQ(accessibleName(window.Save), "Option: select all");
  // It follows the label into another language.
  window.Option.setCaption("Volba");
  EXPECT_EQ(accessibleName(window.Save), "Volba: select all");
  // Without a label, the control's own caption is what the name is about.
  window.Inner.setSpokenName("%1: information");
  EXPECT_EQ(accessibleName(window.Inner), "Inner: information");
}

TEST_F(AccessibilityTest, AFieldThatOnlyShowsACaptionIsStaticTextAndNoPlaceForTheFocus) {
  window.Port.setText("Directory Path:");
  window.Port.setReadOnly(true);
  EXPECT_EQ(accessibleKind(window.Port), ControlKind::Edit);
  EXPECT_TRUE(window.Port.canFocus());
  EXPECT_TRUE(accessibleReadOnly(window.Port));
  window.Port.setBorder(false);
  EXPECT_EQ(accessibleKind(window.Port), ControlKind::Label);
  EXPECT_FALSE(window.Port.canFocus());
  EXPECT_EQ(accessibleName(window.Port), "Directory Path:");
  // One that opens something on a click is still a place for the focus: Enter opens it too.
  window.Port.onClick = [] {};
  EXPECT_EQ(accessibleKind(window.Port), ControlKind::Edit);
  EXPECT_TRUE(window.Port.canFocus());
}

TEST_F(AccessibilityTest, ToggleAndIndicatorStatesAreAnnounced) {
  EXPECT_EQ(accessiblePressed(window.Save), std::nullopt);
  window.Save.setToggles(true);
  EXPECT_EQ(accessiblePressed(window.Save), false);
  window.Save.setDown(true);
  EXPECT_EQ(accessiblePressed(window.Save), true);
  EXPECT_EQ(accessibleKind(window.Save), ControlKind::Button);
  EXPECT_EQ(accessiblePressed(window.Option), std::nullopt);

  EXPECT_FALSE(accessibleReadOnly(window.Option));
  window.Option.setReadOnly(true);
  EXPECT_TRUE(accessibleReadOnly(window.Option));
  EXPECT_FALSE(accessibleReadOnly(window.Port));
}

TEST_F(AccessibilityTest, TabFollowsTheWindowsOrderAndPassesOverWhatCannotTakeTheFocus) {
  // By default the order of creation, of what the keyboard can focus.
  EXPECT_EQ(window.tabOrder(),
            (std::vector<Control*>{&window.Save, &window.Port, &window.Option, &window.Method,
                                   &window.Limit, &window.Inner}));
  window.Flag.setKeyboardOnlyFocus(true);
  window.setTabOrder({&window.Flag, &window.Limit, &window.Caption, &window.Save, &window.Port});
  // A label in the list is no stop; what the list leaves out is not reached.
  EXPECT_EQ(window.tabOrder(),
            (std::vector<Control*>{&window.Flag, &window.Limit, &window.Save, &window.Port}));
  window.Save.setEnabled(false);
  struct Case {
    const Control* from;
    bool backwards;
    const Control* to;
  };
  const Case cases[] = {
      {nullptr, false, &window.Flag},       {nullptr, true, &window.Port},
      {&window.Limit, false, &window.Port},  // the disabled Save is passed over
      {&window.Port, false, &window.Flag},   // round the window
      {&window.Flag, true, &window.Port},   {&window.Port, true, &window.Limit},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window.nextTabStop(c.from, c.backwards), c.to)
        << (c.from ? c.from->name() : "none") << (c.backwards ? " back" : "");
  }
  window.Flag.setVisible(false);
  window.Limit.setVisible(false);
  window.Port.setVisible(false);
  EXPECT_EQ(window.nextTabStop(nullptr), nullptr);
}

TEST_F(AccessibilityTest, OnlyACutCaptionBecomesATooltip) {
  window.Port.setText("C:\\TaviTherapy\\");
  struct Case {
    const Control& control;
    bool fits;
    std::string tip;
  };
  const Case cases[] = {
      {window.Save, true, ""},
      {window.Save, false, "Save"},
      {window.Option, true, ""},
      {window.Option, false, "Option"},
      // A typed value is no caption, however long; labels grow to their caption.
      {window.Port, false, ""},
      {window.Caption, false, ""},
      {window.Limit, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toolTip(c.control, c.fits), c.tip) << c.control.name() << " fits " << c.fits;
  }
  window.Port.setReadOnly(true);
  window.Port.setBorder(false);
  EXPECT_EQ(toolTip(window.Port, false), "C:\\TaviTherapy\\");
  EXPECT_EQ(toolTip(window.Port, true), "");
}

}  // namespace
}  // namespace tavi::forms::testing
