// The TXT field under code page 1252 (Western) while a Russian keyboard layout is active, as on a
// Western system where the user also writes Russian. Run by the CTest entry
// dialog_tests_cp1252_typing (LANG=en_US.UTF-8, LC_MESSAGES=ru_RU.UTF-8: a Russian layout).
#include <string>
#include "tests/win32/code_page_fixture.h"
#include "tests/win32/code_page_probes.h"

namespace {
using CodePage1252Txt = UnderCodePage<1252>;

// A Cyrillic letter typed under the Russian layout reaches the program as the byte of the layout's
// code page (C4 for Д), and the edit takes it as Д, which 1252 cannot spell: read back it is '?',
// another value than the one shown. The character is refused.
TEST_F(CodePage1252Txt, ALetterTheCodePageCannotSpellIsRefused) {
  activate(FieldKind::Txt, 0x41);
  code_page::typeAnsiCharacter(item(IDC_TXT_EDIT), "\xC4");
  EXPECT_EQ(code_page::shownCharacters(item(IDC_TXT_EDIT)), L"A");
  EXPECT_EQ(txt(), "A");
  EXPECT_EQ(bits(), 0x41u);
  // A letter of both code pages' ASCII goes in.
  code_page::typeAnsiCharacter(item(IDC_TXT_EDIT), "B");
  EXPECT_EQ(txt(), "AB");
  EXPECT_EQ(bits(), 0x4142u);
}

// Pastes of a Unicode program's copy: the characters 1252 holds exactly are taken, up to the first
// one it cannot hold, never a '?' or a look-alike for it (Ā is no A); nothing at all when the text
// begins with such a character.
TEST_F(CodePage1252Txt, APasteOfUnicodeTextTakesWhatTheCodePageHolds) {
  const struct {
    const wchar_t* clip;
    std::string ansi;  // what the copier's layout made of it, in CF_TEXT after the Unicode text
    std::string expected;
  } cases[] = {
      {L"\u0416\u0443\u043A", "???", "Z"},           // Жук: nothing to take, the text stays
      {L"A\u0416B", "A?B", "A"},                     // the characters before Ж
      {L"\u0100", "A", "Z"},                         // Ā, whose best fit would be A: nothing
      {L"\u20AC\u00C4x\u00FF", "\x80\xC4x\xFF", "\x80\xC4x\xFF"},  // € Ä x ÿ
      {L"\u00C4\u0301", "\xC4?", "\xC4"},            // a combining mark after Ä
      {L"Hello", "Hello", "Hell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(code_page::hexBytes(c.expected));
    activate(FieldKind::Txt, 'Z');
    putClipboardUnicodeText(c.clip, &c.ansi);
    SendMessageA(item(IDC_TXT_EDIT), WM_PASTE, 0, 0);
    EXPECT_EQ(code_page::hexBytes(txt()), code_page::hexBytes(c.expected));
    EXPECT_EQ(bits(), code_page::bytesValue(c.expected));
  }
}
}  // namespace
