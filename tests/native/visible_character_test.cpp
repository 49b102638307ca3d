// Which characters the TXT field shows for their bytes: those with a glyph of their own that keeps
// to its place. The rows are the characters the ANSI code pages really produce, with the code page
// and byte that gives each; the table behind the rule is generated from Unicode's data, so the
// rows here are written out by hand from the code pages' own tables.
#include "value/visible_character.h"

#include <gtest/gtest.h>

namespace {
struct CharacterCase {
  uint32_t codePoint;
  bool visible;
  const char* where;
};

TEST(VisibleCharacter, ShowsCharactersWithAGlyphOfTheirOwn) {
  const CharacterCase cases[] = {
      {0x41, true, "A"},
      {0x01, true, "ASCII controls keep the field's old rule: shown as themselves"},
      {0x7F, true, "DEL, ASCII"},
      {0xA0, true, "1252 A0, no-break space: a gap of its own"},
      {0xC4, true, "1252 C4, Ä"},
      {0x20AC, true, "1252 80, the euro sign"},
      {0x0414, true, "1251 C4, Д"},
      {0x05D0, true, "1255 E0, Hebrew alef"},
      {0x0627, true, "1256 C7, Arabic alef"},
      {0x0E01, true, "874 A1, Thai ko kai"},
      {0x0E33, true, "874 D3, Thai sara am: a letter, not a mark"},
      {0x0102, true, "1258 C3, Ă"},
      {0x3000, true, "932 81 40, ideographic space"},
      {0x3042, true, "932 82 A0, あ"},
      {0xFF65, true, "932 A5, half-width katakana middle dot"},
      {0x554A, true, "936 B0 A1, 啊"},
      {0xAC00, true, "949 B0 A1, 가"},
      {0x1F600, true, "UTF-8 F0 9F 98 80, an emoji alone"},
      {0x1D165, true, "a combining mark beyond the first plane: four UTF-8 bytes fill the field alone"},
      {0xFFFD, true, "the replacement character"},
  };
  for (const CharacterCase& c : cases) EXPECT_EQ(isVisibleAlone(c.codePoint), c.visible) << c.where;
}

TEST(VisibleCharacter, HidesWhatShowsAsNothingOrMergesWithItsNeighbour) {
  const CharacterCase cases[] = {
      {0x80, false, "the first control above ASCII"},
      {0x81, false, "1252 81, unassigned, maps to a control"},
      {0x8D, false, "1252 8D"},
      {0x8F, false, "1252 8F"},
      {0x90, false, "1252 90"},
      {0x98, false, "1251 98, unassigned, maps to a control"},
      {0x9D, false, "1252 9D"},
      {0x9F, false, "the last control above ASCII"},
      {0xAD, false, "1252 AD, soft hyphen, a format character"},
      {0x0300, false, "1258 CC, combining grave accent"},
      {0x0301, false, "1258 EC, combining acute accent"},
      {0x0323, false, "1258 F2, combining dot below"},
      {0x05B0, false, "1255 C0, Hebrew point sheva"},
      {0x064B, false, "1256 F0, Arabic fathatan"},
      {0x0E31, false, "874 D1, Thai mai han-akat"},
      {0x0E48, false, "874 E8, Thai mai ek"},
      {0x200E, false, "1255 and 1256 FD, left-to-right mark"},
      {0x200F, false, "1255 and 1256 FE, right-to-left mark"},
      {0x200D, false, "zero-width joiner"},
      {0x2028, false, "line separator"},
      {0x2029, false, "paragraph separator"},
      {0xFEFF, false, "zero-width no-break space"},
      {0xE000, false, "the first private-use character; 932's user-defined F0 40"},
      {0xF8F0, false, "932 A0, private use"},
      {0xF8F3, false, "932 FF, private use"},
      {0xF8FF, false, "the last private-use character of the first plane"},
      {0xD800, false, "a high surrogate alone"},
      {0xDFFF, false, "a low surrogate alone"},
      {0x20D7, false, "a combining mark of three UTF-8 bytes, after an ASCII letter"},
      {0xE0001, false, "language tag, a format character of plane 14"},
      {0xF0000, false, "plane 15, private use"},
      {0x10FFFD, false, "plane 16, private use"},
  };
  for (const CharacterCase& c : cases) EXPECT_EQ(isVisibleAlone(c.codePoint), c.visible) << c.where;
}

// The edges of the ranges the rule looks up: the characters just outside a hidden range are
// visible.
TEST(VisibleCharacter, RangesEndWhereTheyShould) {
  const CharacterCase cases[] = {
      {0xA0, true, "after the controls"},          {0xAC, true, "before the soft hyphen"},
      {0xAE, true, "after the soft hyphen"},       {0x02FF, true, "before the combining marks"},
      {0x0370, true, "after the combining marks"}, {0xDFFF + 1, false, "the private-use area right after"},
      {0xF900, true, "after the private-use area"}, {0xEFFFF, true, "the last code point of plane 14"},
  };
  for (const CharacterCase& c : cases) EXPECT_EQ(isVisibleAlone(c.codePoint), c.visible) << c.where;
}
}  // namespace
