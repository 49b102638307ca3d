// Typing into the filtered edits: which characters each of HEX, DEC, RDX and BIN lets through, the
// minus rule, the editing keys, TXT typing, and the focus arriving by Tab without selecting the text.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>
#include "tests/win32/edit_input_fixture.h"

namespace {
constexpr FieldKind FILTERED[] = {FieldKind::Hex, FieldKind::Dec, FieldKind::Rdx, FieldKind::Bin};

// A class of characters and, for each filtered edit, the members it lets through (radix 3 for RDX).
struct CharClass {
  const char* name;
  std::string chars;
  std::string passHex, passDec, passRdx, passBin;

  const std::string& passing(FieldKind kind) const {
    switch (kind) {
      case FieldKind::Hex: return passHex;
      case FieldKind::Dec: return passDec;
      case FieldKind::Rdx: return passRdx;
      default: return passBin;
    }
  }
};

const CharClass CHAR_CLASSES[] = {
    {"digits", "0123456789", "0123456789", "0123456789", "012", "01"},
    {"hexadecimal letters", "abcdefABCDEF", "abcdefABCDEF", "", "", ""},
    {"other letters", "gGxXzZ", "", "", "", ""},
    {"space", " ", "", "", "", " "},
    {"punctuation", "+.,/:;=_~!@#$%^&*()[]{}\"'`<>?\\|", "", "", "", ""},
    // Superscript one and two and the fraction one quarter look like digits in some code pages.
    {"bytes from 0x80", "\x80\xA0\xB2\xB9\xBC\xE9\xFF", "", "", "", ""},
};

TEST_F(EditInputTest, EachFilteredEditTakesOnlyItsCharacters) {
  ASSERT_EQ(text(IDC_RADIX_EDIT), "3");
  for (FieldKind kind : FILTERED) {
    const FieldControls& field = controlsOf(kind);
    activate(kind);
    for (const CharClass& charClass : CHAR_CLASSES) {
      for (char c : charClass.chars) {
        SCOPED_TRACE(testing::Message() << field.name << ", " << charClass.name << ", character 0x" << std::hex
                                        << static_cast<unsigned>(static_cast<unsigned char>(c)));
        startWith(field.edit, "1");
        typeChar(field.edit, c);
        const bool passes = charClass.passing(kind).find(c) != std::string::npos;
        // The HEX edit shows letters in upper case.
        const char shown = kind == FieldKind::Hex ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        EXPECT_EQ(text(field.edit), passes ? std::string("1") + shown : "1");
      }
    }
  }
}

TEST_F(EditInputTest, RdxDigitsFollowTheRadix) {
  activate(FieldKind::Rdx);
  const struct {
    const char* radix;
    char digit;
    bool passes;
  } cases[] = {{"3", '2', true}, {"3", '3', false}, {"9", '8', true}, {"9", '9', false}, {"5", '4', true}, {"5", '5', false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "radix " << c.radix << ", digit " << c.digit);
    setText(IDC_RADIX_EDIT, c.radix);
    startWith(IDC_RDX_EDIT, "1");
    typeChar(IDC_RDX_EDIT, c.digit);
    EXPECT_EQ(text(IDC_RDX_EDIT), c.passes ? std::string("1") + c.digit : "1");
  }
}

// Backspace, Ctrl+C and Ctrl+X reach the standard edit handling; Ctrl+Z does not. (Ctrl+A passes as
// well, but Wine's edit control does nothing with it as a character: ControlCharactersThatReach...
// below looks at what reaches the standard procedure instead.)
TEST_F(EditInputTest, EditingKeysPassAndCtrlZIsSwallowed) {
  for (FieldKind kind : FILTERED) {
    const FieldControls& field = controlsOf(kind);
    SCOPED_TRACE(field.name);
    activate(kind);

    startWith(field.edit, "10");
    typeChar(field.edit, BACKSPACE_CHAR);
    EXPECT_EQ(text(field.edit), "1") << "Backspace";

    startWith(field.edit, "10", 0, 2);
    putClipboardText("stale");
    typeChar(field.edit, CTRL_C_CHAR);
    EXPECT_EQ(clipboardText(), "10") << "Ctrl+C";
    EXPECT_EQ(text(field.edit), "10");

    startWith(field.edit, "10", 0, 2);
    putClipboardText("stale");
    typeChar(field.edit, CTRL_X_CHAR);
    EXPECT_EQ(clipboardText(), "10") << "Ctrl+X";
    EXPECT_EQ(text(field.edit), "");

    startWith(field.edit, "1");
    typeChar(field.edit, '0');  // a typed change the edit could undo
    typeChar(field.edit, CTRL_Z_CHAR);
    EXPECT_EQ(text(field.edit), "10") << "Ctrl+Z";
  }
}

// What a filter hands on: every message it does not consume goes to the edit's standard procedure,
// kept in the edit's user data. A recorder put there in its stead sees each character that the
// filter lets through, also one the standard edit then does nothing with (Wine's edit ignores
// Ctrl+A as a character, so its text cannot show that Ctrl+A passed).
class StandardProcedureRecorder {
 public:
  explicit StandardProcedureRecorder(HWND edit)
      : edit_(edit), standard_(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(edit, GWLP_USERDATA))) {
    current_ = this;
    SetWindowLongPtrA(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&record));
  }
  ~StandardProcedureRecorder() {
    SetWindowLongPtrA(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(standard_));
    current_ = nullptr;
  }
  StandardProcedureRecorder(const StandardProcedureRecorder&) = delete;
  StandardProcedureRecorder& operator=(const StandardProcedureRecorder&) = delete;

  bool stands() const { return standard_ != nullptr; }
  // Whether a WM_CHAR with this character reached the standard procedure since the last ask.
  bool received(char c) {
    const bool got = std::find(chars_.begin(), chars_.end(), static_cast<WPARAM>(static_cast<unsigned char>(c))) != chars_.end();
    chars_.clear();
    return got;
  }

 private:
  static LRESULT CALLBACK record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) current_->chars_.push_back(wParam);
    return CallWindowProcA(current_->standard_, window, message, wParam, lParam);
  }

  static inline StandardProcedureRecorder* current_ = nullptr;
  HWND edit_;
  WNDPROC standard_;
  std::vector<WPARAM> chars_;
};

constexpr char CTRL_A_CHAR = 0x01;

TEST_F(EditInputTest, ControlCharactersThatReachTheStandardProcedure) {
  const struct {
    const char* name;
    char c;
    bool passesFilteredEdits;  // HEX, DEC, RDX and BIN
  } keys[] = {
      {"Ctrl+A", CTRL_A_CHAR, true}, {"Ctrl+C", CTRL_C_CHAR, true},  {"Backspace", BACKSPACE_CHAR, true},
      {"Ctrl+X", CTRL_X_CHAR, true}, {"Ctrl+Z", CTRL_Z_CHAR, false}, {"Escape", 0x1B, false},
  };
  for (FieldKind kind : FILTERED) {
    const FieldControls& field = controlsOf(kind);
    activate(kind, 5);
    StandardProcedureRecorder recorder(item(field.edit));
    ASSERT_TRUE(recorder.stands()) << field.name << ": no standard procedure in the edit's user data";
    for (const auto& key : keys) {
      startWith(field.edit, "10", 0, 2);
      typeChar(field.edit, key.c);
      EXPECT_EQ(recorder.received(key.c), key.passesFilteredEdits) << field.name << ", " << key.name;
    }
  }
  // TXT passes every character while it is the active field, and none while another is.
  for (bool txtActive : {true, false}) {
    activate(txtActive ? FieldKind::Txt : FieldKind::Hex, 0x41);
    ASSERT_EQ(readOnly(IDC_TXT_EDIT), !txtActive);
    StandardProcedureRecorder recorder(item(IDC_TXT_EDIT));
    ASSERT_TRUE(recorder.stands());
    for (const auto& key : keys) {
      startWith(IDC_TXT_EDIT, "A", 0, 1);
      typeChar(IDC_TXT_EDIT, key.c);
      EXPECT_EQ(recorder.received(key.c), txtActive) << "TXT " << (txtActive ? "active" : "not active") << ", " << key.name;
    }
  }
}

// A minus sign in DEC and RDX only at the start, never a second one; HEX and BIN take none.
TEST_F(EditInputTest, MinusSignRule) {
  const struct {
    const char* start;
    DWORD selStart, selEnd;
    const char* signedResult;  // DEC and RDX
  } cases[] = {
      {"1", 0, 0, "-1"},   // caret at the start
      {"-1", 0, 0, "-1"},  // there is a minus already
      {"-1", 1, 1, "-1"},  // right after the minus
      {"1", 1, 1, "1"},    // after the digit
      {"-1", 0, 2, "-"},   // a selection from the start is replaced
      {"12", 0, 1, "-2"},
      {"-1", 1, 2, "-1"},  // a selection after the start
  };
  for (FieldKind kind : FILTERED) {
    const FieldControls& field = controlsOf(kind);
    const bool takesMinus = kind == FieldKind::Dec || kind == FieldKind::Rdx;
    activate(kind);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << field.name << " \"" << c.start << "\" [" << c.selStart << ", " << c.selEnd << ")");
      startWith(field.edit, c.start, c.selStart, c.selEnd);
      typeChar(field.edit, '-');
      EXPECT_EQ(text(field.edit), takesMinus ? c.signedResult : c.start);
    }
  }
}

TEST_F(EditInputTest, DigitsMayBeTypedInFrontOfTheMinus) {
  for (FieldKind kind : {FieldKind::Dec, FieldKind::Rdx}) {
    const FieldControls& field = controlsOf(kind);
    SCOPED_TRACE(field.name);
    activate(kind);
    startWith(field.edit, "-1", 0, 0);
    typeChar(field.edit, '2');
    EXPECT_EQ(text(field.edit), "2-1");
  }
}

// Every other field follows each character, RDX included; the texts of 0x00004142 are written out
// here (radix 3, Split Binary on, unsigned, a denormal's word in FLT).
TEST_F(EditInputTest, TypingIntoTheActiveTxtMakesTheTextTheValue) {
  ASSERT_EQ(text(IDC_RADIX_EDIT), "3");
  ASSERT_TRUE(checked(IDC_SPLIT_BINARY));
  ASSERT_FALSE(checked(IDC_SIGNED));
  activate(FieldKind::Txt, 0);
  ASSERT_FALSE(readOnly(IDC_TXT_EDIT));

  typeChar(IDC_TXT_EDIT, 'A');
  EXPECT_EQ(bits(), 0x41u);
  EXPECT_EQ(text(IDC_HEX_EDIT), "41");
  typeChar(IDC_TXT_EDIT, 'B');
  EXPECT_EQ(bits(), 0x4142u);
  EXPECT_EQ(text(IDC_TXT_EDIT), "AB");
  EXPECT_EQ(text(IDC_HEX_EDIT), "4142");
  EXPECT_EQ(text(IDC_DEC_EDIT), "16706");
  EXPECT_EQ(text(IDC_FLT_EDIT), "Denormalized Number");
  EXPECT_EQ(text(IDC_BIN_EDIT), "00000000 00000000 01000001 01000010");
  EXPECT_EQ(text(IDC_RDX_EDIT), "211220202");

  typeChar(IDC_TXT_EDIT, BACKSPACE_CHAR);
  EXPECT_EQ(bits(), 0x41u) << "every character the edit processes commits the text";
}

TEST_F(EditInputTest, TxtTakesNoTypingWhileAnotherFieldIsActive) {
  activate(FieldKind::Hex, 0x41424344);
  startWith(IDC_TXT_EDIT, "ABCD", 0, 4);
  type(IDC_TXT_EDIT, "Z");
  typeChar(IDC_TXT_EDIT, BACKSPACE_CHAR);
  putClipboardText("stale");
  typeChar(IDC_TXT_EDIT, CTRL_C_CHAR);
  EXPECT_EQ(text(IDC_TXT_EDIT), "ABCD");
  EXPECT_EQ(bits(), 0x41424344u);
  EXPECT_EQ(clipboardText(), "stale") << "Ctrl+C too is swallowed";
}

// Tab into an edit: the filtered edits keep their caret, the FLT edit has its text selected as the
// dialog manager does for any edit.
TEST_F(EditInputTest, TabIntoAFilteredEditSelectsNothingButIntoFltSelectsAll) {
  activate(FieldKind::Hex, 0x41424344);
  for (const FieldControls& field : FIELD_CONTROLS) {
    SCOPED_TRACE(field.name);
    HWND edit = item(field.edit);
    HWND before = GetNextDlgTabItem(dialog(), edit, TRUE);
    ASSERT_NE(before, edit);
    SetFocus(before);
    selectRange(edit, 1, 1);

    MSG tab{before, WM_KEYDOWN, VK_TAB, 0x000F0001, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessageA(dialog(), &tab));

    ASSERT_EQ(GetFocus(), edit);
    const Selection expected = field.kind == FieldKind::Flt ? Selection{0, static_cast<DWORD>(text(field.edit).size())}
                                                            : Selection{1, 1};
    EXPECT_EQ(selectionOf(edit), expected);
  }
}
}  // namespace
