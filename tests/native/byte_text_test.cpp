#include "value/byte_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stand_in_code_page.h"
#include "value/code_page_text.h"
#include "value_sample.h"

namespace {

struct TxtCase {
  uint32_t value;
  const char* text;
  bool editable;
};

TEST(ByteText, ShowsTheBytesFromTheFirstNonZeroOne) {
  const TxtCase cases[] = {
      {0u, "", true},
      {1u, "\x01", true},
      {0x00000041u, "A", true},
      {0x00004142u, "AB", true},
      {0x41424344u, "ABCD", true},
      {0x00414200u, "AB ", false},
      {0x41004200u, "A B ", false},
      {0x42410000u, "BA  ", false},
      {0x7FFFFFFFu, "\x7F\xFF\xFF\xFF", true},
      {0x80000000u, "\x80   ", false},
      {0xFFFFFFFFu, "\xFF\xFF\xFF\xFF", true},
  };
  for (const TxtCase& c : cases) {
    const ByteText shown = byteText(c.value);
    EXPECT_EQ(std::string(shown.text), std::string(c.text)) << std::hex << c.value;
    EXPECT_EQ(shown.length, std::strlen(c.text));
    EXPECT_EQ(shown.editable, c.editable) << std::hex << c.value;
  }
}

TEST(ByteText, DecodesBigEndianUpToFourBytes) {
  const TxtCase cases[] = {
      {0x00004142u, "AB", true},
      {0x41424344u, "ABCD", true},
      {0x00412042u, "A B", true},
      {0u, "", true},
      {0x41424344u, "ABCDEF", true},  // only four bytes count
      {0x000000FFu, "\xFF", true},    // bytes are unsigned
      {0x80FF0102u, "\x80\xFF\x01\x02", true},
  };
  for (const TxtCase& c : cases) EXPECT_EQ(decodeTxt(c.text), c.value) << c.text;
}

// The editable flag is the promise that the text reads back as the value; check it both ways.
TEST(ByteText, EditableExactlyWhenTheTextReadsBack) {
  for (uint32_t value : sampleValues()) {
    const ByteText shown = byteText(value);
    ASSERT_EQ(shown.editable, decodeTxt(shown.text) == value) << std::hex << value;
    ASSERT_EQ(std::strlen(shown.text), shown.length);
  }
}

// Under a double-byte code page (a stand-in shaped like 932): whole characters, and a stand-in for
// every byte that is none or half of one, so that every byte keeps its place.
TEST(ByteText, UnderADoubleByteCodePageShowsWholeCharactersAndAStandInForEveryOtherByte) {
  const TxtCase cases[] = {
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
  for (const TxtCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.value);
    const ByteText shown = byteText(c.value, stand_in::doubleByteCodePage);
    EXPECT_EQ(std::string(shown.text), std::string(c.text));
    EXPECT_EQ(shown.length, std::string(c.text).size());
    EXPECT_EQ(shown.editable, c.editable);
  }
}

// What the TXT field's promise rests on, for every byte in every position (the other bytes 'A', a
// second byte to most lead bytes; the lead byte 81; or 82, a lead byte that makes no character with
// 40..4E) and for the sample values: the text is whole characters of the code page, one byte of
// text per byte shown, and editable exactly when it reads back as the value.
TEST(ByteText, UnderADoubleByteCodePageTheTextIsWholeCharactersAndEditableExactlyWhenItReadsBack) {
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

// Under UTF-8 as the ANSI code page: sequences of up to four bytes are shown as their characters,
// and every byte of a sequence that is none, or that the field cannot show alone, by a stand-in.
TEST(ByteText, UnderUtf8ShowsValidSequencesAndAStandInForEveryOtherByte) {
  const TxtCase cases[] = {
      {0x0000C384u, "\xC3\x84", true},                 // Ä
      {0x41C38442u, "A\xC3\x84" "B", true},            // A Ä B
      {0x00E38182u, "\xE3\x81\x82", true},            // あ
      {0xF09F9880u, "\xF0\x9F\x98\x80", true},        // U+1F600
      {0x41E38182u, "A\xE3\x81\x82", true},
      {0xE3818241u, "\xE3\x81\x82" "A", true},
      {0x000041C3u, "A?", false},                      // a lead byte last
      {0xC3414141u, "?AAA", false},                    // a lead byte before ASCII
      {0x80808080u, "????", false},                    // continuation bytes alone
      {0xC0804141u, "??AA", false},                    // overlong
      {0xEDA08041u, "???A", false},                    // a surrogate
      {0x0041CC81u, "A??", false},                     // A and a combining acute accent
      {0x00E2808Eu, "???", false},                     // the left-to-right mark
      {0xC3840041u, "\xC3\x84 A", false},              // a zero byte inside
      {0xF09F9800u, "??? ", false},                    // a sequence cut short by a zero byte
  };
  for (const TxtCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.value);
    const ByteText shown = byteText(c.value, utf8Character);
    EXPECT_EQ(std::string(shown.text), std::string(c.text));
    EXPECT_EQ(shown.editable, c.editable);
  }
}

}  // namespace
