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

// UTF-8 as the ANSI code page (65001). Wine always runs with another ANSI code page, even when told
// to use 65001, so the description is checked here, on its own.
namespace {
struct Utf8Case {
  std::string bytes;
  unsigned length;
  const char* what;
};

TEST(CodePageText, Utf8CharactersAreValidSequencesThatShowAlone) {
  const Utf8Case cases[] = {
      {"A", 1, "ASCII"},
      {"\x01", 1, "an ASCII control, as under every code page"},
      {"\xC3\x84", 2, "U+00C4 Ä"},
      {"\xD0\x94", 2, "U+0414 Д"},
      {"\xE3\x81\x82", 3, "U+3042 あ"},
      {"\xE2\x82\xAC", 3, "U+20AC €"},
      {"\xEF\xBF\xBD", 3, "U+FFFD, the replacement character itself"},
      {"\xF0\x9F\x98\x80", 4, "U+1F600, an emoji"},
      {"\xF4\x8F\xBF\xBD", 0, "U+10FFFD, private use"},
      {"\xC3\x84\x41", 2, "only the first character counts"},
      {"\xC3", 0, "a lead byte alone"},
      {"\xC3\x41", 0, "a lead byte before ASCII"},
      {"\xE3\x81", 0, "a sequence cut short"},
      {"\x80", 0, "a continuation byte alone"},
      {"\xBF", 0, "another continuation byte"},
      {"\xC0\x80", 0, "overlong U+0000"},
      {"\xC1\xBF", 0, "overlong U+007F"},
      {"\xE0\x9F\xBF", 0, "overlong U+07FF"},
      {"\xF0\x8F\xBF\xBF", 0, "overlong U+FFFF"},
      {"\xED\xA0\x80", 0, "a high surrogate"},
      {"\xED\xBF\xBF", 0, "a low surrogate"},
      {"\xED\x9F\xBF", 3, "U+D7FF, just below the surrogates"},
      {"\xEE\x80\x80", 0, "U+E000, private use"},
      {"\xF4\x90\x80\x80", 0, "above U+10FFFF"},
      {"\xF5\x80\x80\x80", 0, "F5 begins nothing"},
      {"\xFF", 0, "FF begins nothing"},
      {"\xC2\x81", 0, "U+0081, a control"},
      {"\xC2\xAD", 0, "U+00AD, the soft hyphen"},
      {"\xCC\x81", 0, "U+0301, a combining mark"},
      {"\xE2\x80\x8E", 0, "U+200E, a bidirectional mark"},
      {"\xE2\x80\xA8", 0, "U+2028, the line separator"},
      {"\xF3\xA0\x80\x81", 0, "U+E0001, a language tag"},
  };
  for (const Utf8Case& c : cases) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
    EXPECT_EQ(utf8Character(bytes, c.bytes.size()), c.length) << c.what << ": " << hexBytes(c.bytes);
  }
}

// The description reads no further than the count it is given.
TEST(CodePageText, Utf8CharacterEndsAtTheCount) {
  const std::string memory = "\xE3\x81\x82";
  const auto* bytes = reinterpret_cast<const unsigned char*>(memory.data());
  EXPECT_EQ(utf8Character(bytes, 2), 0u);
  EXPECT_EQ(utf8Character(bytes, 3), 3u);
}

TEST(CodePageText, Utf8PastesTakeWholeCharactersUpToFourBytes) {
  const PasteCase cases[] = {
      {"A\xC3\x84\x42", 4},             // A Ä B
      {"A\xE3\x81\x82\x41", 4},         // A あ, then A would be the fifth byte
      {"AB\xE3\x81\x82", 2},            // あ would end at the fifth byte
      {"\xF0\x9F\x98\x80" "A", 4},      // one emoji fills the field
      {"A\xF0\x9F\x98\x80", 1},
      {"A\xCC\x81", 1},                 // A and a combining acute: only the A
      {"\xC3\x84\xC3", 2},              // a lead byte at the end
  };
  for (const PasteCase& c : cases)
    EXPECT_EQ(wholeCharacters(c.text.data(), c.text.size(), 4, utf8Character), c.expected) << hexBytes(c.text);
}
}  // namespace
