#include "editing/input_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr CharVerdict P = CharVerdict::Pass, S = CharVerdict::Swallow, V = CharVerdict::Paste,
                      M = CharVerdict::MinusRule;

// One row per character class; columns HEX, DEC, RDX (radix 3), BIN.
TEST(InputRules, CharacterTable) {
  const struct {
    unsigned char c;
    CharVerdict hex, dec, rdx3, bin;
  } rows[] = {
      {BACKSPACE, P, P, P, P}, {CTRL_A, P, P, P, P}, {CTRL_C, P, P, P, P}, {CTRL_X, P, P, P, P},
      {CTRL_V, V, V, V, V},    {'0', P, P, P, P},    {'1', P, P, P, P},    {'2', P, P, P, S},
      {'3', P, P, S, S},       {'9', P, P, S, S},    {'A', P, S, S, S},    {'f', P, S, S, S},
      {'F', P, S, S, S},       {'g', S, S, S, S},    {'G', S, S, S, S},    {'x', S, S, S, S},
      {'-', S, M, M, S},       {'+', S, S, S, S},    {' ', S, S, S, P},    {0x1A, S, S, S, S},  // Ctrl+Z
      {'\t', S, S, S, S},      {'\r', S, S, S, S},   {'.', S, S, S, S},    {0xB2, S, S, S, S},
      {'/', S, S, S, S},       {':', S, S, S, S},    {'@', S, S, S, S},    {'`', S, S, S, S},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(charVerdict(FilteredEdit::Hex, row.c, 3), row.hex) << int(row.c);
    EXPECT_EQ(charVerdict(FilteredEdit::Dec, row.c, 3), row.dec) << int(row.c);
    EXPECT_EQ(charVerdict(FilteredEdit::Rdx, row.c, 3), row.rdx3) << int(row.c);
    EXPECT_EQ(charVerdict(FilteredEdit::Bin, row.c, 3), row.bin) << int(row.c);
  }
}

TEST(InputRules, RdxDigitsFollowTheRadix) {
  for (unsigned radix = 3; radix <= 9; ++radix) {
    for (unsigned char digit = '0'; digit <= '9'; ++digit) {
      const CharVerdict expected = static_cast<unsigned>(digit - '0') < radix ? P : S;
      EXPECT_EQ(charVerdict(FilteredEdit::Rdx, digit, radix), expected) << digit << " radix " << radix;
    }
  }
}

TEST(InputRules, MinusOnlyAtTheStartAndNeverTwice) {
  const struct {
    uint32_t selStart, selEnd;
    bool beginsWithMinus;
    bool allowed;
  } cases[] = {
      {0, 0, false, true},   // "5", caret at 0: gives "-5"
      {0, 0, true, false},   // "-5", caret at 0: no second minus
      {1, 1, false, false},  // caret after the 5
      {0, 2, true, true},    // all of "-5" selected: the minus replaces it
      {0, 1, false, true},
      {1, 2, true, false},   // a selection that starts after position 0
  };
  for (const auto& c : cases)
    EXPECT_EQ(minusAllowed(c.selStart, c.selEnd, c.beginsWithMinus), c.allowed)
        << c.selStart << "," << c.selEnd << "," << c.beginsWithMinus;
}

TEST(InputRules, HexPasteKeepsTheLastRunOfDigits) {
  const struct {
    const char* clip;
    const char* text;
  } cases[] = {
      {"0x1A2B", "1A2B"},    {"DEADBEEF12", "ADBEEF12"}, {"0000", "0"},      {"x12", "12"},
      {"value: 1F;", "1F"},  {"xyz", ""},                {"hello", "e"},     {"", ""},
      {"ff", "ff"},          {"12 34", "34"},            {"00012", "12"},    {"000000000012", "12"},
      {"1\n", "1"},          {"123456789", "23456789"},  {"0", "0"},         {"A", "A"},
  };
  for (const auto& c : cases) {
    char out[HEX_PASTE_SIZE];
    hexPasteText(c.clip, std::strlen(c.clip), out);
    EXPECT_STREQ(out, c.text) << c.clip;
  }
}

TEST(InputRules, LeadingRunPasteOfDecAndRdx) {
  const struct {
    const char* clip;
    unsigned radix, maxDigits;
    const char* text;
  } cases[] = {
      {"-0042x", 10, 10, "-0042"},
      {"0042", 10, 10, "42"},
      {" 5", 10, 10, ""},
      {"-", 10, 10, "-"},
      {"000", 10, 10, "0"},
      {"12345678901234", 10, 10, "1234567890"},
      {"-12345678901234", 10, 10, "-1234567890"},  // one longer than the typing limit
      {"12a3", 10, 10, "12"},
      {"1213", 3, 23, "121"},
      {"-0213", 3, 23, "-021"},
      {"8x", 9, 23, "8"},
      {"9", 9, 23, ""},
      {"--5", 10, 10, "-"},
      {"11111111111111111111111111", 3, 23, "11111111111111111111111"},
  };
  for (const auto& c : cases) {
    char out[LEADING_RUN_PASTE_SIZE];
    leadingRunPasteText(c.clip, std::strlen(c.clip), c.radix, c.maxDigits, out);
    EXPECT_STREQ(out, c.text) << c.clip << " radix " << c.radix;
  }
}

TEST(InputRules, BinPasteTakesTheLeadingRunOfBinaryCharacters) {
  const std::string fifty(50, '1');
  const struct {
    const char* clip;
    std::string text;
  } cases[] = {
      {"1010 1111 2", "1010 1111 "}, {"2", ""}, {"", ""}, {" 01", " 01"},
      {fifty.c_str(), std::string(46, '1')},  // one more than the typing limit
      {"0101\r\n", "0101"},
  };
  for (const auto& c : cases) {
    char out[BIN_PASTE_SIZE];
    binPasteText(c.clip, std::strlen(c.clip), out);
    EXPECT_EQ(std::string(out), c.text) << c.clip;
  }
}

}  // namespace
