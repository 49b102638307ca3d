// The three paste texts on any clipboard text: each fits its buffer, terminated, and holds only
// what its edit accepts, taken from the clipboard text in order. The rules get the text as a
// clipboard block may hold it, in memory of exactly its size without a terminating zero, so that
// AddressSanitizer reports any read past its end.
#include <cstring>
#include <memory>

#include "editing/input_rules.h"
#include "fuzz_support.h"
#include "value/hex_text.h"

namespace {
void checkHexPaste(const std::string& clip, const char* block) {
  char out[HEX_PASTE_SIZE + 8];
  std::memset(out, '#', sizeof out);
  hexPasteText(block, clip.size(), out);
  const size_t length = std::strlen(out);
  require(length <= 8, "HEX paste holds at most 8 digits", clip);
  for (size_t i = 0; i < length; ++i) require(hexDigitValue(out[i]) >= 0, "HEX paste holds digits only", clip);
  require(length <= 1 || out[0] != '0', "HEX paste has no leading zero", clip);
  const size_t lastDigit = clip.find_last_of("0123456789abcdefABCDEF");
  require((lastDigit == std::string::npos) == (length == 0), "HEX paste is empty exactly without digits", clip);
  if (length != 0) {
    const std::string tail = clip.substr(0, lastDigit + 1);
    require(tail.compare(tail.size() - length, length, out) == 0, "HEX paste ends at the last digit", clip);
    // The parser keeps only the last 8 digits of the whole run too, so both must agree.
    const size_t beforeRun = tail.find_last_not_of("0123456789abcdefABCDEF");
    const std::string run = beforeRun == std::string::npos ? tail : tail.substr(beforeRun + 1);
    require(parseHex(out) == parseHex(run.c_str()), "HEX paste keeps the value of the run's last 8 digits", clip);
  }
}

void checkLeadingRunPaste(const std::string& clip, const char* block, unsigned radix, unsigned maxDigits) {
  char out[LEADING_RUN_PASTE_SIZE + 8];
  std::memset(out, '#', sizeof out);
  leadingRunPasteText(block, clip.size(), radix, maxDigits, out);
  const size_t length = std::strlen(out);
  require(length <= maxDigits + 1 && length < LEADING_RUN_PASTE_SIZE, "leading-run paste fits its limit", clip);
  const bool negative = out[0] == '-';
  require(negative == (!clip.empty() && clip[0] == '-'), "the minus is kept exactly when the text starts with it", clip);
  for (size_t i = negative ? 1 : 0; i < length; ++i)
    require(out[i] >= '0' && static_cast<unsigned>(out[i] - '0') < radix, "leading-run paste holds digits below the radix", clip);
  if (negative) require(clip.compare(0, length, out) == 0, "after a minus the run is kept as it stands", clip);
  else require(length <= 1 || out[0] != '0', "without a minus the leading zeros are gone", clip);
}

void checkBinPaste(const std::string& clip, const char* block) {
  char out[BIN_PASTE_SIZE + 8];
  std::memset(out, '#', sizeof out);
  binPasteText(block, clip.size(), out);
  const size_t length = std::strlen(out);
  require(length <= 46, "BIN paste holds at most 46 characters", clip);
  require(clip.compare(0, length, out) == 0, "BIN paste is a prefix of the clipboard text", clip);
  require(std::strspn(out, "01 ") == length, "BIN paste holds only 0, 1 and spaces", clip);
  require(length == 46 || length == clip.size() || std::strchr("01 ", clip[length]) == nullptr, "BIN paste stops only at a foreign character or the limit", clip);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string clip = fuzzText(data, size);
  const std::unique_ptr<char[]> block(new char[clip.size()]);
  std::memcpy(block.get(), clip.data(), clip.size());
  checkHexPaste(clip, block.get());
  checkLeadingRunPaste(clip, block.get(), 10, 10);
  for (unsigned radix = 3; radix <= 9; ++radix) checkLeadingRunPaste(clip, block.get(), radix, 23);
  checkBinPaste(clip, block.get());
  return 0;
}
