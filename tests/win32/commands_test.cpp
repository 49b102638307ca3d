// The commands that replace the value as a whole: the seven operation buttons, the memo register
// with its recall button, and Clear with and without Shift.
#include <cstdio>
#include <string>
#include "editing/memo_and_clear.h"
#include "tests/win32/dialog_fixture.h"

namespace {
std::string hex8(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

std::string hexText(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", value);
  return text;
}

class CommandsTest : public DialogTest {
 protected:
  std::string recallCaption() const { return text(IDC_MEMO_RECALL); }
  bool recallEnabled() const { return IsWindowEnabled(item(IDC_MEMO_RECALL)) != FALSE; }

  // The memo as the program keeps it and as the recall button shows it.
  void expectMemo(uint32_t memo) const {
    EXPECT_EQ(memoValue, memo);
    EXPECT_EQ(recallEnabled(), memo != 0);
    EXPECT_EQ(recallCaption(), memo != 0 ? hex8(memo) : "");
  }

  // Clicks Clear while this thread's keyboard state reports Shift down or up, then restores it.
  void clickClear(bool shiftDown) const {
    BYTE saved[256], keys[256];
    GetKeyboardState(saved);
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shiftDown ? 0x80 : 0;
    keys[VK_LSHIFT] = keys[VK_RSHIFT] = 0;
    SetKeyboardState(keys);
    ASSERT_EQ(GetKeyState(VK_SHIFT) < 0, shiftDown);
    click(IDC_CLEAR);
    SetKeyboardState(saved);
  }
};

struct OperationCase {
  int button;
  const char* name;
  uint32_t before, after;
};

TEST_F(CommandsTest, EachOperationButtonAppliesItsOperationOnce) {
  const OperationCase cases[] = {
      {IDC_SHL, "SHL", 0x80000001, 0x00000002},   {IDC_SHR, "SHR", 0x80000001, 0x40000000},
      {IDC_ROL, "ROL", 0x80000001, 0x00000003},   {IDC_ROR, "ROR", 0x80000001, 0xC0000000},
      {IDC_NOT, "NOT", 0x00000000, 0xFFFFFFFF},   {IDC_BSWAP, "BSWAP", 0x12345678, 0x78563412},
      {IDC_BTREV, "BTREV", 0x00000001, 0x80000000}, {IDC_BTREV, "BTREV", 0x12345678, 0x1E6A2C48},
  };
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + hex8(c.before));
    setValue(c.before);
    click(c.button);
    EXPECT_EQ(bits(), c.after);
    EXPECT_EQ(text(IDC_HEX_EDIT), hexText(c.after)) << "every field is redrawn";
    EXPECT_EQ(text(IDC_DEC_EDIT), std::to_string(c.after));
  }
}

TEST_F(CommandsTest, BswapAndBtrevAppliedTwiceRestoreTheValue) {
  const int buttons[] = {IDC_BSWAP, IDC_BTREV};
  const uint32_t values[] = {0x12345678, 0x80000003, 0x00FF00F0, 0xDEADBEEF};
  for (int button : buttons)
    for (uint32_t value : values) {
      SCOPED_TRACE(std::to_string(button) + " " + hex8(value));
      setValue(value);
      click(button);
      EXPECT_NE(bits(), value);
      click(button);
      EXPECT_EQ(bits(), value);
    }
}

TEST_F(CommandsTest, MemoHoldsANonZeroValueAndStoringZeroEmptiesIt) {
  setValue(0x0000ABCD);
  click(IDC_MEMO_STORE);
  expectMemo(0x0000ABCD);
  EXPECT_EQ(bits(), 0x0000ABCDu) << "storing leaves the value";

  setValue(0);
  click(IDC_MEMO_STORE);
  expectMemo(0);
}

TEST_F(CommandsTest, RecallRestoresTheMemoAndKeepsIt) {
  setValue(0x0000ABCD);
  click(IDC_MEMO_STORE);
  setValue(0x12345678);
  click(IDC_MEMO_RECALL);
  EXPECT_EQ(bits(), 0x0000ABCDu);
  EXPECT_EQ(text(IDC_HEX_EDIT), "ABCD");
  expectMemo(0x0000ABCD);
}

TEST_F(CommandsTest, ClearKeepsTheMemoUnlessShiftIsHeld) {
  const struct {
    bool shift;
    uint32_t memoAfter;
  } cases[] = {{false, 0x0000ABCD}, {true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shift ? "Shift held" : "no Shift");
    setValue(0x0000ABCD);
    click(IDC_MEMO_STORE);
    setValue(0x12345678);
    clickClear(c.shift);
    EXPECT_EQ(bits(), 0u);
    EXPECT_EQ(text(IDC_HEX_EDIT), "0");
    expectMemo(c.memoAfter);
  }
}
}  // namespace
