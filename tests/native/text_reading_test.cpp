// How far each field's reader gets in a text: numvue-cli's strict reading refuses every text
// whose reader stops before the end or finds no digit, so a wrong length or digit flag would let
// a malformed text through as a number, or refuse a good one.
#include "value/text_reading.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "value/binary_text.h"
#include "value/byte_text.h"
#include "value/decimal_text.h"
#include "value/float_text.h"
#include "value/hex_text.h"
#include "value/radix_text.h"
#include "value_sample.h"

namespace {

struct ReadingCase {
  const char* reader;
  const char* text;
  uint32_t value;
  size_t length;
  bool hasDigit;
  bool inRange;
};

TextReading readWith(const std::string& reader, const char* text) {
  if (reader == "hex") return hexReading(text);
  if (reader == "dec") return decimalReading(text, false);
  if (reader == "dec signed") return decimalReading(text, true);
  if (reader == "txt") return txtReading(text);
  if (reader == "bin") return binReading(text);
  if (reader == "rdx 3") return rdxReading(text, 3);
  if (reader == "rdx 9") return rdxReading(text, 9);
  if (reader == "flt") return floatReading(text);
  ADD_FAILURE() << "no reader " << reader;
  return {};
}

TEST(TextReading, EachReaderSaysHowFarItGot) {
  const std::string oneAnd32Zeros = "1" + std::string(32, '0'), zeroAnd32Ones = "0" + std::string(32, '1');
  const std::string ones33 = std::string(33, '1'), splitOnes = "11111111 11111111 11111111 11111111 ";
  const ReadingCase cases[] = {
      {"hex", "1a2B", 0x1A2B, 4, true, true},
      {"hex", "0x10", 0, 1, true, true},
      {"hex", "0X1f", 0, 1, true, true},
      {"hex", "ghij", 0, 0, false, true},
      {"hex", " ff", 0, 0, false, true},
      {"hex", "", 0, 0, false, true},
      {"hex", "12G4", 0x12, 2, true, true},
      {"dec", "4294967295", 0xFFFFFFFF, 10, true, true},
      {"dec", "  7", 7, 3, true, true},
      {"dec", "12abc", 12, 2, true, true},
      {"dec", "+5", 0, 0, false, true},
      {"dec", "-1", 0, 0, false, true},          // no sign in unsigned mode
      {"dec", "4294967296", 0, 10, true, false},  // read to the end, but out of range
      {"dec", "99999999999999999999x", 0, 20, true, false},
      {"dec", " ", 0, 1, false, true},
      {"dec signed", "-2147483648", 0x80000000, 11, true, true},
      {"dec signed", "-2147483649", 0, 11, true, false},
      {"dec signed", "2147483648", 0, 10, true, false},
      {"dec signed", "-", 0, 1, false, true},
      {"dec signed", "- 5", 0, 1, false, true},
      {"txt", "AB", 0x4142, 2, true, true},
      {"txt", "ABCDE", 0x41424344, 4, true, true},
      {"txt", "", 0, 0, false, true},
      {"bin", "1111 0000", 0xF0, 9, true, true},
      {"bin", "10 2 1", 2, 3, true, true},
      {"bin", "   ", 0, 3, false, true},
      {"bin", "0b101", 0, 1, true, true},
      // Past 32 bits: the value wraps, as the dialog reads it, and is out of range.
      {"bin", oneAnd32Zeros.c_str(), 0, 33, true, false},
      {"bin", ones33.c_str(), 0xFFFFFFFF, 33, true, false},
      {"bin", zeroAnd32Ones.c_str(), 0xFFFFFFFF, 33, true, true},  // leading zeros do not count
      {"bin", splitOnes.c_str(), 0xFFFFFFFF, 36, true, true},
      {"rdx 3", "12x3", 5, 2, true, true},
      {"rdx 3", "-12", 0xFFFFFFFB, 3, true, true},
      {"rdx 3", "-", 0, 1, false, true},
      {"rdx 3", "1-1", 1, 1, true, true},
      {"rdx 3", "3", 0, 0, false, true},
      {"rdx 3", "102002022201221111210", 0xFFFFFFFF, 21, true, true},
      {"rdx 3", "102002022201221111211", 0, 21, true, false},  // 0xFFFFFFFF + 1
      {"rdx 3", "0000102002022201221111210", 0xFFFFFFFF, 25, true, true},
      {"rdx 3", "-12112122212110202102", 0x80000000, 21, true, true},  // -2147483648
      {"rdx 3", "-12112122212110202110", 0x7FFFFFFF, 21, true, false},  // -2147483649
      {"rdx 9", "88888888888888888888888", 0x1BDC05F8, 23, true, false},
      {"rdx 9", "12068657453", 0xFFFFFFFF, 11, true, true},
      {"flt", "1.5e+2", 0x43160000, 6, true, true},
      {"flt", "-0", 0x80000000, 2, true, true},
      {"flt", ".", 0, 1, false, true},
      {"flt", "e5", 0, 2, false, true},           // exponent digits alone are no number's digit
      {"flt", "", 0, 0, false, true},
      {"flt", "-", 0, 0, false, true},            // a lone sign
      {"flt", "1e", 0, 1, false, true},           // the marker without its digits
      {"flt", "1e-", 0, 1, false, true},
      {"flt", "1.2.3", 0, 3, false, true},
      {"flt", "1e5e5", 0, 3, false, true},
      {"flt", "1e5.5", 0, 3, false, true},
      {"flt", " 1", 0, 0, false, true},
      {"flt", "0x10", 0, 1, false, true},
  };
  for (const ReadingCase& c : cases) {
    const TextReading reading = readWith(c.reader, c.text);
    const std::string where = std::string(c.reader) + " \"" + c.text + '"';
    EXPECT_EQ(reading.value, c.value) << where;
    EXPECT_EQ(reading.length, c.length) << where;
    EXPECT_EQ(reading.hasDigit, c.hasDigit) << where;
    EXPECT_EQ(reading.inRange, c.inRange) << where;
  }
}

// Writes a number of up to 64 bits in the radix, as the RDX field would if it had the room.
std::string digitsOf(uint64_t number, unsigned radix) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + number % radix));
    number /= radix;
  } while (number != 0);
  return digits;
}

// In every radix the range ends where 32 bits end: 4294967295 and -2147483648 are in, one further
// out is not, whichever digit the multiplication goes past 32 bits at.
TEST(TextReading, RdxIsInRangeExactlyFromMinus2147483648To4294967295) {
  const struct {
    int64_t number;
    bool inRange;
  } edges[] = {{0xFFFFFFFFll, true},      {0x100000000ll, false}, {0x1FFFFFFFFll, false},
               {-0x80000000ll, true},     {-0x80000001ll, false}, {-0xFFFFFFFFll, false},
               {0, true},                 {-1, true}};
  for (unsigned radix = 3; radix <= 9; ++radix) {
    for (const auto& edge : edges) {
      const uint64_t magnitude = edge.number < 0 ? static_cast<uint64_t>(-edge.number) : static_cast<uint64_t>(edge.number);
      std::string text = edge.number < 0 ? "-" : "";
      text += digitsOf(magnitude, radix);
      const TextReading reading = rdxReading(text.c_str(), radix);
      EXPECT_EQ(reading.inRange, edge.inRange) << text << " radix " << radix;
      EXPECT_EQ(reading.value, static_cast<uint32_t>(edge.number)) << text << " radix " << radix << ": wraps as the dialog reads it";
      EXPECT_EQ(reading.length, text.size()) << text << " radix " << radix;
    }
  }
}

// Every text a formatter writes is read whole by its field's reader, digits and all.
TEST(TextReading, EveryFormattedTextIsReadWhole) {
  for (uint32_t value : sampleValues()) {
    char hex[HEX_TEXT_SIZE], dec[DECIMAL_TEXT_SIZE], bin[BINARY_TEXT_SIZE], rdx[RADIX_TEXT_SIZE];
    const unsigned hexLength = hexDigits(value, hex);
    const unsigned decLength = decimalText(value, true, dec);
    const unsigned binLength = binaryText(value, true, bin);
    const unsigned rdxLength = radixDigits(value, 3, rdx);
    const TextReading readings[] = {hexReading(hex), decimalReading(dec, true), binReading(bin), rdxReading(rdx, 3)};
    const unsigned lengths[] = {hexLength, decLength, binLength, rdxLength};
    for (unsigned i = 0; i < 4; ++i) {
      ASSERT_EQ(readings[i].value, value) << i;
      ASSERT_EQ(readings[i].length, lengths[i]) << i;
      ASSERT_TRUE(readings[i].hasDigit && readings[i].inRange) << i;
    }
  }
}

}  // namespace
