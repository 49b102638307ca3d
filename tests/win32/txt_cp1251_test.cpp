// The TXT field under code page 1251 (Cyrillic), a single-byte code page in which every byte is a
// character: every value with no zero byte inside is shown byte for byte and can be edited; four
// typed letters fill the field and a fifth is refused; a paste takes four letters.
// Run by the CTest entry dialog_tests_cp1251_typing (LANG=ru_RU.UTF-8, a Russian layout).
#include <string>
#include "tests/win32/code_page_probes.h"
#include "tests/win32/code_page_fixture.h"

namespace {
using CodePage1251Txt = UnderCodePage<1251>;

TEST_F(CodePage1251Txt, CyrillicValuesAreShownAsThemselvesAndCanBeEdited) {
  const struct {
    uint32_t value;
    const wchar_t* characters;
  } cases[] = {
      {0xC4C5C6C7, L"\u0414\u0415\u0416\u0417"},  // ДЕЖЗ
      {0x80B9A8FF, L"\u0402\u2116\u0401\u044F"},  // Ђ№Ёя
      {0x00000041, L"A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << std::hex << c.value);
    activate(FieldKind::Hex, c.value);
    click(IDC_TXT_RADIO);
    EXPECT_EQ(code_page::hexBytes(txt()), code_page::hexBytes(code_page::valueBytes(c.value)));
    EXPECT_EQ(code_page::shownCharacters(item(IDC_TXT_EDIT)), c.characters);
    EXPECT_FALSE(readOnly(IDC_TXT_EDIT));
    typeChar(IDC_TXT_EDIT, CTRL_C_CHAR);
    EXPECT_EQ(bits(), c.value) << "the text read back";
  }
}

TEST_F(CodePage1251Txt, FourLettersFillTheFieldAndAFifthIsRefused) {
  activate(FieldKind::Txt, 0);
  for (char letter : std::string("\xC4\xC5\xC6\xC7\xC8")) code_page::typeAnsiCharacter(item(IDC_TXT_EDIT), {letter});
  EXPECT_EQ(code_page::hexBytes(txt()), "C4 C5 C6 C7");
  EXPECT_EQ(bits(), 0xC4C5C6C7u);

  activate(FieldKind::Txt, 0);
  pasteText(IDC_TXT_EDIT, PasteWay::Message, "\xC4\xC5\xC6\xC7\xC8");
  EXPECT_EQ(code_page::hexBytes(txt()), "C4 C5 C6 C7");
  EXPECT_EQ(bits(), 0xC4C5C6C7u);
}
// 98, the one byte 1251 leaves unassigned, maps to a control character, which shows as nothing:
// the field shows it by the stand-in and locks.
TEST_F(CodePage1251Txt, TheUnassignedByteIsShownByTheStandIn) {
  activate(FieldKind::Hex, 0x000098C0);
  EXPECT_EQ(code_page::hexBytes(txt()), "3F C0");
  click(IDC_TXT_RADIO);
  EXPECT_TRUE(readOnly(IDC_TXT_EDIT));
  EXPECT_EQ(bits(), 0x000098C0u);
}

// A Russian user copies "Жук" in a program that writes Unicode text while an English layout is
// active: the clipboard holds the characters as CF_UNICODETEXT and, in CF_TEXT, what they are in
// that layout's code page, "???". The paste takes the characters, in this code page C6 F3 EA.
TEST_F(CodePage1251Txt, APasteOfAUnicodeProgramsCopyTakesItsCharacters) {
  const std::string question = "???";
  activate(FieldKind::Txt, 0x41);
  putClipboardUnicodeText(L"\u0416\u0443\u043A", &question);
  SendMessageA(item(IDC_TXT_EDIT), WM_PASTE, 0, 0);
  EXPECT_EQ(code_page::hexBytes(txt()), "C6 F3 EA");
  EXPECT_EQ(bits(), 0xC6F3EAu);
  // What 1251 cannot hold is refused, never taken as '?' or a look-alike: the characters before it.
  activate(FieldKind::Txt, 0x41);
  putClipboardUnicodeText(L"\u0416\u00C4\u0443", &question);  // Ж, Ä, у
  SendMessageA(item(IDC_TXT_EDIT), WM_PASTE, 0, 0);
  EXPECT_EQ(code_page::hexBytes(txt()), "C6");
  EXPECT_EQ(bits(), 0xC6u);
}
}  // namespace
