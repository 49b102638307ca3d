#include "value/byte_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

}  // namespace
