// textToFloat on any text, and floatToText on a pattern taken from the same bytes:
//  - textToFloat never crashes, and on rejection leaves the result alone;
//  - it accepts exactly what the plain reading of the acceptance rules accepts
//    (tests/float_text_reference.h);
//  - an accepted text gives the binary32 value nearest to its exact decimal value, ties to even:
//    the pattern that glibc's strtof gives for the same number (strtof reads other shapes than the
//    FLT field, so the reference writes the number anew for it);
//  - an accepted zero or normal result round-trips through floatToText;
//  - for the first four bytes read as a zero or normal pattern, floatToText writes at most 33
//    characters, terminated, and textToFloat reads them back to the same pattern.
#include <cstring>

#include "fuzz_support.h"
#include "tests/float_text_reference.h"
#include "value/float_class.h"
#include "value/float_text.h"

namespace {

constexpr uint32_t UNTOUCHED = 0xDEADBEEFu;

void requireRoundTrip(uint32_t bits, const std::string& input) {
  char text[FLOAT_TEXT_SIZE + 16];
  std::memset(text, '#', sizeof text);
  const unsigned length = floatToText(bits, text);
  require(length >= 1 && length < FLOAT_TEXT_SIZE && text[length] == '\0' && std::strlen(text) == length,
          "floatToText writes 1 to 33 characters, terminated", input);
  uint32_t back = UNTOUCHED;
  require(textToFloat(text, &back), "textToFloat accepts the text of floatToText", input + " | " + text);
  require(back == (bits == NEGATIVE_ZERO ? 0u : bits), "textToFloat(floatToText(bits)) == bits", input + " | " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);

  uint32_t bits = UNTOUCHED;
  const bool accepted = textToFloat(text.c_str(), &bits);
  uint32_t nearest = UNTOUCHED;
  const bool referenceAccepted = reference::strtofReading(text.c_str(), &nearest);
  require(accepted == referenceAccepted, "textToFloat accepts exactly what the plain reading accepts", text);
  if (!accepted) {
    require(bits == UNTOUCHED, "a rejected text delivers no pattern", text);
  } else {
    require(bits == nearest, "textToFloat gives the nearest binary32 value, as strtof does", text);
    if (floatClassName(bits) == nullptr) requireRoundTrip(bits, text);
  }

  if (size >= 4) {
    uint32_t pattern;
    std::memcpy(&pattern, data, sizeof pattern);
    if (floatClassName(pattern) == nullptr || pattern == NEGATIVE_ZERO) requireRoundTrip(pattern, text);
  }
  return 0;
}
