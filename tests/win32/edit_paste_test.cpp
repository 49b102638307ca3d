// Pasting into the filtered edits: what each edit makes of the clipboard text for WM_PASTE, Ctrl+V
// and the middle mouse button, that read-only edits take nothing, that the focus moves only for
// HEX, and that the clipboard is left as it was.
#include <string>
#include "tests/win32/edit_input_fixture.h"

namespace {
constexpr PasteWay ALL_WAYS[] = {PasteWay::Message, PasteWay::CtrlV, PasteWay::MiddleButton};
constexpr PasteWay TYPED_WAYS[] = {PasteWay::Message, PasteWay::CtrlV};

struct PasteCase {
  std::string clip;
  std::string expected;
};

// HEX: the last run of up to eight hexadecimal digits, without leading zeros, whichever way.
TEST_F(EditInputTest, HexPasteTakesTheLastHexDigits) {
  const PasteCase cases[] = {
      {"0x1A2B", "1A2B"}, {"DEADBEEF12", "ADBEEF12"}, {"0000", "0"}, {"x12", "12"},
      {"value: 1F;", "1F"}, {"xyz!", ""},              {"0xdead", "DEAD"}, {"12 34", "34"},
  };
  activate(FieldKind::Hex);
  for (PasteWay way : ALL_WAYS)
    for (const PasteCase& c : cases) {
      SCOPED_TRACE(std::string(nameOf(way)) + " \"" + c.clip + "\"");
      startWith(IDC_HEX_EDIT, "77");
      SetFocus(item(IDC_CLEAR));
      pasteText(IDC_HEX_EDIT, way, c.clip);
      EXPECT_EQ(text(IDC_HEX_EDIT), c.expected);
      EXPECT_EQ(bits(), std::stoul("0" + c.expected, nullptr, 16));
      EXPECT_EQ(GetFocus(), item(IDC_HEX_EDIT)) << "a HEX paste takes the focus";
    }
}

// DEC and RDX, WM_PASTE and Ctrl+V: the clipboard text offered character by character as if typed.
struct TypedPasteCase {
  FieldKind field;
  std::string start;
  DWORD selStart, selEnd;
  std::string clip;
  std::string expected;
};

TEST_F(EditInputTest, TypedPasteInsertsWhatTypingWould) {
  const std::string ones22(22, '1');
  const TypedPasteCase cases[] = {
      {FieldKind::Dec, "", 0, 0, "-12a3", "-123"},
      {FieldKind::Dec, "", 0, 0, "5-", "5"},               // a minus after the start is refused
      {FieldKind::Dec, "", 0, 0, "--5", "-5"},             // and so is a second one
      {FieldKind::Dec, "", 0, 0, "1\r\n2\t3", "123"},      // control characters are dropped
      {FieldKind::Dec, "5", 0, 0, "-", "-5"},
      {FieldKind::Dec, "1234", 1, 3, "7", "174"},          // the selection is replaced
      {FieldKind::Dec, "12345678", 8, 8, "999", "1234567899"},  // the typing limit of 10
      {FieldKind::Dec, "12", 2, 2, "x", "12"},
      {FieldKind::Rdx, "", 0, 0, "-1231", "-121"},         // radix 3
      {FieldKind::Rdx, "1", 1, 1, "2x9-2", "122"},
      {FieldKind::Rdx, ones22, 22, 22, "2222", ones22 + "2"},  // the typing limit of 23
  };
  for (PasteWay way : TYPED_WAYS)
    for (const TypedPasteCase& c : cases) {
      const FieldControls& field = controlsOf(c.field);
      SCOPED_TRACE(std::string(field.name) + " " + nameOf(way) + " \"" + c.clip + "\" into \"" + c.start + "\"");
      activate(c.field);
      startWith(field.edit, c.start.c_str(), c.selStart, c.selEnd);
      SetFocus(item(IDC_CLEAR));
      pasteText(field.edit, way, c.clip);
      EXPECT_EQ(text(field.edit), c.expected);
      EXPECT_EQ(GetFocus(), item(IDC_CLEAR)) << "the focus does not move";
    }
}

TEST_F(EditInputTest, TypedPasteIntoRdxFollowsTheRadix) {
  activate(FieldKind::Rdx);
  setText(IDC_RADIX_EDIT, "9");
  startWith(IDC_RDX_EDIT, "");
  pasteText(IDC_RDX_EDIT, PasteWay::Message, "889");
  EXPECT_EQ(text(IDC_RDX_EDIT), "88");
}

// DEC and RDX, middle button: the leading number of the clipboard text replaces the whole text.
TEST_F(EditInputTest, MiddleButtonPasteTakesTheLeadingNumber) {
  const struct {
    FieldKind field;
    std::string clip;
    std::string expected;
  } cases[] = {
      {FieldKind::Dec, "-0042x", "-0042"},
      {FieldKind::Dec, "0042", "42"},
      {FieldKind::Dec, " 5", ""},
      {FieldKind::Dec, "000", "0"},
      {FieldKind::Dec, "12345678901", "1234567890"},    // at most 10 digits
      {FieldKind::Dec, "-12345678901", "-1234567890"},  // one more than typing allows
      {FieldKind::Rdx, "-0012x", "-0012"},              // radix 3
      {FieldKind::Rdx, "0012", "12"},
      {FieldKind::Rdx, " 1", ""},
      {FieldKind::Rdx, "1203", "120"},
      {FieldKind::Rdx, std::string(30, '1'), std::string(23, '1')},
      {FieldKind::Rdx, "-222222222222222222222222222222", "-22222222222222222222222"},
  };
  for (const auto& c : cases) {
    const FieldControls& field = controlsOf(c.field);
    SCOPED_TRACE(std::string(field.name) + " \"" + c.clip + "\"");
    activate(c.field);
    startWith(field.edit, "11");
    SetFocus(item(IDC_CLEAR));
    pasteText(field.edit, PasteWay::MiddleButton, c.clip);
    EXPECT_EQ(text(field.edit), c.expected);
    EXPECT_EQ(GetFocus(), item(IDC_CLEAR)) << "the focus does not move";
  }
}

// BIN, whichever way: the leading run of 0, 1 and spaces, at most 46 characters, zeros kept.
TEST_F(EditInputTest, BinPasteTakesTheLeadingBinaryRun) {
  const PasteCase cases[] = {
      {"1010 1111 2", "1010 1111 "},
      {"2", ""},
      {" 0011", " 0011"},
      {std::string(50, '1'), std::string(46, '1')},
  };
  activate(FieldKind::Bin);
  for (PasteWay way : ALL_WAYS)
    for (const PasteCase& c : cases) {
      SCOPED_TRACE(std::string(nameOf(way)) + " \"" + c.clip + "\"");
      startWith(IDC_BIN_EDIT, "1");
      SetFocus(item(IDC_CLEAR));
      pasteText(IDC_BIN_EDIT, way, c.clip);
      EXPECT_EQ(text(IDC_BIN_EDIT), c.expected);
      EXPECT_EQ(GetFocus(), item(IDC_CLEAR)) << "the focus does not move";
    }
}

// TXT active and writable, whichever way: the first four characters become the text and the value.
TEST_F(EditInputTest, TxtPasteTakesFourCharactersAsTheValue) {
  for (PasteWay way : ALL_WAYS) {
    SCOPED_TRACE(nameOf(way));
    activate(FieldKind::Txt, 0);
    ASSERT_FALSE(readOnly(IDC_TXT_EDIT));
    pasteText(IDC_TXT_EDIT, way, "Hello");
    EXPECT_EQ(text(IDC_TXT_EDIT), "Hell");
    EXPECT_EQ(bits(), 0x48656C6Cu);
    EXPECT_EQ(text(IDC_HEX_EDIT), "48656C6C");
    EXPECT_EQ(GetFocus(), item(IDC_TXT_EDIT));
    EXPECT_EQ(selectionOf(item(IDC_TXT_EDIT)), (Selection{4, 4}));
  }
}

// With FLT active every filtered edit is read-only; TXT is locked also while TXT is active and the
// value has a zero byte inside its text. No paste changes a locked edit or the value.
TEST_F(EditInputTest, PastesIntoReadOnlyEditsDoNothing) {
  const struct {
    FieldKind active;
    uint32_t value;
    FieldKind target;
  } cases[] = {
      {FieldKind::Flt, 0x41424344, FieldKind::Hex}, {FieldKind::Flt, 0x41424344, FieldKind::Dec},
      {FieldKind::Flt, 0x41424344, FieldKind::Rdx}, {FieldKind::Flt, 0x41424344, FieldKind::Bin},
      {FieldKind::Flt, 0x41424344, FieldKind::Txt}, {FieldKind::Txt, 0x41004200, FieldKind::Txt},
      {FieldKind::Dec, 0x41424344, FieldKind::Hex},
  };
  for (PasteWay way : ALL_WAYS)
    for (const auto& c : cases) {
      const FieldControls& target = controlsOf(c.target);
      SCOPED_TRACE(std::string(target.name) + " " + nameOf(way) + ", " + controlsOf(c.active).name + " active");
      activate(c.active, c.value);
      ASSERT_TRUE(readOnly(target.edit));
      const std::string before = text(target.edit);
      pasteText(target.edit, way, "1010");
      EXPECT_EQ(text(target.edit), before);
      EXPECT_EQ(bits(), c.value);
    }
}

TEST_F(EditInputTest, TxtTakesNoPasteWhileAnotherFieldIsActive) {
  for (PasteWay way : ALL_WAYS) {
    SCOPED_TRACE(nameOf(way));
    activate(FieldKind::Hex, 0);
    SendMessageA(item(IDC_TXT_EDIT), EM_SETREADONLY, FALSE, 0);  // even an edit that would take it
    pasteText(IDC_TXT_EDIT, way, "Hello");
    EXPECT_EQ(text(IDC_TXT_EDIT), "");
    EXPECT_EQ(bits(), 0u);
  }
}
}  // namespace
