// How much of a pasted text the TXT field takes under a double-byte code page (a stand-in shaped
// like 932): whole characters, at most four bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stand_in_code_page.h"
#include "value/code_page_text.h"

namespace {

std::string hexBytes(const std::string& text) {
  std::string out;
  char byte[4];
  for (unsigned char c : text) {
    std::snprintf(byte, sizeof byte, "%s%02X", out.empty() ? "" : " ", c);
    out += byte;
  }
  return out;
}

struct PasteCase {
  std::string text;
  size_t expected;
};

TEST(CodePageText, TakesWholeCharactersUpToFourBytes) {
  const PasteCase cases[] = {
      {"\x41\x82\xA0\x82\xA2", 3},   // the second kana would make 5 bytes
      {"\x82\xA0\x82\xA2\x82\xA4", 4},
      {"\x82\xA0\x82", 2},           // a lead byte at the end is half a character
      {"\x41\x82\x41\x42", 1},       // 82 41 is no character: taking stops there
      {"\x82\x41", 0},
      {"\xA0\x41", 0},
      {"ABCDE", 4},
      {"ABC\x82\xA0", 3},            // the kana's second byte would be the fifth
      {"", 0},
      {std::string("A\0B", 3), 1},  // a zero byte ends the text
  };
  for (const PasteCase& c : cases)
    EXPECT_EQ(wholeCharacters(c.text.data(), c.text.size(), 4, stand_in::doubleByteCodePage), c.expected)
        << hexBytes(c.text);
}

// The rule never looks at the byte after the length it is given.
TEST(CodePageText, TakingEndsAtTheLength) {
  const std::string memory = "A\x82\xA0";
  EXPECT_EQ(wholeCharacters(memory.data(), 2, 4, stand_in::doubleByteCodePage), 1u);
  EXPECT_EQ(wholeCharacters(memory.data(), 1, 4, stand_in::doubleByteCodePage), 1u);
}

}  // namespace
