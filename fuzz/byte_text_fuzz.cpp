// decodeTxt on any text: its first four bytes (fewer when the text is shorter) are exactly what
// the TXT field then shows, and the field is editable.
#include <cstring>

#include "fuzz_support.h"
#include "value/byte_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  const uint32_t value = decodeTxt(text.c_str());
  const ByteText shown = byteText(value);
  require(shown.length <= 4 && shown.text[shown.length] == '\0' && std::strlen(shown.text) == shown.length,
          "byteText holds at most 4 characters, terminated, no zero byte inside", text);
  require(shown.editable, "a decoded text is always editable", text);
  require(std::string(shown.text) == text.substr(0, 4), "the field shows the first four bytes", text);
  require(decodeTxt(shown.text) == value, "the shown text decodes back", text);
  return 0;
}
