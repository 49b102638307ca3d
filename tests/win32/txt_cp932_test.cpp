// The TXT field under code page 932 (Japanese), where a character is one byte or a lead byte
// (81..9F, E0..FC) and a second byte: a value whose bytes are no text of the code page is shown with
// stand-ins and cannot be edited; typing and pasting keep the text to four bytes of whole
// characters, and nothing typed is shown without being in the value.
// Run by the CTest entry dialog_tests_cp932_typing (LANG=ja_JP.UTF-8, a Japanese layout).
#include <string>
#include "tests/win32/code_page_probes.h"
#include "tests/win32/code_page_fixture.h"

namespace {
constexpr char KANA_A[] = "\x82\xA0", KANA_I[] = "\x82\xA2", KANA_U[] = "\x82\xA4";  // あ い う

class CodePage932Txt : public UnderCodePage<932> {
 protected:
  void typeCharacter(const std::string& bytes) const { code_page::typeAnsiCharacter(item(IDC_TXT_EDIT), bytes); }
};

// Each value shown, copied, selected with the TXT radio and then hit with Backspace: a value that is
// no text shows stand-ins ('?' for a byte that is no character or half of one) and stays as it is.
TEST_F(CodePage932Txt, AValueThatIsNoTextIsShownWithStandInsAndCannotBeEdited) {
  const struct {
    uint32_t value;
    std::string shown;
    const wchar_t* characters;
    bool editable;
    uint32_t afterBackspace;  // Backspace takes the last whole character, or nothing from a locked field
  } cases[] = {
      {0x41414181, "AAA?", L"AAA?", false, 0x41414181},         // a lead byte last
      {0x82414141, "?AAA", L"?AAA", false, 0x82414141},         // 82 41 is no character
      {0xFC4CFC4C, "?L?L", L"?L?L", false, 0xFC4CFC4C},     // FC 4C is none either, FC 4B would be
      {0x81008141, "? \x81\x41", L"? \u3001", false, 0x81008141},  // a lead byte before a zero byte
      {0x004182A0, "A\x82\xA0", L"A\u3042", true, 0x41},
      {0x82A082A2, "\x82\xA0\x82\xA2", L"\u3042\u3044", true, 0x82A0},
      {0x81818181, "\x81\x81\x81\x81", L"\uFF1D\uFF1D", true, 0x8181},  // a second byte that is a lead byte too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << std::hex << c.value);
    activate(FieldKind::Hex, c.value);
    EXPECT_EQ(code_page::hexBytes(txt()), code_page::hexBytes(c.shown));
    EXPECT_EQ(code_page::shownCharacters(item(IDC_TXT_EDIT)), c.characters);

    click(IDC_TXT_BUTTON);
    EXPECT_EQ(code_page::hexBytes(clipboardText()), code_page::hexBytes(c.shown)) << "the copy";

    click(IDC_TXT_RADIO);
    EXPECT_EQ(code_page::hexBytes(txt()), code_page::hexBytes(c.shown)) << "the TXT radio";
    EXPECT_EQ(bits(), c.value) << "the TXT radio";
    EXPECT_EQ(readOnly(IDC_TXT_EDIT), !c.editable);

    typeChar(IDC_TXT_EDIT, BACKSPACE_CHAR);
    EXPECT_EQ(bits(), c.afterBackspace) << "Backspace";
    if (c.editable) {
      EXPECT_EQ(code_page::bytesValue(txt()), c.afterBackspace) << "Backspace";
    } else {
      EXPECT_EQ(code_page::hexBytes(txt()), code_page::hexBytes(c.shown)) << "Backspace in the locked field";
    }
  }
}

// Characters typed one by one, each as Windows delivers it to the edit's ANSI procedure (a
// double-byte character as lead byte, then trail byte): a character whose bytes would take the
// text past four bytes is refused; the text and the value always agree.
TEST_F(CodePage932Txt, TypingStopsAtFourBytes) {
  const struct {
    const char* what;
    std::string start;
    DWORD selStart, selEnd;
    std::string typed;
    std::string expected;
  } cases[] = {
      {"two kana fill the four bytes", "", 0, 0, KANA_A, KANA_A},
      {"two kana fill the four bytes", KANA_A, 1, 1, KANA_I, std::string(KANA_A) + KANA_I},
      {"a third kana is refused", std::string(KANA_A) + KANA_I, 2, 2, KANA_U, std::string(KANA_A) + KANA_I},
      {"a kana after three letters is refused", "AAA", 3, 3, KANA_A, "AAA"},
      {"a kana after a letter takes three bytes", "A", 1, 1, KANA_A, std::string("A") + KANA_A},
      {"a letter makes it four", std::string("A") + KANA_A, 2, 2, "B", std::string("A") + KANA_A + "B"},
      {"in front of a kana too", std::string("A") + KANA_A, 0, 0, "B", std::string("BA") + KANA_A},
      {"a letter after four bytes is refused", std::string("A") + KANA_A + "B", 3, 3, "C", std::string("A") + KANA_A + "B"},
      {"a kana over one letter of four is refused", "ABCD", 3, 4, KANA_A, "ABCD"},
      {"a kana over two letters of four fits", "ABCD", 2, 4, KANA_A, std::string("AB") + KANA_A},
      {"a letter over a kana", std::string(KANA_A) + KANA_I, 0, 1, "Z", std::string("Z") + KANA_I},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    activate(FieldKind::Txt, 0);
    ASSERT_FALSE(readOnly(IDC_TXT_EDIT));
    putClipboardText(c.start);
    SendMessageA(item(IDC_TXT_EDIT), WM_PASTE, 0, 0);
    ASSERT_EQ(code_page::hexBytes(txt()), code_page::hexBytes(c.start));
    selectRange(item(IDC_TXT_EDIT), c.selStart, c.selEnd);
    const Selection before = selectionOf(item(IDC_TXT_EDIT));

    typeCharacter(c.typed);

    EXPECT_EQ(code_page::hexBytes(txt()), code_page::hexBytes(c.expected));
    EXPECT_EQ(bits(), code_page::bytesValue(c.expected)) << "the value is what the field shows";
    if (c.expected == c.start) {
      EXPECT_EQ(selectionOf(item(IDC_TXT_EDIT)), before) << "a refused character moves nothing";
    }
  }
}

// Four kana typed in a row into the empty field: two go in, the others are refused.
TEST_F(CodePage932Txt, FourKanaTypedInARowLeaveTwo) {
  activate(FieldKind::Txt, 0);
  for (const char* kana : {KANA_A, KANA_I, KANA_U, KANA_A}) typeCharacter(kana);
  EXPECT_EQ(code_page::hexBytes(txt()), "82 A0 82 A2");
  EXPECT_EQ(bits(), 0x82A082A2u);
}

// A paste takes whole characters, at most four bytes, never half a double-byte character.
TEST_F(CodePage932Txt, PasteTakesWholeCharactersUpToFourBytes) {
  const struct {
    std::string clip;
    std::string expected;
  } cases[] = {
      {"\x41\x82\xA0\x82\xA2", "\x41\x82\xA0"},
      {"\x82\xA0\x82\xA2\x82\xA4", "\x82\xA0\x82\xA2"},
      {"\x82\xA0\x82", "\x82\xA0"},
      {"AB\x82\x41", "AB"},  // 82 41 is no character
      {"ABCDE", "ABCD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(code_page::hexBytes(c.clip));
    activate(FieldKind::Txt, 0x41);
    pasteText(IDC_TXT_EDIT, PasteWay::Message, c.clip);
    EXPECT_EQ(code_page::hexBytes(txt()), code_page::hexBytes(c.expected));
    EXPECT_EQ(bits(), code_page::bytesValue(c.expected));
  }
}
// A paste that yields no whole character changes nothing: a hex editor's copy of raw bytes that
// begin with no character of 932, as CF_TEXT. (The Unicode text the system makes of such bytes
// holds stand-in characters of its own, U+30FB for 82 41: the paste reads the bytes as written.)
TEST_F(CodePage932Txt, APasteOfNoCharacterChangesNothing) {
  const std::string clips[] = {
      "\x82\x41\x42",  // 82 41 is no character
      "\x85\x40",      // 85 makes no character at all
      "\x82",          // half a character
      "\xA0" "ABC",     // A0 is no character of 932
  };
  for (const std::string& clip : clips) {
    SCOPED_TRACE(code_page::hexBytes(clip));
    activate(FieldKind::Txt, 0x41);
    pasteText(IDC_TXT_EDIT, PasteWay::Message, clip);
    EXPECT_EQ(txt(), "A");
    EXPECT_EQ(bits(), 0x41u);
  }
}
}  // namespace
