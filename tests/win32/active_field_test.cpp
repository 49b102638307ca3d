// Switching the active field with the radio buttons: which edits take input afterwards, which texts
// are cleared or re-rendered, where the focus and the caret go, and that no switch changes the value.
#include <array>
#include <string>
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/field_controls.h"
#include "tests/win32/value_views.h"

namespace {
using Texts = std::array<std::string, 6>;  // indexed by FieldKind

size_t indexOf(FieldKind kind) { return static_cast<size_t>(kind); }

class ActiveFieldTest : public DialogTest {
 protected:
  Texts texts() const {
    Texts all;
    for (const FieldControls& field : FIELD_CONTROLS) all[indexOf(field.kind)] = text(field.edit);
    return all;
  }

  // HEX made active and the value typed into it.
  void setValueWithHexActive(uint32_t value) const {
    click(IDC_HEX_RADIO);
    setValue(value);
  }

  // The value's text in the field, written from the field's rules (value_views.h).
  std::string viewOf(const FieldControls& field, uint32_t value) const {
    return views::fieldText(dialog(), field.edit, value);
  }

  void expectFocusAtEndOf(int editId) const {
    EXPECT_EQ(GetFocus(), item(editId)) << "focus";
    EXPECT_EQ(selectionOf(item(editId)), caretAtEndOf(item(editId))) << "caret at the end, nothing selected";
  }
};

// The values each switch is tried on, and whether the TXT and FLT edits can take input at that value:
// TXT only when no zero byte follows the first shown byte, FLT only when it shows a number.
struct SwitchValue {
  uint32_t value;
  bool txtWritable;
  bool fltWritable;
};

void PrintTo(const SwitchValue& at, std::ostream* out) {
  char text[16];
  wsprintfA(text, "0x%08X", at.value);
  *out << text;
}

class FieldSwitchTest : public ActiveFieldTest, public testing::WithParamInterface<SwitchValue> {};

// What the edit of the newly active field shows after the switch: the value's text, but HEX, DEC
// and FLT stand empty at 0, ready for typing, and RDX keeps whatever it showed.
std::string expectedTextAfterSwitch(FieldKind to, uint32_t value, const std::string& view, const Texts& before) {
  switch (to) {
    case FieldKind::Hex:
    case FieldKind::Dec:
    case FieldKind::Flt: return value == 0 ? "" : view;
    case FieldKind::Txt:
    case FieldKind::Bin: return view;
    case FieldKind::Rdx: return before[indexOf(to)];
  }
  return "?";
}

bool expectedWritable(FieldKind to, FieldKind edit, const SwitchValue& at) {
  if (edit != to) return false;
  if (to == FieldKind::Txt) return at.txtWritable;
  if (to == FieldKind::Flt) return at.fltWritable;
  return true;
}

TEST_P(FieldSwitchTest, EverySwitchSetsWritabilityTextsAndFocusButNotTheValue) {
  const SwitchValue at = GetParam();
  for (const FieldControls& from : FIELD_CONTROLS) {
    for (const FieldControls& to : FIELD_CONTROLS) {
      if (from.kind == to.kind) continue;
      SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
      setValueWithHexActive(at.value);
      if (from.kind != FieldKind::Hex) click(from.radio);
      const Texts before = texts();

      click(to.radio);

      // Every EN_CHANGE of the switch came before the new field became active: none was input.
      EXPECT_EQ(bits(), at.value) << "a switch never changes the value";
      for (const FieldControls& field : FIELD_CONTROLS) {
        const std::string expected = field.kind == to.kind
                                         ? expectedTextAfterSwitch(to.kind, at.value, viewOf(to, at.value), before)
                                         : before[indexOf(field.kind)];
        EXPECT_EQ(text(field.edit), expected) << field.name << " text";
        EXPECT_EQ(!readOnly(field.edit), expectedWritable(to.kind, field.kind, at)) << field.name << " writable";
      }
      expectFocusAtEndOf(to.edit);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Values, FieldSwitchTest,
                         testing::Values(SwitchValue{0x00000000, true, true},     // every edit starts empty
                                         SwitchValue{0x41424344, true, true},     // "ABCD", a normal float
                                         SwitchValue{0x3F800000, false, true},    // 1.0
                                         SwitchValue{0x80000000, false, false},   // negative zero
                                         SwitchValue{0x00000001, true, false},    // denormalised
                                         SwitchValue{0x7FC00000, false, false},   // NaN
                                         SwitchValue{0x7F800000, false, false}),  // +Infinity
                         [](const testing::TestParamInfo<SwitchValue>& param) {
                           char name[16];
                           wsprintfA(name, "x%08X", param.param.value);
                           return std::string(name);
                         });

TEST_F(ActiveFieldTest, FltShowsSpecialWordsReadOnlyAndNumbersWritable) {
  const struct {
    uint32_t value;
    const char* word;  // nullptr: a number
  } cases[] = {
      {0x80000000, "Zero"},      {0x00000001, "Denormalized Number"}, {0x7FC00000, "NaN"},
      {0x7F800000, "+Infinity"}, {0xFF800000, "-Infinity"},           {0x3F800000, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    setValueWithHexActive(c.value);
    click(IDC_FLT_RADIO);
    if (c.word) {
      EXPECT_EQ(text(IDC_FLT_EDIT), c.word);
      EXPECT_TRUE(readOnly(IDC_FLT_EDIT));
    } else {
      EXPECT_FALSE(readOnly(IDC_FLT_EDIT));
    }
    EXPECT_EQ(bits(), c.value);
  }
}

// A click on the radio of the field that is already active rewrites HEX, DEC, BIN and FLT as their
// formatter renders the value, with the caret at the end.
TEST_F(ActiveFieldTest, ReclickNormalisesTheTypedText) {
  const struct {
    FieldKind kind;
    const char* typed;
    uint32_t value;
  } cases[] = {
      {FieldKind::Hex, "00FF", 0x000000FF},
      {FieldKind::Dec, "0042", 42},
      {FieldKind::Bin, "101", 5},
      {FieldKind::Flt, "1.50", 0x3FC00000},
  };
  for (const auto& c : cases) {
    const FieldControls& field = controlsOf(c.kind);
    SCOPED_TRACE(field.name);
    setValueWithHexActive(c.value);
    const std::string normalised = viewOf(field, c.value);
    ASSERT_NE(normalised, c.typed) << "the typed text must differ from the rendered one";
    if (c.kind != FieldKind::Hex) click(field.radio);
    setText(field.edit, "");
    type(field.edit, c.typed);
    ASSERT_EQ(text(field.edit), c.typed);
    ASSERT_EQ(bits(), c.value);
    selectRange(item(field.edit), 0, 0);

    click(field.radio);

    EXPECT_EQ(text(field.edit), normalised);
    EXPECT_EQ(bits(), c.value);
    EXPECT_FALSE(readOnly(field.edit));
    expectFocusAtEndOf(field.edit);
  }
}

// TXT and RDX are not re-rendered by a click on their radio while they are active: the text (for
// RDX one that differs from the rendering) and the caret inside it stay as they are.
TEST_F(ActiveFieldTest, ReclickOfTxtOrRdxChangesNothing) {
  const struct {
    FieldKind kind;
    uint32_t value;
    const char* text;  // set without changing the value: "AB" is 0x4142, 0012 is 5 in radix 3
  } cases[] = {
      {FieldKind::Txt, 0x00004142, "AB"},
      {FieldKind::Rdx, 5, "0012"},
  };
  for (const auto& c : cases) {
    const FieldControls& field = controlsOf(c.kind);
    SCOPED_TRACE(field.name);
    setValueWithHexActive(c.value);
    click(field.radio);
    setText(field.edit, c.text);
    ASSERT_EQ(bits(), c.value);
    selectRange(item(field.edit), 1, 1);
    const Texts before = texts();

    click(field.radio);

    EXPECT_EQ(texts(), before);
    EXPECT_EQ(selectionOf(item(field.edit)), (Selection{1, 1}));
    EXPECT_EQ(bits(), c.value);
    EXPECT_FALSE(readOnly(field.edit));
  }
}

// TXT active: a value with a zero byte inside its text locks the TXT edit, and a value that is text
// again unlocks it, without a new click on the radio.
TEST_F(ActiveFieldTest, TxtLocksAndUnlocksAsBswapMovesTheZeroBytes) {
  setValueWithHexActive(0x00004142);
  click(IDC_TXT_RADIO);
  ASSERT_EQ(text(IDC_TXT_EDIT), "AB");
  ASSERT_FALSE(readOnly(IDC_TXT_EDIT));

  click(IDC_BSWAP);
  EXPECT_EQ(bits(), 0x42410000u);
  EXPECT_EQ(text(IDC_TXT_EDIT), "BA  ");
  for (const FieldControls& field : FIELD_CONTROLS) EXPECT_TRUE(readOnly(field.edit)) << field.name;
  type(IDC_TXT_EDIT, "C");
  EXPECT_EQ(bits(), 0x42410000u) << "typing into the locked TXT edit";
  EXPECT_EQ(text(IDC_TXT_EDIT), "BA  ");

  click(IDC_BSWAP);
  EXPECT_EQ(bits(), 0x00004142u);
  EXPECT_EQ(text(IDC_TXT_EDIT), "AB");
  for (const FieldControls& field : FIELD_CONTROLS) {
    EXPECT_EQ(readOnly(field.edit), field.kind != FieldKind::Txt) << field.name;
  }
}
}  // namespace
