#include "app/command_line.h"

#include <cstdlib>

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the scan stands between two characters of the command line.
enum class ScanState {
  Between,  // outside any argument: blanks are skipped
  InWord,   // inside an argument, outside quotes
  InQuotes, // inside an argument, inside a quoted stretch
};

// What a scan of the command line yields. With no block to write into it only counts, which is
// how the block gets its exact size before the real scan fills it.
struct ScanResult {
  uint32_t argumentCount;
  size_t bytesUsed;  // every argument with its zero byte, without the final zero byte
};

ScanResult scanArguments(const char* line, char* block) {
  ScanResult result{0, 0};
  auto put = [&](char c) {
    if (block != nullptr) block[result.bytesUsed] = c;
    ++result.bytesUsed;
  };
  auto endArgument = [&]() {
    put('\0');
    ++result.argumentCount;
  };
  ScanState state = ScanState::Between;
  for (; *line != '\0'; ++line) {
    const char c = *line;
    switch (state) {
      case ScanState::Between:
        if (isBlank(c)) break;
        if (c == '"') {
          // An opening quote that is the last character starts nothing.
          if (line[1] != '\0') state = ScanState::InQuotes;
        } else {
          put(c);
          state = ScanState::InWord;
        }
        break;
      case ScanState::InWord:
        if (isBlank(c)) {
          endArgument();
          state = ScanState::Between;
        } else if (c == '"') {
          state = ScanState::InQuotes;  // the word goes on inside the quotes
        } else {
          put(c);
        }
        break;
      case ScanState::InQuotes:
        if (c == '"') {
          // The closing quote ends the argument, even one without characters: "" is listed.
          endArgument();
          state = ScanState::Between;
        } else {
          put(c);
        }
        break;
    }
  }
  // A word, or a quoted stretch left open, ends with the line.
  if (state != ScanState::Between) endArgument();
  return result;
}
}  // namespace

ArgumentList splitArguments(const char* commandLine) {
  const ScanResult sizes = scanArguments(commandLine, nullptr);
  // One more zero byte closes the block, and argv gets a null entry after the last argument.
  auto* strings = static_cast<char*>(calloc(sizes.bytesUsed + 1, 1));
  auto* argv = static_cast<char**>(calloc(sizes.argumentCount + 1, sizeof(char*)));
  if (strings == nullptr || argv == nullptr) {
    free(strings);
    free(argv);
    return ArgumentList{0, nullptr, nullptr};
  }
  scanArguments(commandLine, strings);
  // Walk the block by count, not up to the first empty text, so that empty arguments are listed.
  char* next = strings;
  for (uint32_t i = 0; i < sizes.argumentCount; ++i) {
    argv[i] = next;
    while (*next != '\0') ++next;
    ++next;
  }
  return ArgumentList{sizes.argumentCount, argv, strings};
}
