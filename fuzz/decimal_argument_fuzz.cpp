// parseDecimal on any text: the same rule as the RDX parser in radix 10 (an optional leading '-',
// digits, modulo 2^32), which is written independently, so each checks the other.
#include "app/decimal_argument.h"
#include "fuzz_support.h"
#include "value/radix_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  require(parseDecimal(text.c_str()) == parseRdx(text.c_str(), 10), "parseDecimal agrees with radix-10 parsing", text);
  return 0;
}
