// A refresh that leaves the value as it was must still rewrite every text that differs from what
// its formatter makes of the value: a field's own typed text (leading zeros, a trailing zero, a
// trailing space) stays as typed until that field is re-rendered, also after the user has moved to
// another field. The program leaves an edit alone only when it already shows exactly the new text,
// with the caret at the start; these cases would catch one that skipped a write on the strength of
// the value alone, or of what it once wrote.
#include <string>
#include "tests/win32/field_controls.h"
#include "tests/win32/value_views.h"

namespace {
enum class Refresh { MemoRecall, Bswap, Reclick };

const char* nameOf(Refresh refresh) {
  switch (refresh) {
    case Refresh::MemoRecall: return "memo recall";
    case Refresh::Bswap: return "BSWAP";
    case Refresh::Reclick: return "a click on the active field's radio";
  }
  return "?";
}

class RerenderTest : public FieldTest {
 protected:
  // The value set through HEX and kept in the memo, then the field made active.
  void start(FieldKind kind, uint32_t value) const {
    setValue(value);
    click(IDC_MEMO_STORE);
    if (kind != FieldKind::Hex) click(controlsOf(kind).radio);
  }
  // Characters typed at the start or at the end of the field's text.
  void typeAt(int edit, bool atStart, const char* chars) const {
    if (atStart) SendMessageA(item(edit), EM_SETSEL, 0, 0);
    else caretToEnd(edit);
    type(edit, chars);
  }
  void refresh(Refresh how, FieldKind active) const {
    switch (how) {
      case Refresh::MemoRecall: click(IDC_MEMO_RECALL); break;
      case Refresh::Bswap: click(IDC_BSWAP); break;
      case Refresh::Reclick: click(controlsOf(active).radio); break;
    }
  }
};

TEST_F(RerenderTest, TypedTextThatKeepsTheValueIsRewrittenByTheNextRefresh) {
  const struct {
    FieldKind typedIn;
    uint32_t value;
    bool atStart;
    const char* typed;
    const char* typedText;  // what the field shows after typing; the value is unchanged
    FieldKind activeAtRefresh;
    Refresh refresh;
    const char* rendered;  // what the refresh makes of it
  } cases[] = {
      {FieldKind::Hex, 0x0F00000F, true, "0", "0F00000F", FieldKind::Hex, Refresh::Bswap, "F00000F"},
      {FieldKind::Hex, 0x0F00000F, true, "0", "0F00000F", FieldKind::Dec, Refresh::Bswap, "F00000F"},
      {FieldKind::Hex, 0xABC, true, "00", "00ABC", FieldKind::Bin, Refresh::MemoRecall, "ABC"},
      {FieldKind::Flt, 0x3FC00000, false, "0", "1.50", FieldKind::Flt, Refresh::MemoRecall, "1.5"},
      {FieldKind::Flt, 0x3FC00000, false, "0", "1.50", FieldKind::Flt, Refresh::Reclick, "1.5"},
      {FieldKind::Flt, 0x3FC00000, false, "0", "1.50", FieldKind::Hex, Refresh::MemoRecall, "1.5"},
      {FieldKind::Dec, 255, true, "00", "00255", FieldKind::Dec, Refresh::MemoRecall, "255"},
      {FieldKind::Dec, 255, true, "00", "00255", FieldKind::Rdx, Refresh::MemoRecall, "255"},
      {FieldKind::Bin, 0xFF, false, " ", "00000000 00000000 00000000 11111111 ", FieldKind::Bin, Refresh::MemoRecall,
       "00000000 00000000 00000000 11111111"},
      {FieldKind::Bin, 0xFF, false, " ", "00000000 00000000 00000000 11111111 ", FieldKind::Hex, Refresh::MemoRecall,
       "00000000 00000000 00000000 11111111"},
      {FieldKind::Rdx, 255, true, "0", "0100110", FieldKind::Rdx, Refresh::MemoRecall, "100110"},
      {FieldKind::Rdx, 255, true, "0", "0100110", FieldKind::Txt, Refresh::MemoRecall, "100110"},
  };
  if (!checked(IDC_SPLIT_BINARY)) click(IDC_SPLIT_BINARY);
  for (const auto& c : cases) {
    const int edit = controlsOf(c.typedIn).edit;
    SCOPED_TRACE(std::string(controlsOf(c.typedIn).name) + " typed " + c.typedText + ", then " +
                 controlsOf(c.activeAtRefresh).name + " active and " + nameOf(c.refresh));
    click(IDC_HEX_RADIO);
    start(c.typedIn, c.value);
    typeAt(edit, c.atStart, c.typed);
    ASSERT_EQ(text(edit), c.typedText);
    ASSERT_EQ(bits(), c.value);
    if (c.activeAtRefresh != c.typedIn) {
      click(controlsOf(c.activeAtRefresh).radio);
      ASSERT_EQ(text(edit), c.typedText) << "switching fields does not touch the one left";
    }
    refresh(c.refresh, c.activeAtRefresh);
    EXPECT_EQ(text(edit), c.rendered);
    EXPECT_EQ(bits(), c.value);
    const int activeEdit = controlsOf(c.activeAtRefresh).edit;
    if (c.activeAtRefresh != FieldKind::Rdx) {
      EXPECT_TRUE(focusAtEnd(activeEdit));
    }
  }
}

// A refresh used to set every text, which leaves an edit with the caret at its start and nothing
// selected; an edit whose text does not change is left in that same state, whatever the user had
// selected in it.
TEST_F(RerenderTest, ARefreshEmptiesTheSelectionOfAnEditWhoseTextStays) {
  setValue(0x12345678);
  click(IDC_MEMO_STORE);
  for (int edit : {IDC_DEC_EDIT, IDC_BIN_EDIT, IDC_RDX_EDIT, IDC_FLT_EDIT, IDC_TXT_EDIT}) {
    SendMessageA(item(edit), EM_SETSEL, 1, 3);
    ASSERT_EQ(selectionOf(item(edit)), (Selection{1, 3}));
  }
  click(IDC_MEMO_RECALL);
  for (int edit : {IDC_DEC_EDIT, IDC_BIN_EDIT, IDC_RDX_EDIT, IDC_FLT_EDIT, IDC_TXT_EDIT})
    EXPECT_EQ(selectionOf(item(edit)), (Selection{0, 0})) << "edit " << edit;
  EXPECT_TRUE(shows(0x12345678));
  EXPECT_TRUE(focusAtEnd(IDC_HEX_EDIT));
}

// Read-only states and the values they follow are unchanged by the skipped writes: TXT stays locked
// while a value with inner zero bytes stands, and unlocks when TXT is active and the value can be
// typed again.
TEST_F(RerenderTest, ReadOnlyStatesFollowTheValueThroughRepeatedRefreshes) {
  setValue(0x41004200);
  click(IDC_MEMO_STORE);
  click(IDC_TXT_RADIO);
  EXPECT_TRUE(readOnly(IDC_TXT_EDIT));
  click(IDC_MEMO_RECALL);
  EXPECT_TRUE(readOnly(IDC_TXT_EDIT));
  click(IDC_BSWAP);  // 0x00420041: "B", space, "A"... still an inner zero byte
  EXPECT_TRUE(readOnly(IDC_TXT_EDIT));
  click(IDC_BIT0 + 16);  // 0x00430041
  click(IDC_BIT0 + 8);   // 0x00430141
  EXPECT_EQ(bits(), 0x00430141u);
  EXPECT_FALSE(readOnly(IDC_TXT_EDIT));
  click(IDC_BIT0 + 8);  // 0x00430041 again: inner zero byte
  EXPECT_TRUE(readOnly(IDC_TXT_EDIT));
  EXPECT_TRUE(shows(0x00430041));
}
}  // namespace
