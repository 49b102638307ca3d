#include "editing/input_rules.h"
#include "editing/typed_paste.h"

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

// An input method's full-width forms of ASCII count as ASCII; every other character is none.
TEST(InputRules, FullWidthFormsCountAsTheirAsciiTwins) {
  const struct {
    char16_t unit;
    unsigned char ascii;
  } cases[] = {
      {u'7', '7'},        {u'\x7F', 0x7F},     {0xFF01, '!'},      {0xFF10, '0'},     {0xFF19, '9'},
      {0xFF21, 'A'},      {0xFF26, 'F'},      {0xFF41, 'a'},      {0xFF46, 'f'},     {0xFF0D, '-'},
      {0xFF5E, '~'},      {0x3000, ' '},      {0xFF00, NOT_ASCII}, {0xFF5F, NOT_ASCII},  // just outside
      {0x0080, NOT_ASCII}, {0x00B2, NOT_ASCII}, {0x30A2, NOT_ASCII}, {0x2212, NOT_ASCII},  // ², ア, minus sign
      {0x0661, NOT_ASCII}, {0xD83D, NOT_ASCII}, {0xFFFD, NOT_ASCII},                     // Arabic-Indic one, a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(asciiOf(c.unit), c.ascii) << std::hex << static_cast<unsigned>(c.unit);
}

// The pastes read the clipboard's Unicode text where it lies: ASCII and its full-width twins are
// what counts, nothing else is a digit (no character's code unit is taken for part of it, as a
// double-byte character's second byte could be).
TEST(InputRules, PastesOfUnicodeText) {
  const std::u16string fullWidthHex = u"\uFF10\uFF58\uFF11\uFF21\uFF12\uFF42";  // ０ｘ１Ａ２ｂ
  const std::u16string kana = u"\u30A2\u30A6";                                     // アウ
  const std::u16string emoji = u"\U0001F600";

  char hex[HEX_PASTE_SIZE];
  hexPasteText(fullWidthHex.data(), fullWidthHex.size(), hex);
  EXPECT_STREQ(hex, "1A2b");
  const std::u16string hexAfterKana = u"12" + kana + emoji;
  hexPasteText(hexAfterKana.data(), hexAfterKana.size(), hex);
  EXPECT_STREQ(hex, "12");
  hexPasteText(kana.data(), kana.size(), hex);
  EXPECT_STREQ(hex, "");

  const std::u16string fullWidthNegative = u"\uFF0D\uFF10\uFF14\uFF12x";  // －０４２x
  char run[LEADING_RUN_PASTE_SIZE];
  leadingRunPasteText(fullWidthNegative.data(), fullWidthNegative.size(), 10, 10, run);
  EXPECT_STREQ(run, "-042");
  const std::u16string digitsAfterKana = kana + u"42";
  leadingRunPasteText(digitsAfterKana.data(), digitsAfterKana.size(), 10, 10, run);
  EXPECT_STREQ(run, "");

  const std::u16string binary = u"10\u300001\uFF12";  // an ideographic space, then a full-width 2
  char bin[BIN_PASTE_SIZE];
  binPasteText(binary.data(), binary.size(), bin);
  EXPECT_STREQ(bin, "10 01");

  const std::u16string typed = u"\uFF0D1\u30A22" + emoji + u"\uFF13";
  char inserted[11];
  const EditState empty{0, 0, 0, false, 10};
  EXPECT_EQ(typedPasteInsert(FilteredEdit::Dec, 3, empty, typed.data(), typed.size(), inserted), 4u);
  EXPECT_STREQ(inserted, "-123");
}

}  // namespace
