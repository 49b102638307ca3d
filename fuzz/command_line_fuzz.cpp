// splitArguments on any command line: argc and argv agree with the strings block, every argument
// lies inside it, no quote is ever kept, blanks only appear in quoted arguments, and the block is
// no larger than the line allows.
#include <cstdlib>
#include <cstring>

#include "app/command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line = fuzzText(data, size);
  const ArgumentList list = splitArguments(line.c_str());
  require(list.argv != nullptr && list.strings != nullptr, "both blocks exist", line);
  require(list.argc <= line.size(), "every argument takes at least one character of the line", line);

  const char* walk = list.strings;
  size_t characters = 0;
  for (uint32_t i = 0; i < list.argc; ++i) {
    require(list.argv[i] == walk, "argv[i] is the next text of the block", line);
    const size_t length = std::strlen(walk);
    require(std::memchr(walk, '"', length) == nullptr, "no quote is kept", line);
    characters += length;
    walk += length + 1;
  }
  require(*walk == '\0', "the block ends with one more zero byte", line);
  require(list.argv[list.argc] == nullptr, "argv ends with a null pointer", line);
  require(characters <= line.size(), "no argument character comes from nowhere", line);

  const bool hasQuote = line.find('"') != std::string::npos;
  if (!hasQuote) {
    // Without quotes the arguments are exactly the blank-separated words.
    std::string rebuilt;
    for (uint32_t i = 0; i < list.argc; ++i) {
      require(list.argv[i][0] != '\0' && std::strpbrk(list.argv[i], " \t") == nullptr, "unquoted arguments are non-empty words", line);
      rebuilt += list.argv[i];
    }
    std::string words;
    for (char c : line)
      if (c != ' ' && c != '\t') words += c;
    require(rebuilt == words, "unquoted arguments hold every non-blank character in order", line);
  }
  free(list.argv);
  free(list.strings);
  return 0;
}
