// The value's spine: HEX typing, bit clicks, start-up state.
#include "tests/win32/dialog_fixture.h"

using SpineTest = DialogTest;

TEST_F(SpineTest, StartsShownWithHexActiveAndFocused) {
  EXPECT_TRUE(checked(IDC_HEX_RADIO));
  EXPECT_EQ(GetFocus(), item(IDC_HEX_EDIT));
  EXPECT_FALSE(readOnly(IDC_HEX_EDIT));
  EXPECT_EQ(text(IDC_HEX_EDIT), "0");
}

TEST_F(SpineTest, TypingHexSetsTheGridAtEveryKeystroke) {
  setText(IDC_HEX_EDIT, "");
  const struct { char key; uint32_t value; } steps[] = {{'0', 0}, {'0', 0}, {'0', 0}, {'0', 0}, {'F', 0xF}, {'f', 0xFF}};
  for (const auto& step : steps) {
    type(IDC_HEX_EDIT, std::string(1, step.key));
    EXPECT_EQ(bits(), step.value) << "after " << step.key;
  }
  EXPECT_EQ(text(IDC_HEX_EDIT), "0000FF");  // kept as typed
  EXPECT_EQ(text(IDC_DEC_EDIT), "255");
  click(IDC_BIT0 + 31);
  EXPECT_EQ(bits(), 0x800000FFu);
  EXPECT_EQ(text(IDC_HEX_EDIT), "800000FF");  // rewritten by the bit click
}
