#include "tests/float_worked_table.h"
#include "value/float_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "tests/float_halfway_texts.h"
#include "tests/float_random_texts.h"
#include "tests/float_text_reference.h"
#include "value/float_class.h"

// The FLT field's text conversion. The worked tables of the conversion are the arbiter; they are
// repeated here row by row, byte for byte. The same tests run natively and, in the Windows
// build, under Wine, where they also show that both builds give the same digits.

namespace {

struct TextCase {
  uint32_t bits;
  const char* text;
};

std::string textOf(uint32_t bits) {
  char out[FLOAT_TEXT_SIZE];
  std::memset(out, 'X', sizeof out);
  const unsigned length = floatToText(bits, out);
  EXPECT_LE(length, FLOAT_TEXT_SIZE - 1) << std::hex << bits;
  EXPECT_EQ(out[length], '\0') << std::hex << bits;
  return std::string(out, length);
}

::testing::AssertionResult parsesTo(const char* text, uint32_t expected) {
  uint32_t bits = 0xDEADBEEFu;
  if (!textToFloat(text, &bits)) return ::testing::AssertionFailure() << "rejected \"" << text << '"';
  if (bits != expected)
    return ::testing::AssertionFailure() << '"' << text << "\" gave " << std::hex << bits << ", expected "
                                         << expected;
  return ::testing::AssertionSuccess();
}

// ---- floatToText ----------------------------------------------------------------------------------

TEST(FloatToText, WorkedTable) {
  for (const FloatWorkedValue& row : FLOAT_WORKED_TABLE) EXPECT_EQ(textOf(row.bits), row.text) << std::hex << row.bits;
}

TEST(FloatToText, BothZerosAreZero) {
  EXPECT_EQ(textOf(0x00000000u), "0");
  EXPECT_EQ(textOf(0x80000000u), "0");
}

// The open choice of the scaled path: P is the exact power of ten rounded in the required
// direction, never a unit further. The 1e-15 row follows from that rule (10^31 is not a double).
TEST(FloatToText, ExactnessOfThePowerOfTen) {
  EXPECT_EQ(textOf(0x3F000000u), "0.5");
  EXPECT_EQ(textOf(0x40200000u), "2.5");
  EXPECT_EQ(textOf(0x26901D7Du), "0.000000000000001000000003627494");
  EXPECT_EQ(textOf(0xA6901D7Du), "-0.000000000000001000000003627494");  // the longest: 33 characters
  EXPECT_EQ(textOf(0xA6901D7Du).size(), FLOAT_TEXT_SIZE - 1);
}

// Further rows worked out with exact rational arithmetic from the conversion's rules.
TEST(FloatToText, RulesAtTheirEdges) {
  const TextCase cases[] = {
      // integer path: every integral value with 0 <= n <= 15
      {0x4B800000u, "16777216"},
      {0x59800000u, "4503599627370496"},
      {0xBF800000u, "-1"},
      {0x59FFFFFFu, "9007198717870080"},
      // n estimated one too high, corrected by the factor ten
      {0x5A0E1BC9u, "9999999198822400"},
      {0x5A0E1BCAu, "10000000272564224"},
      // the largest fixed-notation numbers (n = 16) and the first in exponent notation (n = 17)
      {0x5A7FFFFFu, "18014397435740160"},
      {0x5BB1A2BCu, "99999998430674928"},
      {0x5BB1A2BDu, "1.0000000702e+17"},
      // 16 significant digits below one, down to n = -15; exponent notation from n = -16
      {0x3F7FFFFFu, "0.9999999403953555"},
      {0x3F800001u, "1.0000001192092896"},
      {0x3DCCCCCCu, "0.09999999403953555"},
      {0x322BCC77u, "0.000000009999999939225292"},
      {0x34000000u, "0.0000001192092895507812"},
      {0x3E000000u, "0.125"},
      {0x26901D7Cu, "9.9999989774e-16"},
      {0x24E69595u, "1.0000000168e-16"},
      {0x2681B423u, "8.9999992914e-16"},
      // exponent notation: 11 digits cut, not rounded; trailing zeros removed
      {0x00800001u, "1.1754944909e-38"},
      {0x80800000u, "-1.1754943508e-38"},
      {0x7F7FFFFEu, "3.4028232635e+38"},
      {0xFF7FFFFFu, "-3.4028234663e+38"},
      {0x7E96769Au, "1.0000000694e+38"},
      {0x7149F2CAu, "1.000000015e+30"},
      {0x062DDCEFu, "3.27e-35"},
      {0x1F705E53u, "5.09e-20"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(textOf(c.bits), c.text) << std::hex << c.bits;
}

// Denormals, infinities and NaNs are named by floatClassName before the FLT field asks for
// digits; should one reach floatToText anyway, it writes the same name instead of misreading it.
TEST(FloatToText, NamesPatternsThatAreNotForIt) {
  EXPECT_EQ(textOf(0x00000001u), "Denormalized Number");
  EXPECT_EQ(textOf(0x807FFFFFu), "Denormalized Number");
  EXPECT_EQ(textOf(0x7F800000u), "+Infinity");
  EXPECT_EQ(textOf(0xFF800000u), "-Infinity");
  EXPECT_EQ(textOf(0x7FC00000u), "NaN");
  EXPECT_EQ(textOf(0xFFFFFFFFu), "NaN");
}

// The rounding mode of the caller is what floatToText finds and what it leaves.
TEST(FloatToText, LeavesTheFloatingPointEnvironmentAsItFoundIt) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  std::fenv_t before;
  ASSERT_EQ(std::fegetenv(&before), 0);
  EXPECT_EQ(textOf(0x3C23D70Au), "0.009999999776482584");
  EXPECT_EQ(textOf(0x7F7FFFFFu), "3.4028234663e+38");
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  uint32_t bits = 0;
  EXPECT_TRUE(textToFloat("4.1999998092651376", &bits));
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  std::fesetenv(&before);
}

// ---- textToFloat ----------------------------------------------------------------------------------

TEST(TextToFloat, WorkedTable) {
  const TextCase cases[] = {
      {0x00000000u, ""},
      {0x00000000u, "."},
      {0x00000000u, "e5"},
      {0x80000000u, "-0"},
      {0x80000000u, "-."},
      {0x40E00000u, "+7"},
      {0x40E00000u, "7."},
      {0xBF000000u, "-.5"},
      {0x3DCCCCCDu, "0.1"},
      {0x43160000u, "1.5e+2"},
      {0x42C80000u, "1E2"},
      {0x3F800000u, "1e-0"},
      {0x4B800000u, "16777217"},  // tie to even
      {0x7F7FFFFFu, "3.4028235e38"},
      {0x7F800000u, "3.5e38"},
      {0x00000001u, "1e-45"},
      {0x00000000u, "1e-46"},
  };
  for (const TextCase& c : cases) EXPECT_TRUE(parsesTo(c.text, c.bits));
}

TEST(TextToFloat, RejectsTheMalformedExamplesAndLeavesTheResultAlone) {
  const char* rejected[] = {"1e", "1e-", "-", "+", "1.2.3", "1e5e5", "1e5.5", " 1", "1,5", "--1", "+-1", "0x10"};
  for (const char* text : rejected) {
    uint32_t bits = 0x12345678u;
    EXPECT_FALSE(textToFloat(text, &bits)) << '"' << text << '"';
    EXPECT_EQ(bits, 0x12345678u) << '"' << text << '"';
  }
}

TEST(TextToFloat, AcceptanceRulesCharacterByCharacter) {
  const char* rejected[] = {"e",    "E",    "1e+",  "1E-",  "e+",   "-e",  "+e-",  "1 ",  "1e5 ",   "1e+-5",
                            "1e--5", "1ee5", "1e5E5", ".1.", "1..", "1.e.5", "1e.5", "inf", "nan", "Infinity",
                            "0x1p3", "1f",   "1d",    "+.+", "1-",  "1+1",   "\t1",  "1\n", "\xD9\xA1"};
  for (const char* text : rejected) {
    uint32_t bits = 0;
    EXPECT_FALSE(textToFloat(text, &bits)) << '"' << text << '"';
  }
  const TextCase accepted[] = {
      {0x00000000u, "+."}, {0x80000000u, "-e5"},     {0x00000000u, "+e-5"},  {0x00000000u, ".e5"},
      {0x41200000u, "1.e1"},   {0x41200000u, "1.E+1"},   {0x3DCCCCCDu, ".1"},    {0x3DCCCCCDu, "1e-1"},
      {0xC2C80000u, "-1E2"},   {0x3F800000u, "000001"},  {0x3F800000u, "1.000"}, {0x3F800000u, "1e0000"},
      {0x41200000u, "1e00000000000000000001"},  // leading zeros of the exponent do not saturate
      {0x00000000u, "0e99"},   {0x80000000u, "-0.0e-7"},
  };
  for (const TextCase& c : accepted) EXPECT_TRUE(parsesTo(c.text, c.bits));
}

TEST(TextToFloat, OverflowAndUnderflowAreNotRejections) {
  EXPECT_TRUE(parsesTo("1e39", 0x7F800000u));
  EXPECT_TRUE(parsesTo("-1e39", 0xFF800000u));
  EXPECT_TRUE(parsesTo("-1e-46", 0x80000000u));
  EXPECT_TRUE(parsesTo("-1e-45", 0x80000001u));
  EXPECT_TRUE(parsesTo("1.1754943508e-38", 0x00800000u));
  EXPECT_TRUE(parsesTo("1.1754942e-38", 0x007FFFFFu));  // largest denormal
  EXPECT_TRUE(parsesTo("3.4028234663e+38", 0x7F7FFFFFu));
  EXPECT_TRUE(parsesTo("340282356779733661637539395458142568448", 0x7F800000u));  // 2^128 - 2^103
  // One below 2^128 - 2^103, the halfway point to infinity: the largest finite value. (Rounded
  // twice, first to a 64-bit significand, it became the halfway point and then infinity.)
  EXPECT_TRUE(parsesTo("340282356779733661637539395458142568447", 0x7F7FFFFFu));
  EXPECT_TRUE(parsesTo("340282356779733642999999999999999999999", 0x7F7FFFFFu));
}

// The exponent's digits are read into a count that stops growing far beyond the length of any
// text. The original wrapped it modulo 2^32 (so 1e4294967296 was 1 and 1e4294967297 was 10).
TEST(TextToFloat, ExponentCounterSaturatesInsteadOfWrapping) {
  EXPECT_TRUE(parsesTo("1e4294967295", 0x7F800000u));
  EXPECT_TRUE(parsesTo("1e4294967296", 0x7F800000u));
  EXPECT_TRUE(parsesTo("1e4294967297", 0x7F800000u));
  EXPECT_TRUE(parsesTo("1e+99999999999999999999999999", 0x7F800000u));
  EXPECT_TRUE(parsesTo("-1e4294967296", 0xFF800000u));
  EXPECT_TRUE(parsesTo("1e-4294967295", 0x00000000u));
  EXPECT_TRUE(parsesTo("1e-4294967296", 0x00000000u));
  EXPECT_TRUE(parsesTo("1e-4294967297", 0x00000000u));
  EXPECT_TRUE(parsesTo("-1e-4294967296", 0x80000000u));
  EXPECT_TRUE(parsesTo("0e4294967296", 0x00000000u));
  EXPECT_TRUE(parsesTo("-0e4294967296", 0x80000000u));
  EXPECT_TRUE(parsesTo("1e18446744073709551616", 0x7F800000u));  // 2^64
  EXPECT_TRUE(parsesTo("1e-18446744073709551616", 0x00000000u));
}

// The size of the exponent costs nothing: the largest exponents cost about as much as a short
// text (the original applied them one step of ten at a time and took seconds for each).
TEST(TextToFloat, LargeExponentsAreFast) {
  const char* texts[] = {"1e4294967295", "1e-4294967295", "0e4294967295", "9.9e-4294967295", "0.000001e4294967295",
                         "1e-4000000000", "1e99999999999999999999"};
  const auto start = std::chrono::steady_clock::now();
  uint32_t sink = 0;
  for (int i = 0; i < 2000; ++i) {
    for (const char* text : texts) {
      uint32_t bits = 0;
      ASSERT_TRUE(textToFloat(text, &bits));
      sink ^= bits;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 1.0) << "14000 conversions with huge exponents";  // about 2 ms here
  EXPECT_NE(sink, 1u);
}

// Precision and rounding control of the x87 unit: a thread may start with 53-bit precision
// (Windows does that). textToFloat reads in integers only, so the control word it finds changes
// nothing, and it stays as it was.
#if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
uint16_t x87ControlWord() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}
void setX87ControlWord(uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

TEST(TextToFloat, SameResultWhateverTheX87ControlWord) {
  // Texts whose result needs more than 53 bits of working precision, or exercises rounding.
  const char* texts[] = {"0.1000000014901161", "16777217", "1.00000005960464477539062500000000001",
                         "3.4028235e38",       "1e-45",    "4.1999998092651376",
                         "0.000000000000001000000003627494", "340282356779733661637539395458142568447",
                         "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46",
                         "123456789012345678901234567890e-20"};
  const uint16_t original = x87ControlWord();
  std::vector<uint32_t> expected;
  for (const char* text : texts) {
    uint32_t bits = 0;
    ASSERT_TRUE(textToFloat(text, &bits));
    expected.push_back(bits);
  }
  const uint16_t words[] = {
      static_cast<uint16_t>((original & ~0x0F00) | 0x0200),  // 53-bit precision
      static_cast<uint16_t>((original & ~0x0F00) | 0x0000),  // 24-bit precision
      static_cast<uint16_t>((original & ~0x0F00) | 0x0F00),  // 64-bit, toward zero
      static_cast<uint16_t>((original & ~0x0F00) | 0x0B00),  // 64-bit, upward
  };
  for (uint16_t word : words) {
    setX87ControlWord(word);
    for (size_t i = 0; i < std::size(texts); ++i) {
      uint32_t bits = 0;
      const bool accepted = textToFloat(texts[i], &bits);
      const uint16_t after = x87ControlWord();
      setX87ControlWord(original);
      EXPECT_TRUE(accepted);
      EXPECT_EQ(bits, expected[i]) << texts[i] << " with control word " << std::hex << word;
      EXPECT_EQ(after, word) << "control word not restored";
      setX87ControlWord(word);
    }
    setX87ControlWord(original);
  }
  EXPECT_EQ(x87ControlWord(), original);
}
#endif

// The acceptance rules against their plain reading (tests/float_text_reference.h) on edge texts
// and random texts of the accepted shapes, half of them near a halfway point between two binary32
// values; the pattern against the answer a text is made with, where it has one, and, where the C
// library is glibc, against its correctly rounded strtof.
TEST(TextToFloat, MatchesTheReferenceOnRandomTexts) {
  std::vector<random_texts::Text> texts;
  for (const char* text :
       {"", "0", "1", "-1", "1.5", "99999999999999999999", "18446744073709551615", "18446744073709551616",
        "18446744073709551625", "184467440737095516159", "0.00000000000000000000000000000000000000000000140129846",
        "1e-38", "1.17549435e-38", "3.40282347e+38", "9" "99999999999999999999999999999999999999e-1",
        "123456789012345678901234567890123456789012345678901234567890", "0.5e-44", "0.7e-45", "1.4e-45",
        "2.1e-45", "7.006492321624085e-46", "7.006492321624086e-46", "3.4028235677973366e38",
        "3.4028235677973367e38", "0.1e40", "1000000000000000000000000000000000000000e-80"})
    texts.push_back({text});
  random_texts::Stream stream(0x9E3779B97F4A7C15u);  // deterministic texts
  for (int i = 0; i < 20000; ++i) texts.push_back(random_texts::next(stream));
  size_t known = 0;
  for (const random_texts::Text& t : texts) {
    uint32_t bits = 0x11111111u;
    const bool accepted = textToFloat(t.text.c_str(), &bits);
    ASSERT_EQ(accepted, reference::acceptsFloatText(t.text.c_str())) << '"' << t.text << '"';
    if (t.known) {
      ASSERT_EQ(bits, t.expected) << '"' << t.text << '"';
      ++known;
    }
#ifdef NUMVUE_HAVE_GLIBC_STRTOF
    uint32_t expected = 0x22222222u;
    if (accepted) {
      ASSERT_TRUE(reference::strtofReading(t.text.c_str(), &expected));
      ASSERT_EQ(bits, expected) << '"' << t.text << '"';
    }
#endif
  }
  EXPECT_GT(known, 5000u);
}

// Texts on and next to the halfway point between two binary32 values, where a reader that rounds
// twice or estimates too coarsely goes wrong: the point itself with every digit (a tie), cut to
// 9 to 114 digits, one unit of the last place up and down, in six notations, both signs. Their
// answers follow from how they are made (tests/float_halfway_texts.h).
TEST(TextToFloat, NearestOnAndNextToHalfwayPoints) {
  std::vector<uint32_t> patterns = {0x00000000u, 0x00000001u, 0x007FFFFEu, 0x007FFFFFu, 0x00800000u,
                                    0x3F7FFFFFu, 0x3F800000u, 0x4B7FFFFFu, 0x4B800000u, 0x4B73B0E8u,
                                    0x4DAD0F47u, 0x7F7FFFFEu, 0x7F7FFFFFu, 0x3DCCCCCCu, 0x26901D7Cu, 0x5A7FFFFFu};
  for (uint32_t bits = 0x00000005u; bits < 0x7F7FFFFFu; bits += 49999991u) patterns.push_back(bits);
  const size_t counts[] = {9, 10, 12, 17, 18, 19, 20, 24, 30, 40, 60, 112, 113, 114};
  size_t compared = 0;
  for (uint32_t below : patterns) {
    halfway::forEachHalfwayText(below, counts, [&](const halfway::Case& c) {
      std::string negative = c.text;
      negative.insert(negative.begin(), '-');
      EXPECT_TRUE(parsesTo(c.text.c_str(), c.expected));
      EXPECT_TRUE(parsesTo(negative.c_str(), c.expected | FLOAT_SIGN_MASK));
      compared += 2;
    });
  }
  EXPECT_GT(compared, 20000u);
}

// ---- The round trip ---------------------------------------------------------------------------

// textToFloat(floatToText(bits)) == bits for zero and normal patterns (tools/float_roundtrip_check
// --all covers every one of them). Negative zero is the one exception: its text is "0", which
// reads back as positive zero; the FLT field names it "Zero" and never asks for its digits.
TEST(FloatRoundTrip, SampleOfZeroAndNormalPatterns) {
  std::vector<uint32_t> patterns = {0x00000000u, 0x00800000u, 0x7F7FFFFFu, 0x3F800000u, 0x3F7FFFFFu};
  for (uint32_t field = 1; field <= 254; ++field)
    for (uint32_t fraction : {0x000000u, 0x000001u, 0x000002u, 0x400000u, 0x3FFFFFu, 0x7FFFFEu, 0x7FFFFFu})
      for (uint32_t sign : {0u, FLOAT_SIGN_MASK}) patterns.push_back(sign | field << 23 | fraction);
  for (uint32_t bits = 0x00800000u; bits < 0x7F800000u; bits += 40009u) {
    patterns.push_back(bits);
    patterns.push_back(bits | FLOAT_SIGN_MASK);
  }
  for (uint32_t bits : patterns) {
    const std::string text = textOf(bits);
    uint32_t back = 0xDEADBEEFu;
    ASSERT_TRUE(textToFloat(text.c_str(), &back)) << text;
    ASSERT_EQ(back, bits) << std::hex << bits << " \"" << text << '"';
  }
  uint32_t back = 0xDEADBEEFu;
  ASSERT_TRUE(textToFloat(textOf(NEGATIVE_ZERO).c_str(), &back));
  EXPECT_EQ(back, 0x00000000u);
}

// ---- Special classes -----------------------------------------------------------------------------

TEST(FloatClass, NamesTheSpecialPatterns) {
  struct ClassCase {
    uint32_t bits;
    const char* name;
  };
  const ClassCase cases[] = {
      {0x80000000u, "Zero"},
      {0x00000001u, "Denormalized Number"},
      {0x807FFFFFu, "Denormalized Number"},
      {0x00400000u, "Denormalized Number"},
      {0x80000001u, "Denormalized Number"},
      {0x7F800001u, "NaN"},
      {0x7FC00000u, "NaN"},
      {0xFFFFFFFFu, "NaN"},
      {0xFF800001u, "NaN"},
      {0x7F800000u, "+Infinity"},
      {0xFF800000u, "-Infinity"},
      {0x00000000u, nullptr},
      {0x00800000u, nullptr},
      {0x3F800000u, nullptr},
      {0x7F7FFFFFu, nullptr},
      {0xFF7FFFFFu, nullptr},
      {0x80800000u, nullptr},
  };
  for (const ClassCase& c : cases) {
    const char* name = floatClassName(c.bits);
    if (c.name == nullptr) {
      EXPECT_EQ(name, nullptr) << std::hex << c.bits;
    } else {
      ASSERT_NE(name, nullptr) << std::hex << c.bits;
      EXPECT_STREQ(name, c.name) << std::hex << c.bits;
    }
  }
}

TEST(FloatClass, ExactlyZeroAndNormalsTakeTheNumberPath) {
  for (uint32_t high = 0; high < 0x200u; ++high) {  // every sign and exponent, a few fractions
    for (uint32_t fraction : {0x000000u, 0x000001u, 0x7FFFFFu, 0x123456u}) {
      const uint32_t bits = high << 23 | fraction;
      const uint32_t field = high & 0xFFu;
      const bool numberPath = bits == 0 || (field != 0 && field != 0xFF);
      EXPECT_EQ(floatClassName(bits) == nullptr, numberPath) << std::hex << bits;
    }
  }
}

}  // namespace
