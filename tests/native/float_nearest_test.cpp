#include "value/float_nearest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "value/float_midpoint.h"
#include "value/float_text.h"
#include "value/wide_integer.h"

// The FLT field reads a text as the binary32 value nearest to its exact decimal value, ties to
// even, however it is written. Halfway points between neighbouring values in full (they can have
// over 100 significant digits) came from exact rational arithmetic.

namespace {

struct Reading {
  const char* text;
  uint32_t bits;
};

::testing::AssertionResult readsAs(const std::string& text, uint32_t expected) {
  uint32_t bits = 0xDEADBEEFu;
  if (!textToFloat(text.c_str(), &bits)) return ::testing::AssertionFailure() << "rejected \"" << text << '"';
  if (bits != expected)
    return ::testing::AssertionFailure() << '"' << text << "\" gave " << std::hex << bits << ", expected " << expected;
  return ::testing::AssertionSuccess();
}

// The same number written in different ways gave different floats when every step was rounded
// (3.62932464e8 gave 0x4DAD0F47, 1.59705365e7 gave 0x4B73B0E9).
TEST(FloatNearest, TheSameNumberWrittenAnyWayReadsAlike) {
  const Reading readings[] = {
      {"362932464", 0x4DAD0F48u},  // halfway between 0x4DAD0F47 and 0x4DAD0F48: the even one
      {"3.62932464e8", 0x4DAD0F48u},
      {"36293246.4e1", 0x4DAD0F48u},
      {"0.362932464E+9", 0x4DAD0F48u},
      {"362932464000e-3", 0x4DAD0F48u},
      {"3629324640000000000000000000000e-22", 0x4DAD0F48u},
      {"15970536.5", 0x4B73B0E8u},  // halfway between 0x4B73B0E8 and 0x4B73B0E9: the even one
      {"1.59705365e7", 0x4B73B0E8u},
      {"159705365e-1", 0x4B73B0E8u},
      {".0000000159705365e15", 0x4B73B0E8u},
      {"15970537.5", 0x4B73B0EAu},  // halfway again, the even one is above
      {"1.59705375e7", 0x4B73B0EAu},
      {"16777217", 0x4B800000u},  // 2^24 + 1, halfway
      {"1.6777217e7", 0x4B800000u},
      {"16777217.0000000000000000000000000000", 0x4B800000u},
      {"1.000000059604644775390625", 0x3F800000u},  // 1 + 2^-24, halfway
      {"0.1000000059604644775390625e1", 0x3F800000u},
      {"-1.000000059604644775390625", 0xBF800000u},
  };
  for (const Reading& r : readings) EXPECT_TRUE(readsAs(r.text, r.bits));
}

// Halfway points written in full, and a last digit far down that tips the balance.
TEST(FloatNearest, TheLastDigitOfAHalfwayPointDecides) {
  const Reading readings[] = {
      {"16777217.000000000000000000000000000000000001", 0x4B800001u},
      {"16777216.999999999999999999999999999999999999", 0x4B800000u},
      {"1.000000059604644775390625000000000000000000000000000000001", 0x3F800001u},
      {"1.000000059604644775390624999999999999999999999999999999999", 0x3F800000u},
      // half the least denormal, 2^-150
      {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46",
       0x00000000u},
      {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015626e-46",
       0x00000001u},
      {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015624e-46",
       0x00000000u},
      {"7.0064923216240853546186479164495806564013e-46", 0x00000000u},
      {"7.0064923216240853546186479164495806564014e-46", 0x00000001u},
      // 1.5 times the least denormal: halfway between 1 and 2, the even one is 2
      {"2.101947696487225606385594374934874196920392912814773657635602425834686624028790902229957282543182373046875e-45",
       0x00000002u},
      {"2.101947696487225606385594374934874196920392912814773657635602425834686624028790902229957282543182373046874e-45",
       0x00000001u},
      // between the largest denormal and the least normal
      {"1.1754942807573642917278829910357665133228589927589904276829631184250030649651730385585324256680905818939208984375e-38",
       0x00800000u},
      {"1.1754942807573642917278829910357665133228589927589904276829631184250030649651730385585324256680905818939208984374e-38",
       0x007FFFFFu},
      // between the largest finite value and infinity, 2^128 - 2^103
      {"340282356779733661637539395458142568448", 0x7F800000u},
      {"340282356779733661637539395458142568447", 0x7F7FFFFFu},
      {"340282356779733661637539395458142568447.99999999999999999999999", 0x7F7FFFFFu},
      {"3.40282356779733661637539395458142568448000000000000000001e38", 0x7F800000u},
      {"-340282356779733661637539395458142568447", 0xFF7FFFFFu},
  };
  for (const Reading& r : readings) EXPECT_TRUE(readsAs(r.text, r.bits));
}

// The pieces one after the other.
std::string joined(std::initializer_list<std::string> pieces) {
  std::string text;
  for (const std::string& piece : pieces) text.insert(text.end(), piece.begin(), piece.end());
  return text;
}

// Only the first 113 significant digits can decide; the rest matter only as "not all zeros".
// Zeros before and after the digits, and exponents that make up for them, change nothing.
TEST(FloatNearest, DigitsFarDownAndZerosAnywhere) {
  const std::string half = "700649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625";
  const std::string zeros(500, '0'), point45 = joined({"0.", std::string(45, '0')});
  EXPECT_TRUE(readsAs(joined({point45, half}), 0x00000000u));  // 2^-150 exactly: even
  EXPECT_TRUE(readsAs(joined({point45, half, zeros}), 0x00000000u));
  EXPECT_TRUE(readsAs(joined({point45, half, zeros, "1"}), 0x00000001u));
  EXPECT_TRUE(readsAs(joined({half, zeros, "1e-", std::to_string(45 + half.size() + 500 + 1)}), 0x00000001u));
  EXPECT_TRUE(readsAs(joined({std::string(300, '0'), "1"}), 0x3F800000u));
  EXPECT_TRUE(readsAs(joined({"0.", std::string(300, '0'), "1e301"}), 0x3F800000u));
  EXPECT_TRUE(readsAs(joined({"1", std::string(300, '0'), "e-300"}), 0x3F800000u));
  EXPECT_TRUE(readsAs(joined({"0.", std::string(60, '0'), "1e-4294967295"}), 0x00000000u));
  EXPECT_TRUE(readsAs(joined({"1", std::string(60, '0'), "e-99"}), 0x000AE398u));  // 1e-39, a denormal
  EXPECT_TRUE(readsAs(std::string(1000, '9'), 0x7F800000u));
  EXPECT_TRUE(readsAs(joined({"0.", std::string(1000, '9')}), 0x3F800000u));
}

// Where the settled answers begin: from 10^39 always infinity, below 10^-46 always zero.
TEST(FloatNearest, TheEdgesOfTheRange) {
  const Reading readings[] = {
      {"1e39", 0x7F800000u},         {"9.99999999999999999999e38", 0x7F800000u}, {"3.4028235e38", 0x7F7FFFFFu},
      {"3.402823567e38", 0x7F7FFFFFu}, {"3.402823568e38", 0x7F800000u},          {"1e38", 0x7E967699u},
      {"1e-45", 0x00000001u},        {"1e-46", 0x00000000u},                     {"9.99999999999999e-47", 0x00000000u},
      {"7.1e-46", 0x00000001u},      {"7e-46", 0x00000000u},                     {"1.401298464324817e-45", 0x00000001u},
      {"1.1754943508222875e-38", 0x00800000u},
  };
  for (const Reading& r : readings) EXPECT_TRUE(readsAs(r.text, r.bits));
}

// ---- The exact decision ---------------------------------------------------------------------------

// The mantissa text (zero-terminated, so that it lives on) and the exponent.
DecimalNumber decimal(const char* mantissa, int64_t exponent) {
  const char* end = mantissa + std::strlen(mantissa);
  const char* point = std::strchr(mantissa, '.');
  return {mantissa, point != nullptr ? point : end, end, exponent};
}

TEST(FloatMidpoint, PicksTheNearerNeighbourOrTheEvenOne) {
  struct Decision {
    const char* mantissa;
    int64_t exponent;
    uint32_t below, result;
  };
  const Decision decisions[] = {
      {"16777217", 0, 0x4B800000u, 0x4B800000u},  // halfway: even
      {"16777217.00000000000000000000000000000001", 0, 0x4B800000u, 0x4B800001u},
      {"16777219", 0, 0x4B800001u, 0x4B800002u},  // halfway: even above
      {"340282356779733661637539395458142568447", 0, 0x7F7FFFFFu, 0x7F7FFFFFu},
      {"340282356779733661637539395458142568448", 0, 0x7F7FFFFFu, 0x7F800000u},  // to infinity
      {"5", -46, 0x00000000u, 0x00000000u},
      {".000000000000000000000000000000000000000000000701", 0, 0x00000000u, 0x00000001u},  // 7.01e-46
      {"15970536.5", 0, 0x4B73B0E8u, 0x4B73B0E8u},
      {"1.59705365", 7, 0x4B73B0E8u, 0x4B73B0E8u},
      {"1.597053650000000000000000000000000000001", 7, 0x4B73B0E8u, 0x4B73B0E9u},
      {"159705365.", -1, 0x4B73B0E8u, 0x4B73B0E8u},
  };
  for (const Decision& d : decisions)
    EXPECT_EQ(nearerNeighbour(decimal(d.mantissa, d.exponent), d.below), d.result) << d.mantissa << 'e' << d.exponent;
}

TEST(FloatNearest, ZeroInEveryForm) {
  for (const char* mantissa : {"", ".", "0", "0000.000", ".0", "0."})
    for (int64_t exponent : {int64_t{0}, int64_t{4000000000}, int64_t{-4000000000}})
      EXPECT_EQ(nearestFloatMagnitude(decimal(mantissa, exponent)), 0u) << '"' << mantissa << "\" e" << exponent;
}

// The digits in order and the first one's place, the point stepped over wherever it is.
TEST(SignificantDigits, WalkOverThePoint) {
  struct Walk {
    const char* mantissa;
    int64_t exponent;
    const char* digits;
    int64_t lead;
  };
  const Walk walks[] = {
      {"120", 0, "120", 2},   {"0.0012", 0, "12", -3}, {"5.", -7, "5", -7},      {".5", 0, "5", -1},
      {"00.0120", 5, "120", 3}, {"9.99", 0, "999", 0}, {"1000.0001", 0, "10000001", 3}, {"0.", 0, "", 0},
  };
  for (const Walk& w : walks) {
    SignificantDigits digits(decimal(w.mantissa, w.exponent));
    std::string taken;
    if (!digits.atEnd()) {
      EXPECT_EQ(digits.leadExponent(), w.lead) << w.mantissa;
    }
    while (!digits.atEnd()) taken += static_cast<char>('0' + digits.take());
    EXPECT_EQ(taken, w.digits) << w.mantissa;
  }
  SignificantDigits rest(decimal("1.000000", 0));
  rest.take();
  EXPECT_TRUE(rest.restIsZero());
  SignificantDigits more(decimal("1.000001", 0));
  more.take();
  EXPECT_FALSE(more.restIsZero());
}

// ---- The fixed-size integer ---------------------------------------------------------------------

TEST(WideInteger, ArithmeticAcrossLimbs) {
  WideInteger<4> a;
  a.multiplyAdd(0, 0xFFFFFFFFu);
  a.multiplyAdd(0xFFFFFFFFu, 0xFFFFFFFFu);  // (2^32 - 1) * (2^32 - 1) + 2^32 - 1 = 2^64 - 2^32
  EXPECT_EQ(a.used, 2u);
  EXPECT_EQ(a.limb[0], 0u);
  EXPECT_EQ(a.limb[1], 0xFFFFFFFFu);
  EXPECT_EQ(a.bitLength(), 64u);

  for (unsigned shift : {0u, 1u, 31u, 32u, 33u, 63u}) {
    WideInteger<4> shifted = a;
    shifted.shiftLeft(shift);
    EXPECT_EQ(shifted.bitLength(), 64u + shift) << shift;
    WideInteger<4> doubled = a;  // the same value made by doubling
    for (unsigned i = 0; i < shift; ++i) doubled.multiplyAdd(2, 0);
    EXPECT_EQ(compare(shifted, doubled), 0) << shift;
  }

  WideInteger<13> power;
  power.multiplyAdd(0, 1);
  power.multiplyByPowerOfFive(158);
  EXPECT_EQ(power.bitLength(), 367u);  // 5^158 = 2^366.86...
  WideInteger<13> smaller = power;
  smaller.multiplyAdd(1, 0);
  EXPECT_EQ(compare(power, smaller), 0);
  WideInteger<13> larger = power;
  larger.multiplyAdd(1, 1);
  EXPECT_EQ(compare(power, larger), -1);
  EXPECT_EQ(compare(larger, power), 1);

  WideInteger<2> zero;
  zero.shiftLeft(40);
  EXPECT_EQ(zero.bitLength(), 0u);
}

}  // namespace
