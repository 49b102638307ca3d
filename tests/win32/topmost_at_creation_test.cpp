// The z-order a standalone start settles. Windows creates the dialog topmost (its template has
// DS_SYSMODAL), Wine does not; here the hooks of tests/helpers/topmost_at_creation.h make it
// topmost at creation as Windows does, so that "the start-up takes the topmost state away" can fail
// under Wine too. Without a settings file Always On Top is off.
#include "tests/helpers/topmost_at_creation.h"
#include "tests/win32/dialog_fixture.h"

namespace {
bool isTopmost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

class TopmostAtCreationTest : public DialogTest {
 protected:
  void SetUp() override {
    TopmostAtCreationHooks hooks;
    ASSERT_TRUE(hooks.installed());
    DialogTest::SetUp();
  }
};

TEST_F(TopmostAtCreationTest, AStandaloneStartTakesTheTopmostStateAway) {
  ASSERT_EQ(hookRecord(dialog(), TOPMOST_AT_CREATION_PROP), PROP_TOPMOST);
  ASSERT_EQ(hookRecord(dialog(), TOPMOST_AT_INITIALISATION_PROP), PROP_TOPMOST)
      << "the dialog was topmost when its initialisation began";
  EXPECT_FALSE(checked(IDC_ALWAYS_ON_TOP));
  EXPECT_FALSE(isTopmost(dialog()));
  // The box then sets the z-order both ways.
  click(IDC_ALWAYS_ON_TOP);
  EXPECT_TRUE(isTopmost(dialog()));
  click(IDC_ALWAYS_ON_TOP);
  EXPECT_FALSE(isTopmost(dialog()));
}
}  // namespace
