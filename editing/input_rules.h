#pragma once
#include <cstddef>
#include <cstdint>

// What the filtered field edits accept: the verdict on one typed character, and the texts that a
// paste turns the clipboard text into. Pure rules; the edit procedures apply them to the controls.
// A clipboard text is given as its characters and their count, without a terminating zero: the
// rules read nothing at or beyond clip + clipLength. The characters are UTF-16 code units (the
// clipboard's Unicode text, read where it lies) or single bytes (a text of a code page whose
// characters are all one byte); either way each is looked at as asciiOf gives it.

enum class FilteredEdit { Hex, Dec, Rdx, Bin };

enum class CharVerdict {
  Pass,       // hand the character to the edit unchanged
  Swallow,    // drop it silently
  Paste,      // Ctrl+V: run the edit's paste instead
  MinusRule,  // a minus sign in DEC or RDX: allowed only where minusAllowed says so
};

constexpr char CTRL_A = 0x01, CTRL_C = 0x03, BACKSPACE = 0x08, CTRL_V = 0x16, CTRL_X = 0x18;

// A character as the number fields see it. ASCII is itself. A Japanese, Chinese or Korean input
// method types digits, letters and signs in their full-width forms (U+FF01..U+FF5E) and the space
// as the ideographic space (U+3000): each counts as its ASCII twin, so that typing with the input
// method switched on gives what the keys say. Anything else is NOT_ASCII, which no field takes.
// A single byte is itself: a byte from 0x80 up is no ASCII character, and no field takes it.
//   '7' -> '7', U+FF17 (７) -> '7', U+FF45 (ｅ) -> 'e', U+FF0D (－) -> '-', U+3000 -> ' ',
//   U+30A2 (ア) -> NOT_ASCII, U+00B2 (²) -> NOT_ASCII.
constexpr unsigned char NOT_ASCII = 0x80;
unsigned char asciiOf(char16_t unit);
inline unsigned char asciiOf(char byte) { return static_cast<unsigned char>(byte); }

// radix is the RDX field's radix (3 to 9); the other edits ignore it.
CharVerdict charVerdict(FilteredEdit edit, unsigned char c, unsigned radix);

// The minus rule at the moment '-' is typed, given the selection [selStart, selEnd) and whether the
// text already begins with '-': only at position 0, and never to make a second leading minus.
//   (0,0,false) -> true, (0,0,true) -> false, (0,2,true) -> true (replaces the selection),
//   (1,1,false) -> false.
bool minusAllowed(uint32_t selStart, uint32_t selEnd, bool textBeginsWithMinus);

// HEX paste: the run of hexadecimal digits that ends the text once everything after the last digit
// is dropped, at most its last 8 digits, without leading zeros (a single "0" for zeros only).
//   "0x1A2B" -> "1A2B", "DEADBEEF12" -> "ADBEEF12", "0000" -> "0", "x12" -> "12",
//   "value: 1F;" -> "1F", "xyz" -> "", "hello" -> "e" (the edit shows its text in upper case).
constexpr unsigned HEX_PASTE_SIZE = 9;
template <typename Unit>
void hexPasteText(const Unit* clip, size_t clipLength, char* out);

// Leading-run paste of DEC (radix 10, 10 digits) and RDX (its radix, 23 digits): a leading '-' is
// kept, then the digits below the radix up to maxDigits; leading zeros are removed only when the
// result does not begin with '-'.
//   ("-0042x", 10, 10) -> "-0042", ("0042", 10, 10) -> "42", (" 5", 10, 10) -> "".
constexpr unsigned LEADING_RUN_PASTE_SIZE = 25;
template <typename Unit>
void leadingRunPasteText(const Unit* clip, size_t clipLength, unsigned radix, unsigned maxDigits, char* out);

// BIN paste: the leading run of '0', '1' and spaces, at most 46 characters.
//   "1010 1111 2" -> "1010 1111 ", "2" -> "".
constexpr unsigned BIN_PASTE_SIZE = 47;
template <typename Unit>
void binPasteText(const Unit* clip, size_t clipLength, char* out);
