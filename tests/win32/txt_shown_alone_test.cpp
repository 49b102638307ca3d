// Bytes that show as nothing, or merge with the byte before them, under the ANSI code page the test
// runs under (the CTest entries dialog_tests_cp<code page>_shown and the typing entries of 932 and
// 1252 give it one, cmake/windows.cmake): controls (1252's 81, 8D, 8F, 90, 9D), format characters
// (the soft hyphen; 1255's and 1256's bidirectional marks at FD and FE), private-use characters
// (932's user-defined area), combining marks (1258's tone marks, 874's Thai vowel and tone marks,
// 1255's points). The TXT field shows each such byte by the stand-in and locks, so that it always
// shows the value's bytes one by one; typing or pasting such a character is refused.
#include <string>
#include "tests/win32/code_page_probes.h"
#include "tests/win32/edit_input_fixture.h"
#include "value/visible_character.h"

namespace {
using AnsiCodePageShown = EditInputTest;

// The program's table against the platform's own character types, for every character the ANSI
// code page has: every single byte, and every pair of a lead byte and a second byte.
TEST_F(AnsiCodePageShown, WhatTheFieldShowsAloneAgreesWithThePlatformsCharacterTypes) {
  int characters = 0, hidden = 0;
  const auto check = [&](const std::string& bytes) {
    const std::wstring wide = code_page::toUnicode(bytes, MB_ERR_INVALID_CHARS);
    if (wide.size() != 1) return;
    ++characters;
    const bool shown = code_page::isShownAlone(wide[0]);
    hidden += shown ? 0 : 1;
    EXPECT_EQ(isVisibleAlone(wide[0]), shown)
        << code_page::hexBytes(bytes) << " -> U+" << std::hex << static_cast<unsigned>(wide[0]);
  };
  for (unsigned first = 0x80; first <= 0xFF; ++first) {
    if (!IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(first))) {
      check(std::string(1, static_cast<char>(first)));
      continue;
    }
    for (unsigned second = 0x40; second <= 0xFE; ++second)
      check({static_cast<char>(first), static_cast<char>(second)});
  }
  std::printf("[ figure   ] code page %u: %d characters from 80 up, %d of them not shown alone\n", GetACP(), characters,
              hidden);
  std::fflush(stdout);
}

struct ShownCase {
  UINT codePage;
  uint32_t value;
  std::string shown;  // the bytes the field shows
  bool editable;
  const char* what;
};

const ShownCase SHOWN_CASES[] = {
    {1252, 0x41814142, "A?AB", false, "81, unassigned: a control character"},
    {1252, 0x8D8F909D, "????", false, "the other unassigned bytes"},
    {1252, 0x0041AD42, "A?B", false, "AD, the soft hyphen"},
    {1252, 0x0041C442, "A\xC4" "B", true, "C4, Ä"},
    {1252, 0x80A0A9FF, "\x80\xA0\xA9\xFF", true, "the euro sign, the no-break space, ©, ÿ"},
    {1251, 0x000098C0, "?\xC0", false, "98, unassigned: a control character"},
    {1251, 0x0041AD42, "A?B", false, "AD, the soft hyphen"},
    {1251, 0x00C4C5C6, "\xC4\xC5\xC6", true, "Д, Е, Ж"},
    {1255, 0x0041FD42, "A?B", false, "FD, the left-to-right mark"},
    {1255, 0x0041FE42, "A?B", false, "FE, the right-to-left mark"},
    {1255, 0x0000E0C0, "\xE0?", false, "alef and C0, the point sheva"},
    {1255, 0x0000E0E1, "\xE0\xE1", true, "alef, bet"},
    {1256, 0x00C7FD41, "\xC7?A", false, "alef and FD, the left-to-right mark"},
    {1256, 0x0000C7F0, "\xC7?", false, "alef and F0, the fathatan"},
    {1256, 0x0000C7C8, "\xC7\xC8", true, "alef, beh"},
    {1258, 0x000041EC, "A?", false, "A and EC, the combining acute accent, which would look like Á"},
    {1258, 0x00CC41D2, "?A?", false, "CC and D2, the combining grave accent and hook above"},
    {1258, 0x0041C3C2, "A\xC3\xC2", true, "A, Ă, Â: letters of their own"},
    {874, 0x0000A1D1, "\xA1?", false, "ko kai and D1, the vowel mark mai han-akat"},
    {874, 0x00A1E8A1, "\xA1?\xA1", false, "E8, the tone mark mai ek"},
    {874, 0x0000A1D3, "\xA1\xD3", true, "ko kai and D3, sara am, a letter"},
    {932, 0x000041F0, "A?", false, "F0 alone, the lead byte of a user-defined character"},
    {932, 0x0041F040, "A?@", false, "F0 40, a user-defined character: private use"},
    {932, 0x0041A0FD, "A??", false, "A0 and FD, no characters of 932"},
    {932, 0x004182A0, "A\x82\xA0", true, "A, あ"},
};

TEST_F(AnsiCodePageShown, BytesThatShowAsNothingAreShownByTheStandIn) {
  int tried = 0;
  for (const ShownCase& c : SHOWN_CASES) {
    if (c.codePage != GetACP()) continue;
    ++tried;
    SCOPED_TRACE(c.what);
    activate(FieldKind::Hex, c.value);
    EXPECT_EQ(code_page::hexBytes(text(IDC_TXT_EDIT)), code_page::hexBytes(c.shown));
    click(IDC_TXT_RADIO);
    EXPECT_EQ(readOnly(IDC_TXT_EDIT), !c.editable);
    EXPECT_EQ(bits(), c.value);
    click(IDC_TXT_BUTTON);
    EXPECT_EQ(code_page::hexBytes(clipboardText()), code_page::hexBytes(c.shown)) << "the copy";
  }
  EXPECT_GT(tried, 0) << "no rows for code page " << GetACP();
}

struct RefusedCase {
  UINT codePage;
  std::string character;  // its bytes in the code page
  const char* what;
};

const RefusedCase REFUSED[] = {
    {1252, "\x81", "a control character"},  {1252, "\xAD", "the soft hyphen"},
    {1251, "\x98", "a control character"},  {1251, "\xAD", "the soft hyphen"},
    {1255, "\xFD", "the left-to-right mark"}, {1255, "\xC0", "the point sheva"},
    {1256, "\xFE", "the right-to-left mark"}, {1256, "\xF0", "the fathatan"},
    {1258, "\xEC", "the combining acute accent"}, {874, "\xE8", "the tone mark mai ek"},
    {932, "\xF0\x40", "a user-defined character"},
};

// Typed or pasted after "A", none of these characters goes into the field: text and value stay.
TEST_F(AnsiCodePageShown, TypingOrPastingSuchACharacterIsRefused) {
  int tried = 0;
  for (const RefusedCase& c : REFUSED) {
    if (c.codePage != GetACP()) continue;
    ++tried;
    SCOPED_TRACE(c.what);
    activate(FieldKind::Txt, 0x41);
    code_page::typeAnsiCharacter(item(IDC_TXT_EDIT), c.character);
    EXPECT_EQ(text(IDC_TXT_EDIT), "A") << "typed";
    EXPECT_EQ(bits(), 0x41u) << "typed";

    activate(FieldKind::Txt, 0x41);
    pasteText(IDC_TXT_EDIT, PasteWay::Message, "B" + c.character + "C");
    EXPECT_EQ(text(IDC_TXT_EDIT), "B") << "pasted: the characters before it";
    EXPECT_EQ(bits(), 0x42u) << "pasted";
  }
  EXPECT_GT(tried, 0) << "no rows for code page " << GetACP();
}
}  // namespace
