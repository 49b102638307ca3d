// The FLT field in the dialog: typing with FLT active, the special patterns and their
// lock, the label colours and WM_CTLCOLORSTATIC, and the value 0x80000000 with FLT active, where
// "Zero" sends the FLT change handler to its fallback on the DEC field (the mended fault).
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>
#include "tests/win32/value_views.h"
#include "value/float_field.h"

namespace {
constexpr ATOM LABEL_COLOR_ATOM = 101;
constexpr COLORREF RED = 0x000000FF, BLUE = 0x00FF0000;

class FloatFieldTest : public FieldTest {
 protected:
  COLORREF labelProperty(int bit) const {
    return static_cast<COLORREF>(reinterpret_cast<ULONG_PTR>(GetPropA(item(IDC_BITLABEL0 + bit), MAKEINTATOM(LABEL_COLOR_ATOM))));
  }
  void chooseFlt() const {
    click(IDC_FLT_RADIO);
    ASSERT_TRUE(checked(IDC_FLT_RADIO));
  }
};

struct Keystroke {
  char key;
  const char* text;
  uint32_t value;
};
}  // namespace

TEST_F(FloatFieldTest, TypingOneEFiveNeverRewritesTheText) {
  chooseFlt();
  ASSERT_EQ(text(IDC_FLT_EDIT), "") << "the value is 0: the field starts empty";
  ASSERT_FALSE(readOnly(IDC_FLT_EDIT));
  const Keystroke steps[] = {
      {'1', "1", 0x3F800000u},
      {'e', "1e", 0x3F800000u},  // rejected: the value comes back from the DEC field
      {'5', "1e5", 0x47C35000u},
      {BACKSPACE, "1e", 0x47C35000u},
      {BACKSPACE, "1", 0x3F800000u},
      {BACKSPACE, "", 0u},  // the empty text is 0
  };
  for (const Keystroke& step : steps) {
    key(IDC_FLT_EDIT, step.key);
    SCOPED_TRACE(testing::Message() << "after key '" << step.key << "'");
    EXPECT_EQ(text(IDC_FLT_EDIT), step.text);
    EXPECT_TRUE(shows(step.value, views::FLT));
    EXPECT_FALSE(readOnly(IDC_FLT_EDIT));
  }
  EXPECT_EQ(text(IDC_HEX_EDIT), "0");
}

TEST_F(FloatFieldTest, HexShowsThePatternAtEachKeystroke) {
  chooseFlt();
  key(IDC_FLT_EDIT, '1');
  EXPECT_EQ(text(IDC_HEX_EDIT), "3F800000");
  key(IDC_FLT_EDIT, 'e');
  EXPECT_EQ(text(IDC_HEX_EDIT), "3F800000");
  key(IDC_FLT_EDIT, '5');
  EXPECT_EQ(text(IDC_HEX_EDIT), "47C35000");
  EXPECT_EQ(text(IDC_DEC_EDIT), "1203982336");
}

TEST_F(FloatFieldTest, EmptyingTheTextGivesZero) {
  setValue(0x40490FDB);
  chooseFlt();
  ASSERT_EQ(bits(), 0x40490FDBu);
  setText(IDC_FLT_EDIT, "");
  EXPECT_TRUE(shows(0u, views::FLT));
  EXPECT_EQ(text(IDC_FLT_EDIT), "");
}

TEST_F(FloatFieldTest, RejectedTextsKeepTheValue) {
  chooseFlt();
  for (char c : std::string("-2.5")) key(IDC_FLT_EDIT, c);
  ASSERT_TRUE(shows(0xC0200000u, views::FLT));
  // Each of these leaves a text that textToFloat rejects; the value comes back from DEC.
  for (const char* typed : {"e", "+", "x", ".", " "}) {
    key(IDC_FLT_EDIT, *typed);
    EXPECT_EQ(text(IDC_FLT_EDIT), std::string("-2.5") + typed);
    EXPECT_TRUE(shows(0xC0200000u, views::FLT)) << "after " << typed;
    key(IDC_FLT_EDIT, BACKSPACE);
  }
  // The same in signed mode, where the DEC text is negative.
  click(IDC_SIGNED);
  ASSERT_EQ(text(IDC_DEC_EDIT), "-1071644672");
  caretToEnd(IDC_FLT_EDIT);
  key(IDC_FLT_EDIT, 'e');
  EXPECT_TRUE(shows(0xC0200000u, views::FLT));
  setText(IDC_FLT_EDIT, "-");
  EXPECT_TRUE(shows(0xC0200000u, views::FLT));
  setText(IDC_FLT_EDIT, "1.2.3");
  EXPECT_TRUE(shows(0xC0200000u, views::FLT));
}

TEST_F(FloatFieldTest, ATextIsJudgedByItsFirst44Characters) {
  chooseFlt();
  std::string typed = "0." + std::string(42, '0');  // 44 characters, the value 0
  setText(IDC_FLT_EDIT, typed.c_str());
  ASSERT_TRUE(shows(0u, views::FLT));
  setText(IDC_FLT_EDIT, (typed + "9").c_str());  // 9e-43 would be a denormal, but the 45th character is not read
  EXPECT_TRUE(shows(0u, views::FLT));
  setText(IDC_FLT_EDIT, ("0." + std::string(41, '0') + "9").c_str());  // 9e-42 within 44: read
  EXPECT_NE(bits(), 0u);
  EXPECT_TRUE(shows(bits(), views::FLT));
}

TEST_F(FloatFieldTest, NumbersShowTheirTextAndZeroShowsZero) {
  const struct { uint32_t value; const char* text; } rows[] = {
      {0x00000000, "0"}, {0x3F800000, "1"}, {0x3DCCCCCD, "0.1000000014901161"}, {0x7F7FFFFF, "3.4028234663e+38"},
      {0x47C35000, "100000"},
  };
  for (const auto& row : rows) {
    setValue(row.value);
    EXPECT_EQ(text(IDC_FLT_EDIT), row.text);
    EXPECT_TRUE(readOnly(IDC_FLT_EDIT)) << "HEX is active";
  }
}

// ---- Special patterns ----

namespace {
struct SpecialRow {
  uint32_t from;     // a normal number; clearing or setting bit 23 makes it the special pattern
  uint32_t special;
  const char* word;
};

const SpecialRow SPECIAL_ROWS[] = {
    {0x80800000u, 0x80000000u, "Zero"},
    {0x00800001u, 0x00000001u, "Denormalized Number"},
    {0x80FFFFFFu, 0x807FFFFFu, "Denormalized Number"},
    {0x7F000001u, 0x7F800001u, "NaN"},
    {0x7F400000u, 0x7FC00000u, "NaN"},
    {0xFF7FFFFFu, 0xFFFFFFFFu, "NaN"},
    {0x7F000000u, 0x7F800000u, "+Infinity"},
    {0xFF000000u, 0xFF800000u, "-Infinity"},
};

void PrintTo(const SpecialRow& row, std::ostream* out) {
  char text[64];
  std::snprintf(text, sizeof text, "0x%08X from 0x%08X", static_cast<unsigned>(row.special), static_cast<unsigned>(row.from));
  *out << text << " (" << row.word << ")";
}

class SpecialPatternTest : public FloatFieldTest, public testing::WithParamInterface<std::tuple<SpecialRow, bool>> {};
}  // namespace

// With FLT active and writable, a bit click turns the number into the special pattern: the FLT
// edit shows the word and is locked, the nested FLT change handler (which rejects the word and
// reads DEC back) keeps the value, and every field agrees. Typing into the locked edit does nothing.
// The same when FLT is chosen while the value is already special. In both signed modes.
TEST_P(SpecialPatternTest, LocksTheFltEditEvenWhileFltIsActive) {
  const auto& [row, isSigned] = GetParam();
  if (isSigned) click(IDC_SIGNED);
  setValue(row.from);
  chooseFlt();
  ASSERT_FALSE(readOnly(IDC_FLT_EDIT));
  ASSERT_EQ(fltEditable, 1u);
  ASSERT_TRUE(shows(row.from));
  click(IDC_BIT0 + 23);
  EXPECT_EQ(bits(), row.special);
  EXPECT_EQ(text(IDC_FLT_EDIT), row.word);
  EXPECT_TRUE(readOnly(IDC_FLT_EDIT));
  EXPECT_EQ(fltEditable, 0u);
  EXPECT_TRUE(shows(row.special));
  // Locked: typing changes nothing.
  key(IDC_FLT_EDIT, '1');
  EXPECT_EQ(text(IDC_FLT_EDIT), row.word);
  EXPECT_TRUE(shows(row.special));
  // Back to the number: writable again.
  click(IDC_BIT0 + 23);
  EXPECT_TRUE(shows(row.from));
  EXPECT_FALSE(readOnly(IDC_FLT_EDIT));
  EXPECT_EQ(fltEditable, 1u);

  // Chosen while already special.
  click(IDC_HEX_RADIO);
  setValue(row.special);
  EXPECT_EQ(text(IDC_FLT_EDIT), row.word);
  EXPECT_EQ(fltEditable, 0u);
  chooseFlt();
  EXPECT_EQ(text(IDC_FLT_EDIT), row.word);
  EXPECT_TRUE(readOnly(IDC_FLT_EDIT));
  EXPECT_TRUE(shows(row.special));
  // A second click on the FLT radio re-formats it; still locked, still the same value.
  click(IDC_FLT_RADIO);
  EXPECT_TRUE(readOnly(IDC_FLT_EDIT));
  EXPECT_TRUE(shows(row.special));
}

INSTANTIATE_TEST_SUITE_P(EveryClass, SpecialPatternTest,
                         testing::Combine(testing::ValuesIn(SPECIAL_ROWS), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<SpecialRow, bool>>& param) {
                           char name[32];
                           std::snprintf(name, sizeof name, "x%08X_%s", static_cast<unsigned>(std::get<0>(param.param).special),
                                         std::get<1>(param.param) ? "signed" : "unsigned");
                           return std::string(name);
                         });

TEST_F(FloatFieldTest, ZeroShowsZeroAndStaysWritableWithFltActive) {
  chooseFlt();
  click(IDC_BIT0 + 31);  // 0x80000000: "Zero", locked
  ASSERT_TRUE(readOnly(IDC_FLT_EDIT));
  click(IDC_BIT0 + 31);  // 0: the number path
  EXPECT_EQ(text(IDC_FLT_EDIT), "0");
  EXPECT_FALSE(readOnly(IDC_FLT_EDIT));
  EXPECT_EQ(fltEditable, 1u);
  EXPECT_TRUE(shows(0u));
  EXPECT_TRUE(focusAtEnd(IDC_FLT_EDIT));
  key(IDC_FLT_EDIT, '2');
  EXPECT_EQ(text(IDC_FLT_EDIT), "02");
  EXPECT_TRUE(shows(0x40000000u, views::FLT));
  // A second click on the FLT radio with the value 0 shows "0", writable.
  setText(IDC_FLT_EDIT, "");
  click(IDC_FLT_RADIO);
  EXPECT_EQ(text(IDC_FLT_EDIT), "0");
  EXPECT_FALSE(readOnly(IDC_FLT_EDIT));
  EXPECT_TRUE(shows(0u));
}

// ---- The mended fault with FLT active: "Zero" falls back to the DEC field ----

namespace {
class FltNegativeZeroTest : public FloatFieldTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    FloatFieldTest::SetUp();
    if (HasFatalFailure()) return;
    if (GetParam()) click(IDC_SIGNED);
    ASSERT_EQ(checked(IDC_SIGNED), GetParam());
  }
  const char* decText() const { return GetParam() ? "-2147483648" : "2147483648"; }
};
}  // namespace

TEST_P(FltNegativeZeroTest, BitThirtyOneOnZeroKeeps80000000) {
  chooseFlt();
  click(IDC_BIT0 + 31);
  EXPECT_EQ(bits(), 0x80000000u);
  EXPECT_EQ(text(IDC_FLT_EDIT), "Zero");
  EXPECT_TRUE(readOnly(IDC_FLT_EDIT));
  EXPECT_EQ(text(IDC_DEC_EDIT), decText());
  EXPECT_TRUE(shows(0x80000000u));
}

TEST_P(FltNegativeZeroTest, NoChainChangesTheValue) {
  setValue(0x7FFFFFFF);
  chooseFlt();
  ASSERT_TRUE(shows(0x7FFFFFFFu));
  click(IDC_NOT);  // full refresh
  EXPECT_TRUE(shows(0x80000000u));
  EXPECT_EQ(text(IDC_DEC_EDIT), decText());
  click(IDC_SIGNED);  // the DEC formatter alone, both ways
  EXPECT_TRUE(shows(0x80000000u));
  click(IDC_SIGNED);
  EXPECT_TRUE(shows(0x80000000u));
  click(IDC_FLT_RADIO);  // a second click re-formats FLT: "Zero" again, read back through DEC
  EXPECT_TRUE(shows(0x80000000u));
  click(IDC_BIT0 + 31);
  click(IDC_BIT0 + 31);  // 0 and back through a bit click
  EXPECT_TRUE(shows(0x80000000u));
  click(IDC_NOT);
  EXPECT_TRUE(shows(0x7FFFFFFFu));
  click(IDC_CLEAR);
  EXPECT_TRUE(shows(0u));
  click(IDC_BIT0 + 31);
  EXPECT_TRUE(shows(0x80000000u));
  // Other operations that land on it.
  click(IDC_BIT0 + 31);
  click(IDC_BIT0);  // 1
  click(IDC_ROR);
  EXPECT_TRUE(shows(0x80000000u));
  click(IDC_BTREV);
  EXPECT_TRUE(shows(1u));
  click(IDC_BTREV);
  EXPECT_TRUE(shows(0x80000000u));
}

TEST_P(FltNegativeZeroTest, TypingMinusZero) {
  chooseFlt();
  key(IDC_FLT_EDIT, '-');  // rejected: the value stays 0 (from DEC)
  EXPECT_TRUE(shows(0u, views::FLT));
  key(IDC_FLT_EDIT, '0');  // "-0" is 0x80000000
  EXPECT_EQ(text(IDC_FLT_EDIT), "-0");
  EXPECT_TRUE(shows(0x80000000u, views::FLT));
  click(IDC_FLT_RADIO);  // re-format: "Zero", locked, same value
  EXPECT_TRUE(shows(0x80000000u));
  EXPECT_TRUE(readOnly(IDC_FLT_EDIT));
}

INSTANTIATE_TEST_SUITE_P(BothModes, FltNegativeZeroTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) { return std::string(param.param ? "Signed" : "Unsigned"); });

// ---- Label colours ----

TEST_F(FloatFieldTest, ChoosingFltColoursTheSignAndExponentLabels) {
  for (int bit = 0; bit < 32; ++bit) ASSERT_EQ(labelProperty(bit), 0u) << "bit " << bit << " coloured at start";
  chooseFlt();
  EXPECT_EQ(labelProperty(31), RED);
  for (int bit = 30; bit >= 23; --bit) EXPECT_EQ(labelProperty(bit), BLUE) << "bit " << bit;
  for (int bit = 22; bit >= 0; --bit) EXPECT_EQ(labelProperty(bit), 0u) << "bit " << bit;
  click(IDC_FLT_RADIO);  // a second click changes nothing
  EXPECT_EQ(labelProperty(31), RED);
  EXPECT_EQ(labelProperty(23), BLUE);
  for (int other : {IDC_HEX_RADIO, IDC_DEC_RADIO, IDC_TXT_RADIO, IDC_BIN_RADIO, IDC_RDX_RADIO}) {
    chooseFlt();
    EXPECT_EQ(labelProperty(31), RED);
    click(other);
    for (int bit = 0; bit < 32; ++bit) EXPECT_EQ(labelProperty(bit), 0u) << "bit " << bit << " after radio " << other;
  }
}

// The brush a static or read-only control is painted with: a solid brush in the button face's
// colour, the same one for every control and every message (made once, not one per paint). Its
// colour is read from the brush itself; the platform's button face and window colours differ here,
// so a brush of the window's colour would show.
namespace {
testing::AssertionResult isTheButtonFaceBrush(HBRUSH brush) {
  LOGBRUSH drawn{};
  if (brush == nullptr || GetObjectA(brush, sizeof drawn, &drawn) != sizeof drawn)
    return testing::AssertionFailure() << "no brush";
  if (drawn.lbStyle != BS_SOLID) return testing::AssertionFailure() << "brush style " << drawn.lbStyle;
  if (drawn.lbColor != GetSysColor(COLOR_BTNFACE)) {
    char colours[64];
    std::snprintf(colours, sizeof colours, "brush colour %06lX, button face %06lX", static_cast<unsigned long>(drawn.lbColor),
                  static_cast<unsigned long>(GetSysColor(COLOR_BTNFACE)));
    return testing::AssertionFailure() << colours;
  }
  return testing::AssertionSuccess();
}
}  // namespace

TEST_F(FloatFieldTest, CtlColorStaticUsesTheLabelColour) {
  ASSERT_NE(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW)) << "this check needs the two colours to differ";
  HDC memory = CreateCompatibleDC(nullptr);
  ASSERT_NE(memory, nullptr);
  HBRUSH firstBrush = nullptr;
  auto colourFor = [&](int id) {
    SetTextColor(memory, RGB(1, 2, 3));  // so that the handler's own choice shows
    SetBkMode(memory, OPAQUE);
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageA(dialog(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(memory), reinterpret_cast<LPARAM>(item(id))));
    EXPECT_TRUE(isTheButtonFaceBrush(brush)) << "control " << id;
    if (firstBrush == nullptr) firstBrush = brush;
    EXPECT_EQ(brush, firstBrush) << "control " << id << ": one brush for every control";
    EXPECT_EQ(GetBkMode(memory), TRANSPARENT) << "control " << id;
    EXPECT_EQ(GetBkColor(memory), GetSysColor(COLOR_WINDOW)) << "control " << id;
    return GetTextColor(memory);
  };
  const COLORREF plain = GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_EQ(colourFor(IDC_BITLABEL0 + 31), plain);
  chooseFlt();
  EXPECT_EQ(colourFor(IDC_BITLABEL0 + 31), RED);
  for (int bit = 30; bit >= 23; --bit) EXPECT_EQ(colourFor(IDC_BITLABEL0 + bit), BLUE) << "bit " << bit;
  EXPECT_EQ(colourFor(IDC_BITLABEL0 + 22), plain);
  EXPECT_EQ(colourFor(IDC_BITLABEL0), plain);
  EXPECT_EQ(colourFor(IDC_DEC_EDIT), plain);  // a read-only edit takes the same path
  click(IDC_HEX_RADIO);
  EXPECT_EQ(colourFor(IDC_BITLABEL0 + 31), plain);
  EXPECT_EQ(colourFor(IDC_BITLABEL0 + 23), plain);
  DeleteDC(memory);
}
