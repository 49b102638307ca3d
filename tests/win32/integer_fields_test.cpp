// The integer fields in the dialog: DEC, BIN and RDX as the active field, typed into
// keystroke by keystroke through their input filters and EN_CHANGE; Signed Integer, Split Binary
// and the radix edit; and the DEC field in signed mode at 0x80000000 (the mended fault).
#include <string>
#include <vector>
#include "tests/win32/value_views.h"
#include "value/rdx_field.h"

namespace {
struct Keystroke {
  char key;
  const char* text;  // the active edit's text afterwards: it keeps what was typed
  uint32_t value;
};

class IntegerFieldTest : public FieldTest {
 protected:
  // Types the table into the edit of the active field, one keystroke at a time, and checks after
  // each that the edit holds what was typed and that the bit grid and every other field show the
  // new value.
  void typeTable(int edit, unsigned skip, const std::vector<Keystroke>& steps) const {
    for (const Keystroke& step : steps) {
      key(edit, step.key);
      SCOPED_TRACE(testing::Message() << "after key '" << step.key << "', text \"" << step.text << "\"");
      EXPECT_EQ(text(edit), step.text);
      EXPECT_TRUE(shows(step.value, skip));
    }
  }
};
}  // namespace

// ---- DEC ----

TEST_F(IntegerFieldTest, DecUnsignedTypingUpTo4294967295) {
  ASSERT_FALSE(checked(IDC_SIGNED));
  click(IDC_DEC_RADIO);
  ASSERT_FALSE(readOnly(IDC_DEC_EDIT));
  ASSERT_EQ(text(IDC_DEC_EDIT), "");  // the value is 0: the field starts empty, ready for typing
  typeTable(IDC_DEC_EDIT, views::DEC,
            {{'4', "4", 4u},
             {'2', "42", 42u},
             {'x', "42", 42u},  // not a digit: swallowed
             {'9', "429", 429u},
             {'4', "4294", 4294u},
             {'9', "42949", 42949u},
             {'6', "429496", 429496u},
             {'7', "4294967", 4294967u},
             {'2', "42949672", 42949672u},
             {'9', "429496729", 429496729u},
             {'5', "4294967295", 0xFFFFFFFFu},
             {'1', "4294967295", 0xFFFFFFFFu},  // the eleventh character: the edit takes 10
             {BACKSPACE, "429496729", 429496729u},
             {'6', "4294967296", 0u}}  // beyond 32 bits: the text does not translate, and 0 is the value
  );
}

TEST_F(IntegerFieldTest, DecSignedTypingMinusOne) {
  click(IDC_SIGNED);
  ASSERT_TRUE(checked(IDC_SIGNED));
  click(IDC_DEC_RADIO);
  ASSERT_EQ(text(IDC_DEC_EDIT), "");
  typeTable(IDC_DEC_EDIT, views::DEC,
            {{'-', "-", 0u},  // a lone minus reads as 0
             {'1', "-1", 0xFFFFFFFFu},
             {'-', "-1", 0xFFFFFFFFu},  // a second minus is refused
             {BACKSPACE, "-", 0u},
             {'2', "-2", 0xFFFFFFFEu}});
  EXPECT_EQ(text(IDC_RDX_EDIT), "102002022201221111202") << "RDX shows the unsigned digits in signed mode";
}

TEST_F(IntegerFieldTest, DecTakesAtMostTenTypedCharacters) {
  click(IDC_SIGNED);
  click(IDC_DEC_RADIO);
  for (char c : std::string("-2147483648")) key(IDC_DEC_EDIT, c);
  EXPECT_EQ(text(IDC_DEC_EDIT), "-214748364") << "-2147483648 has 11 characters and cannot be typed in full";
  EXPECT_TRUE(shows(0u - 214748364u, views::DEC));

  click(IDC_SIGNED);  // unsigned again
  setText(IDC_DEC_EDIT, "");
  for (char c : std::string("12345678901")) key(IDC_DEC_EDIT, c);
  EXPECT_EQ(text(IDC_DEC_EDIT), "1234567890");
  EXPECT_TRUE(shows(1234567890u, views::DEC));
}

TEST_F(IntegerFieldTest, SignedIntegerTogglesTheDecTextOnly) {
  setValue(0xFFFFFFFF);
  ASSERT_TRUE(shows(0xFFFFFFFFu));
  std::vector<std::string> before = texts();
  EXPECT_EQ(text(IDC_DEC_EDIT), "4294967295");
  click(IDC_SIGNED);
  EXPECT_EQ(text(IDC_DEC_EDIT), "-1");
  std::vector<std::string> after = texts();
  after[1] = before[1];
  EXPECT_EQ(after, before) << "only the DEC text may change";
  EXPECT_EQ(bits(), 0xFFFFFFFFu);
  EXPECT_EQ(text(IDC_RDX_EDIT), "102002022201221111210");
  click(IDC_SIGNED);
  EXPECT_EQ(texts(), before);
  EXPECT_EQ(bits(), 0xFFFFFFFFu);

  setValue(0x80000001);
  click(IDC_SIGNED);
  EXPECT_EQ(text(IDC_DEC_EDIT), "-2147483647");
  EXPECT_TRUE(shows(0x80000001u, views::HEX));
}

TEST_F(IntegerFieldTest, DecWorkedValues) {
  const struct { uint32_t value; const char* unsignedText; const char* signedText; } rows[] = {
      {0, "0", "0"}, {1, "1", "1"}, {0x7FFFFFFF, "2147483647", "2147483647"},
      {0x80000000, "2147483648", "-2147483648"},  // mended: this value once showed as 0
      {0xFFFFFFFF, "4294967295", "-1"},
  };
  for (const auto& row : rows) {
    setValue(row.value);
    EXPECT_EQ(text(IDC_DEC_EDIT), row.unsignedText);
    click(IDC_SIGNED);
    EXPECT_EQ(text(IDC_DEC_EDIT), row.signedText);
    EXPECT_EQ(bits(), row.value);
    click(IDC_SIGNED);
  }
}

// ---- BIN ----

TEST_F(IntegerFieldTest, BinTypingWithSpaces) {
  click(IDC_BIN_RADIO);
  ASSERT_FALSE(readOnly(IDC_BIN_EDIT));
  EXPECT_TRUE(focusAtEnd(IDC_BIN_EDIT));
  setText(IDC_BIN_EDIT, "");
  EXPECT_TRUE(shows(0, views::BIN));
  typeTable(IDC_BIN_EDIT, views::BIN,
            {{'1', "1", 1u},
             {'1', "11", 3u},
             {'1', "111", 7u},
             {'1', "1111", 15u},
             {' ', "1111 ", 15u},  // spaces may stand anywhere and are skipped
             {'0', "1111 0", 30u},
             {'0', "1111 00", 60u},
             {'0', "1111 000", 120u},
             {'0', "1111 0000", 240u},
             {'2', "1111 0000", 240u},  // not a binary digit: swallowed
             {' ', "1111 0000 ", 240u},
             {' ', "1111 0000  ", 240u},
             {'1', "1111 0000  1", 481u},
             {BACKSPACE, "1111 0000  ", 240u}});
}

// The BIN edit takes 45 characters (EM_LIMITTEXT) but has no automatic scrolling, so typing also
// stops where the edit is full; 33 digits fit, and only the last 32 count.
TEST_F(IntegerFieldTest, BinThirtyThreeOnesAndTheTextLimits) {
  click(IDC_BIN_RADIO);
  setText(IDC_BIN_EDIT, "");
  for (int i = 0; i < 33; ++i) key(IDC_BIN_EDIT, '1');
  EXPECT_EQ(text(IDC_BIN_EDIT), std::string(33, '1'));
  EXPECT_TRUE(shows(0xFFFFFFFFu, views::BIN));
  key(IDC_BIN_EDIT, '0');
  EXPECT_TRUE(shows(0xFFFFFFFEu, views::BIN));
  const struct { int edit; LRESULT limit; } limits[] = {
      {IDC_HEX_EDIT, 8}, {IDC_DEC_EDIT, 10}, {IDC_TXT_EDIT, 4}, {IDC_BIN_EDIT, 45}, {IDC_RDX_EDIT, 23}};
  for (const auto& l : limits) EXPECT_EQ(SendMessageA(item(l.edit), EM_GETLIMITTEXT, 0, 0), l.limit) << l.edit;
}

TEST_F(IntegerFieldTest, SplitBinaryTogglingWithBinActive) {
  setValue(0xA5A5F00F);
  click(IDC_BIN_RADIO);
  ASSERT_TRUE(checked(IDC_SPLIT_BINARY));  // on without a settings file
  EXPECT_EQ(text(IDC_BIN_EDIT), "10100101 10100101 11110000 00001111");
  click(IDC_SPLIT_BINARY);
  EXPECT_EQ(text(IDC_BIN_EDIT), "10100101101001011111000000001111");
  EXPECT_TRUE(focusAtEnd(IDC_BIN_EDIT));
  EXPECT_TRUE(shows(0xA5A5F00Fu));
  click(IDC_SPLIT_BINARY);
  EXPECT_EQ(text(IDC_BIN_EDIT), "10100101 10100101 11110000 00001111");
  EXPECT_TRUE(focusAtEnd(IDC_BIN_EDIT));
  EXPECT_TRUE(shows(0xA5A5F00Fu));
}

TEST_F(IntegerFieldTest, SplitBinaryTogglingWithHexActiveLeavesTheFocusAlone) {
  setValue(0x80000001);
  SetFocus(item(IDC_HEX_EDIT));
  // What a click does without its focus change: the box toggles, then notifies.
  CheckDlgButton(dialog(), IDC_SPLIT_BINARY, BST_UNCHECKED);
  SendMessageA(dialog(), WM_COMMAND, IDC_SPLIT_BINARY, reinterpret_cast<LPARAM>(item(IDC_SPLIT_BINARY)));
  EXPECT_EQ(text(IDC_BIN_EDIT), "10000000000000000000000000000001");
  EXPECT_EQ(GetFocus(), item(IDC_HEX_EDIT));
  EXPECT_TRUE(shows(0x80000001u));
}

// ---- RDX ----

TEST_F(IntegerFieldTest, RdxTypingInRadix3) {
  click(IDC_RDX_RADIO);
  ASSERT_FALSE(readOnly(IDC_RDX_EDIT));
  setText(IDC_RDX_EDIT, "");
  typeTable(IDC_RDX_EDIT, views::RDX,
            {{'1', "1", 1u},
             {'2', "12", 5u},
             {'3', "12", 5u},  // not a digit of radix 3: swallowed
             {'0', "120", 15u},
             {'-', "120", 15u},  // a minus only at the start
             {'1', "1201", 46u},
             {'2', "12012", 140u}});
}

TEST_F(IntegerFieldTest, RdxMinusOneStaysUntilTheFormatterRuns) {
  click(IDC_RDX_RADIO);
  setText(IDC_RDX_EDIT, "");
  typeTable(IDC_RDX_EDIT, views::RDX, {{'-', "-", 0u}, {'1', "-1", 0xFFFFFFFFu}});
  // The other changes do not touch it: a second click on the RDX radio does not re-format it.
  click(IDC_RDX_RADIO);
  EXPECT_EQ(text(IDC_RDX_EDIT), "-1");
  // The radix edit changing (to the same radix) runs the RDX formatter.
  setRadix(3);
  EXPECT_EQ(text(IDC_RDX_EDIT), "102002022201221111210");
  EXPECT_TRUE(shows(0xFFFFFFFFu));
}

TEST_F(IntegerFieldTest, RadixChangeReRendersRdx) {
  setValue(255);
  EXPECT_EQ(text(IDC_RDX_EDIT), "100110");
  std::vector<std::string> before = texts();
  setRadix(9);
  EXPECT_EQ(text(IDC_RDX_EDIT), "313");
  EXPECT_EQ(currentRadix, 9u);
  std::vector<std::string> after = texts();
  after[5] = before[5];
  EXPECT_EQ(after, before) << "only the RDX text may change";
  EXPECT_EQ(bits(), 255u);
  setRadix(7);
  EXPECT_EQ(text(IDC_RDX_EDIT), "513");
  EXPECT_EQ(bits(), 255u);
  setRadix(3);
  EXPECT_EQ(text(IDC_RDX_EDIT), "100110");
}

TEST_F(IntegerFieldTest, RadixChangeWithRdxActiveKeepsTheValue) {
  setValue(255);
  click(IDC_RDX_RADIO);
  EXPECT_EQ(text(IDC_RDX_EDIT), "100110");
  HWND focus = GetFocus();
  setRadix(9);
  EXPECT_EQ(text(IDC_RDX_EDIT), "313");
  EXPECT_TRUE(shows(255u));
  EXPECT_EQ(GetFocus(), focus) << "the RDX formatter never moves the focus";
  // Typing goes on in the new radix: '9' is not a digit of radix 9, '8' is.
  key(IDC_RDX_EDIT, '9');
  EXPECT_EQ(text(IDC_RDX_EDIT), "313");
  key(IDC_RDX_EDIT, '8');
  EXPECT_EQ(text(IDC_RDX_EDIT), "3138");
  EXPECT_TRUE(shows(255u * 9u + 8u, views::RDX));
  setRadix(3);
  EXPECT_TRUE(shows(255u * 9u + 8u));
}

TEST_F(IntegerFieldTest, RdxWorkedValues) {
  const struct { uint32_t value; const char* radix3; const char* radix7; const char* radix9; } rows[] = {
      {0, "0", "0", "0"},
      {1, "1", "1", "1"},
      {255, "100110", "513", "313"},
      {0x7FFFFFFF, "12112122212110202101", "104134211161", "5478773671"},
      {0x80000000, "12112122212110202102", "104134211162", "5478773672"},
      {0xFFFFFFFF, "102002022201221111210", "211301422353", "12068657453"},
  };
  for (const auto& row : rows) {
    setValue(row.value);
    setRadix(3);
    EXPECT_EQ(text(IDC_RDX_EDIT), row.radix3);
    setRadix(7);
    EXPECT_EQ(text(IDC_RDX_EDIT), row.radix7);
    setRadix(9);
    EXPECT_EQ(text(IDC_RDX_EDIT), row.radix9);
    EXPECT_EQ(bits(), row.value);
  }
}

// ---- The mended fault: DEC in signed mode at 0x80000000 ----
// The program shows 0x80000000 as -2147483648 in signed mode and reads that text back, so no chain
// in which the DEC field reads its own text back may change the value. After each step the bit
// grid and all six texts must agree.

namespace {
class SignedMinimumTest : public IntegerFieldTest {
 protected:
  void SetUp() override {
    IntegerFieldTest::SetUp();
    if (HasFatalFailure()) return;
    click(IDC_SIGNED);
    ASSERT_TRUE(checked(IDC_SIGNED));
    click(IDC_DEC_RADIO);
    ASSERT_TRUE(checked(IDC_DEC_RADIO));
  }
};
}  // namespace

TEST_F(SignedMinimumTest, OperationButtonFullRefresh) {
  for (char c : std::string("2147483647")) key(IDC_DEC_EDIT, c);
  ASSERT_TRUE(shows(0x7FFFFFFFu, views::DEC));
  click(IDC_NOT);
  EXPECT_TRUE(shows(0x80000000u));
  EXPECT_EQ(text(IDC_DEC_EDIT), "-2147483648");
  EXPECT_TRUE(focusAtEnd(IDC_DEC_EDIT));
  click(IDC_NOT);
  EXPECT_TRUE(shows(0x7FFFFFFFu));
  // Other full refreshes that land on it: ROR of 1, SHL of 0x40000000, BSWAP of 0x80.
  setText(IDC_DEC_EDIT, "1");
  click(IDC_ROR);
  EXPECT_TRUE(shows(0x80000000u));
  setText(IDC_DEC_EDIT, "128");
  click(IDC_BSWAP);
  EXPECT_TRUE(shows(0x80000000u));
  setText(IDC_DEC_EDIT, "1073741824");
  click(IDC_SHL);
  EXPECT_TRUE(shows(0x80000000u));
}

TEST_F(SignedMinimumTest, BitClick) {
  ASSERT_TRUE(shows(0u, views::DEC));
  click(IDC_BIT0 + 31);
  EXPECT_TRUE(shows(0x80000000u));
  click(IDC_BIT0 + 31);
  EXPECT_TRUE(shows(0u));
  // From 0x80000001 by clearing bit 0.
  click(IDC_BIT0 + 31);
  click(IDC_BIT0);
  EXPECT_TRUE(shows(0x80000001u));
  click(IDC_BIT0);
  EXPECT_TRUE(shows(0x80000000u));
}

TEST_F(SignedMinimumTest, SignedIntegerClicks) {
  click(IDC_BIT0 + 31);
  ASSERT_TRUE(shows(0x80000000u));
  click(IDC_SIGNED);  // unsigned
  EXPECT_EQ(text(IDC_DEC_EDIT), "2147483648");
  EXPECT_TRUE(shows(0x80000000u));
  click(IDC_SIGNED);  // signed again
  EXPECT_EQ(text(IDC_DEC_EDIT), "-2147483648");
  EXPECT_TRUE(shows(0x80000000u));
}

TEST_F(SignedMinimumTest, DecRadioClickWhileDecIsActive) {
  click(IDC_BIT0 + 31);
  ASSERT_TRUE(shows(0x80000000u));
  click(IDC_DEC_RADIO);
  EXPECT_TRUE(shows(0x80000000u));
  EXPECT_TRUE(focusAtEnd(IDC_DEC_EDIT));
  // And when the DEC text was typed differently (leading zeros, blanks are not typeable).
  setText(IDC_DEC_EDIT, "-02147483648");
  EXPECT_EQ(bits(), 0x80000000u);
  click(IDC_DEC_RADIO);
  EXPECT_EQ(text(IDC_DEC_EDIT), "-2147483648");
  EXPECT_TRUE(shows(0x80000000u));
}

TEST_F(SignedMinimumTest, ChoosingDecWithTheValueAlreadySet) {
  click(IDC_HEX_RADIO);
  setValue(0x80000000);
  click(IDC_DEC_RADIO);
  EXPECT_TRUE(shows(0x80000000u));
  click(IDC_NOT);
  click(IDC_NOT);
  EXPECT_TRUE(shows(0x80000000u));
}
