#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Splits, checks that argv, argc and the strings block agree, and hands back the arguments.
std::vector<std::string> split(const std::string& line) {
  const ArgumentList list = splitArguments(line.c_str());
  std::vector<std::string> arguments;
  EXPECT_NE(list.argv, nullptr);
  EXPECT_NE(list.strings, nullptr);
  if (list.argv == nullptr || list.strings == nullptr) return arguments;
  const char* walk = list.strings;
  for (uint32_t i = 0; i < list.argc; ++i) {
    EXPECT_EQ(list.argv[i], walk) << "argv[" << i << "] is not the next text in the block";
    arguments.emplace_back(list.argv[i]);
    walk += arguments.back().size() + 1;
  }
  EXPECT_EQ(*walk, '\0') << "the block ends with one more zero byte";
  EXPECT_EQ(list.argv[list.argc], nullptr);
  free(list.argv);
  free(list.strings);
  return arguments;
}

using Args = std::vector<std::string>;

TEST(CommandLine, QuotingRules) {
  const struct {
    std::string line;
    Args arguments;
  } cases[] = {
      {"\"C:\\My Tools\\numvue.exe\" 132456 -1", {"C:\\My Tools\\numvue.exe", "132456", "-1"}},
      {"numvue.exe", {"numvue.exe"}},
      {"ab\"c d\"", {"abc d"}},           // a quote inside a word continues the word
      {"\"a b\"c", {"a b", "c"}},         // the closing quote ends the argument
      {"a  \t b\t", {"a", "b"}},          // a run of blanks is one separator, none at the end
      {"a\\\"b c\"", {"a\\b c"}},         // no escape character: the backslash stays
      {"\"a b", {"a b"}},                 // an unclosed stretch runs to the end
      {"x \"  ", {"x", "  "}},            // ... blanks included
      {"a \"", {"a"}},                    // an opening quote as last character adds nothing
      {"ab\"", {"ab"}},
      {"\"", {}},
      {"p \"\t\"", {"p", "\t"}},
      {"p 1 2 3 4", {"p", "1", "2", "3", "4"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split(c.line), c.arguments) << c.line;
}

// An empty quoted pair is an argument of its own; leading blanks are separators only.
TEST(CommandLine, EmptyArgumentsAreListedAndArgcAgreesWithArgv) {
  const struct {
    std::string line;
    Args arguments;
  } cases[] = {
      {"a \"\" b", {"a", "", "b"}},
      {"\"\"", {""}},
      {"p \"\"", {"p", ""}},
      {"\"\"\"\"", {"", ""}},
      {"\"a\"\"\"", {"a", ""}},
      {"\"\"c", {"", "c"}},
      {"  a", {"a"}},
      {" \t \"p q\" 5", {"p q", "5"}},
      {"ab\"\"", {"ab"}},  // the quotes open and close inside the word, which they then end
  };
  for (const auto& c : cases) EXPECT_EQ(split(c.line), c.arguments) << c.line;
}

TEST(CommandLine, NothingToSplitGivesNoArgument) {
  for (const char* line : {"", " ", "\t \t", "\""}) EXPECT_EQ(split(line), Args{}) << '[' << line << ']';
}

TEST(CommandLine, LongLinesAreSizedFromTheLine) {
  // One argument of 100,000 characters, then many short ones: far beyond any fixed scratch area.
  const std::string path = "\"" + std::string(100000, 'x') + "\"";
  std::string line = path;
  for (int i = 0; i < 20000; ++i) line += " 7";
  const Args arguments = split(line);
  ASSERT_EQ(arguments.size(), 20001u);
  EXPECT_EQ(arguments[0], std::string(100000, 'x'));
  EXPECT_EQ(arguments[20000], "7");

  const std::string quotes(100000, '"');  // 50,000 empty arguments
  EXPECT_EQ(split(quotes), Args(50000, ""));
}

}  // namespace
