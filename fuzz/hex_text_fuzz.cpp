// parseHex on any text: the value equals that of the leading run of digits (the last 8 of them),
// and its rendered text reads back to the same value.
#include <cstring>

#include "fuzz_support.h"
#include "value/hex_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  const uint32_t value = parseHex(text.c_str());

  size_t run = 0;
  while (run < text.size() && hexDigitValue(text[run]) >= 0) ++run;
  uint32_t expected = 0;
  for (size_t i = run > 8 ? run - 8 : 0; i < run; ++i) expected = expected * 16 + static_cast<uint32_t>(hexDigitValue(text[i]));
  require(value == expected, "parseHex equals the value of the last 8 digits of the leading run", text);

  char out[HEX_TEXT_SIZE + 8];
  std::memset(out, '#', sizeof out);
  const unsigned length = hexDigits(value, out);
  require(length >= 1 && length <= 8 && out[length] == '\0' && std::strlen(out) == length, "hexDigits writes 1 to 8 characters, terminated", text);
  require(length == 1 || out[0] != '0', "hexDigits writes no leading zero", text);
  require(parseHex(out) == value, "hexDigits reads back", text);
  return 0;
}
