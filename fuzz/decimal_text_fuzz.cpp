// readDecimalText on any text, in both kinds: a non-zero result is exactly the number written at
// the start of the text (after blanks), a zero result means that number is 0, missing or out of
// range; and every result renders and reads back to itself.
#include <cstring>

#include "fuzz_support.h"
#include "value/decimal_text.h"

namespace {
// The number at the start of the text as the DEC field would show it, or "" when there is none.
// Out of range numbers keep all their digits, so that they compare unequal to any rendering.
std::string writtenNumber(const std::string& text, bool isSigned) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = isSigned && i < text.size() && text[i] == '-';
  if (negative) ++i;
  size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (end == i) return "";
  while (i + 1 < end && text[i] == '0') ++i;  // leading zeros
  std::string digits = text.substr(i, end - i);
  if (digits == "0") return "0";
  return negative ? "-" + digits : digits;
}

bool outOfRange(const std::string& number, bool isSigned) {
  const bool negative = !number.empty() && number[0] == '-';
  const std::string digits = negative ? number.substr(1) : number;
  const std::string limit = !isSigned ? "4294967295" : negative ? "2147483648" : "2147483647";
  return digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  for (bool isSigned : {false, true}) {
    const uint32_t value = readDecimalText(text.c_str(), isSigned);
    char out[DECIMAL_TEXT_SIZE + 8];
    std::memset(out, '#', sizeof out);
    const unsigned length = decimalText(value, isSigned, out);
    require(length >= 1 && length <= 11 && std::strlen(out) == length, "decimalText writes 1 to 11 characters, terminated", text);
    require(readDecimalText(out, isSigned) == value, "decimalText reads back", text);

    const std::string number = writtenNumber(text, isSigned);
    if (value != 0) {
      require(number == out, "a non-zero result is the number at the start of the text", text);
    } else {
      require(number.empty() || number == "0" || number == "-0" || outOfRange(number, isSigned),
              "zero only for no number, a zero or a number out of range", text);
    }
  }
  return 0;
}
