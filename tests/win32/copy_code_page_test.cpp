// The copy buttons under the ANSI code page the test runs under: beside CF_TEXT the clipboard holds
// the characters the field shows as CF_UNICODETEXT, so that a program that pastes Unicode gets
// them whatever keyboard layout is active. The CTest entries run it with a user locale, and so a
// keyboard layout, whose code page differs from the ANSI one: there the text that the system would
// make from CF_TEXT alone differs from what the field shows (byte C4 under 1252 with a Russian
// layout: Ä shown, Д pasted).
// Tried: every byte 80..FF alone, and under a double-byte code page every lead byte with the first
// and the last second byte it makes a character with.
#include <vector>
#include "tests/win32/code_page_probes.h"
#include "tests/win32/edit_input_fixture.h"
#include "tests/win32/wine_text_shaping.h"

namespace {
using AnsiCodePageCopy = EditInputTest;

// The values tried: each holds one byte 80..FF, or two double-byte characters of one lead byte.
std::vector<uint32_t> valuesToCopy() {
  std::vector<uint32_t> values;
  for (uint32_t byte = 0x80; byte <= 0xFF; ++byte) values.push_back(byte);
  if (!code_page::isDoubleByteCodePage()) return values;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    if (!IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(lead))) continue;
    std::vector<unsigned> seconds;
    for (unsigned second = 0x21; second <= 0xFE; ++second)
      if (code_page::isText({static_cast<char>(lead), static_cast<char>(second)})) seconds.push_back(second);
    if (seconds.empty()) continue;
    values.push_back(lead << 24 | seconds.front() << 16 | lead << 8 | seconds.back());
  }
  return values;
}

TEST_F(AnsiCodePageCopy, TxtCopyHoldsTheShownCharactersAsUnicode) {
  for (uint32_t value : valuesToCopy()) {
    if (crashesWineTextShaping(code_page::valueBytes(value))) continue;
    SCOPED_TRACE(testing::Message() << "value " << std::hex << value);
    activate(FieldKind::Hex, value);
    const std::string shown = text(IDC_TXT_EDIT);
    click(IDC_TXT_BUTTON);
    EXPECT_EQ(clipboardText(), shown);
    const std::wstring characters = code_page::shownCharacters(item(IDC_TXT_EDIT));
    EXPECT_EQ(characters, code_page::toUnicode(shown)) << "the edit shows the text converted with the ANSI code page";
    EXPECT_EQ(clipboardUnicodeText(), characters)
        << "CF_UNICODETEXT holds other characters than the field shows: " << code_page::hexBytes(shown);
  }
}

// A few characters, written out, of the code pages the CTest entries run under.
TEST_F(AnsiCodePageCopy, TxtCopyOfKnownCharacters) {
  const struct {
    UINT codePage;
    uint32_t value;
    const wchar_t* characters;
  } cases[] = {
      {1252, 0xC4, L"\u00C4"},         {1252, 0x80A9, L"\u20AC\u00A9"},  // Ä, € ©
      {1251, 0xC4, L"\u0414"},         {1251, 0x80B9, L"\u0402\u2116"},  // Д, Ђ №
      {932, 0x82A0, L"\u3042"},        {932, 0x41814082, L"A\u3000?"},   // あ; A, ideographic space, a lead byte last
      {936, 0xB0A1, L"\u554A"},        {949, 0xB0A1, L"\uAC00"},         // 啊, 가
      {950, 0xA4A4, L"\u4E2D"},                                           // 中
  };
  int tried = 0;
  for (const auto& c : cases) {
    if (c.codePage != GetACP()) continue;
    SCOPED_TRACE(testing::Message() << "value " << std::hex << c.value);
    activate(FieldKind::Hex, c.value);
    click(IDC_TXT_BUTTON);
    EXPECT_EQ(clipboardUnicodeText(), c.characters);
    EXPECT_EQ(code_page::shownCharacters(item(IDC_TXT_EDIT)), c.characters);
    ++tried;
  }
  EXPECT_GT(tried, 0) << "no characters written out for code page " << GetACP();
}
}  // namespace
