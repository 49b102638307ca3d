// The TXT field's rules under a double-byte code page (a stand-in shaped like 932): which bytes of a
// value the field can show as themselves, and how much of a pasted text it takes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stand_in_code_page.h"
#include "value/byte_text.h"
#include "value/code_page_text.h"
#include "value_sample.h"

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

struct ShownCase {
  uint32_t value;
  const char* text;
  bool editable;
};

TEST(CodePageText, ShowsWholeCharactersAndAStandInForEveryOtherByte) {
  const ShownCase cases[] = {
      {0x41414181u, "AAA?", false},              // a lead byte last: half a character
      {0x82414141u, "?AAA", false},              // 82 41 is no character; the 41 is read on its own
      {0x004182A0u, "A\x82\xA0", true},          // a kana after a letter
      {0x82A082A2u, "\x82\xA0\x82\xA2", true},   // two kana
      {0x81818181u, "\x81\x81\x81\x81", true},   // a second byte that is a lead byte too
      {0x41818141u, "A\x81\x81" "A", true},
      {0x82828241u, "\x82\x82?A", false},        // a character, then a lead byte before a letter it does not pair with
      {0x81004141u, "? AA", false},              // a lead byte before a zero byte
      {0x000000A0u, "?", false},                 // a single byte the code page does not map
      {0xFD414243u, "?ABC", false},
      {0x8141FF00u, "\x81\x41? ", false},
      {0x85858585u, "????", false},              // a lead byte that makes no character at all
      {0x00008100u, "? ", false},
      {0x7F01417Eu, "\x7F\x01\x41\x7E", true},   // control characters are characters too
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.value);
    const ByteText shown = byteText(c.value, stand_in::doubleByteCodePage);
    EXPECT_EQ(hexBytes(shown.text), hexBytes(c.text));
    EXPECT_EQ(shown.length, std::string(c.text).size());
    EXPECT_EQ(shown.editable, c.editable);
  }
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

// What the TXT field's promise rests on, for every byte in every position (the other bytes 'A',
// which pairs with most lead bytes, or 0x81, which makes a lead byte of its neighbour's pair) and
// for the sample values: the text is whole characters of the code page, one byte of text per byte
// shown, editable exactly when it reads back as the value, and then it is the value's bytes.
TEST(CodePageText, TheTextIsWholeCharactersAndEditableExactlyWhenItReadsBack) {
  std::vector<uint32_t> values = sampleValues();
  for (uint32_t filler : {0x41414141u, 0x81818181u, 0x82828282u})
    for (unsigned shift = 0; shift < 32; shift += 8)
      for (uint32_t byte = 0; byte < 256; ++byte) values.push_back((filler & ~(0xFFu << shift)) | byte << shift);
  for (uint32_t value : values) {
    const ByteText shown = byteText(value, stand_in::doubleByteCodePage);
    unsigned significant = 4;
    while (significant > 0 && (value >> (8 * (significant - 1))) == 0) --significant;
    ASSERT_EQ(shown.length, significant) << std::hex << value;
    ASSERT_EQ(wholeCharacters(shown.text, shown.length, 4, stand_in::doubleByteCodePage), shown.length)
        << std::hex << value;
    ASSERT_EQ(shown.editable, decodeTxt(shown.text) == value) << std::hex << value;
  }
}

}  // namespace
