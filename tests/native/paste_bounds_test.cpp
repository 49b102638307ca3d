// Every paste rule reads the clipboard text only up to the length it is given: a clipboard block
// may end without a zero byte. Each text is followed in memory by bytes that would change the
// result if a rule read them, so a rule that reads past the length gives a different text.
#include <gtest/gtest.h>

#include <string>

#include "editing/input_rules.h"
#include "editing/typed_paste.h"

namespace {
constexpr unsigned DEC_RADIX = 10, DEC_DIGITS = 10, RDX_DIGITS = 23, RDX_RADIX = 3;
constexpr uint32_t DEC_LIMIT = 10;

struct BoundCase {
  std::string text;   // the clipboard text: the bytes the rule is given
  std::string after;  // what lies beyond them in memory
  std::string expected;
};

std::string pasteWith(void (*rule)(const char*, size_t, char*), const BoundCase& c) {
  const std::string memory = c.text + c.after;
  char out[64];
  rule(memory.data(), c.text.size(), out);
  return out;
}

TEST(PasteBounds, HexPasteEndsAtTheLength) {
  const BoundCase cases[] = {
      {"1A2B", "99", "1A2B"}, {"", "7", ""}, {"zz", "5", ""}, {"12 ", "34", "12"}, {"00", "0F", "0"},
  };
  for (const BoundCase& c : cases) EXPECT_EQ(pasteWith(hexPasteText, c), c.expected) << c.text << "|" << c.after;
}

TEST(PasteBounds, BinPasteEndsAtTheLength) {
  const BoundCase cases[] = {{"10", "1", "10"}, {"", "1", ""}, {"0 1", " 0", "0 1"}};
  for (const BoundCase& c : cases) EXPECT_EQ(pasteWith(binPasteText, c), c.expected) << c.text << "|" << c.after;
}

TEST(PasteBounds, LeadingRunPasteEndsAtTheLength) {
  const struct {
    BoundCase c;
    unsigned radix, maxDigits;
  } cases[] = {
      {{"-12", "34", "-12"}, DEC_RADIX, DEC_DIGITS},
      {{"-", "5", "-"}, DEC_RADIX, DEC_DIGITS},
      {{"", "-5", ""}, DEC_RADIX, DEC_DIGITS},  // not even the first byte is read
      {{"00", "7", "0"}, DEC_RADIX, DEC_DIGITS},
      {{"12", "12", "12"}, RDX_RADIX, RDX_DIGITS},
  };
  for (const auto& row : cases) {
    const std::string memory = row.c.text + row.c.after;
    char out[LEADING_RUN_PASTE_SIZE];
    leadingRunPasteText(memory.data(), row.c.text.size(), row.radix, row.maxDigits, out);
    EXPECT_EQ(std::string(out), row.c.expected) << row.c.text << "|" << row.c.after;
  }
}

TEST(PasteBounds, TypedPasteEndsAtTheLength) {
  const struct {
    FilteredEdit edit;
    BoundCase c;
  } cases[] = {
      {FilteredEdit::Dec, {"1", "2", "1"}},
      {FilteredEdit::Dec, {"", "-5", ""}},
      {FilteredEdit::Dec, {"-x", "9", "-"}},
      {FilteredEdit::Rdx, {"12", "0", "12"}},
  };
  for (const auto& row : cases) {
    const std::string memory = row.c.text + row.c.after;
    const EditState empty{0, 0, 0, false, DEC_LIMIT};
    char out[DEC_LIMIT + 1];
    const uint32_t inserted = typedPasteInsert(row.edit, RDX_RADIX, empty, memory.data(), row.c.text.size(), out);
    EXPECT_EQ(std::string(out), row.c.expected) << row.c.text << "|" << row.c.after;
    EXPECT_EQ(inserted, row.c.expected.size());
  }
}
}  // namespace
