// Command lines that name no host window: the real program ends at once, unseen, with exit code 0,
// and leaves an existing settings file exactly as it was.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include "tests/process/numvue_process.h"
#include "tests/process/test_host.h"

namespace {
// Not the program's own format, so that any rewrite by Numvue shows.
const char STORED_SETTINGS[] = "; kept by hand\r\n[options]\r\nx=12\r\ny=34\r\nconfig=14\r\nvalue=77\r\nbase=5\r\n";

class NoHostTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = freshFolder();
    writeFile(settingsFile(folder_), STORED_SETTINGS);
  }

  // Runs Numvue with this command line and checks that it ends unseen.
  void expectEndsAtOnce(const std::string& commandLine) {
    NumvueProcess numvue;
    ASSERT_TRUE(numvue.startWithCommandLine(folder_, commandLine)) << "CreateProcess error " << GetLastError();
    expectEndedUnseen(numvue);
  }

  // No dialog, exit code 0, no crash record, and the settings file as it was.
  void expectEndedUnseen(NumvueProcess& numvue) {
    EXPECT_EQ(numvue.waitForDialog(), nullptr) << "a dialog showed up";
    EXPECT_EQ(numvue.waitForExit(), 0u);
    EXPECT_EQ(readFile(settingsFile(folder_)), STORED_SETTINGS);
    EXPECT_FALSE(fileExists(inFolder(folder_, "numvue.exe_errors.log"))) << "the crash reporter wrote a record";
  }

  std::string folder_;
};

struct NoHostCase {
  const char* name;
  const char* arguments;
};

class NotAWindowTest : public NoHostTest, public testing::WithParamInterface<NoHostCase> {};

TEST_P(NotAWindowTest, EndsAtOnceAndLeavesTheSettingsAlone) {
  expectEndsAtOnce(NumvueProcess::quotedExe(folder_) + " " + GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    FirstArguments, NotAWindowTest,
    testing::Values(NoHostCase{"Zero", "0"}, NoHostCase{"NotANumber", "abc"}, NoHostCase{"ZeroWithAValue", "0 255"},
                    // An empty quoted argument: listed as an argument with no characters, which parses as 0.
                    NoHostCase{"EmptyQuoted", "\"\""}, NoHostCase{"EmptyQuotedWithAValue", "\"\" 255"}),
    [](const testing::TestParamInfo<NoHostCase>& noHost) { return std::string(noHost.param.name); });

TEST_F(NoHostTest, AHostWindowThatIsAlreadyGoneIsNoWindow) {
  std::string handle;
  {
    TestHost host;
    handle = host.handleArgument();
  }
  expectEndsAtOnce(NumvueProcess::quotedExe(folder_) + " " + handle);
}

// Windows takes command lines of at most 32767 characters with the terminating zero; longer ones
// are refused by CreateProcess. The test asks for 100,000 characters and, if that is refused, for the
// longest of a few lengths that CreateProcess takes; either is far beyond a 4096-byte split.
std::string commandLineOfLength(const std::string& start, size_t length, const std::string& filler) {
  std::string line = start;
  while (line.size() < length) line += filler;
  line.resize(length);
  return line;
}

struct LongLineCase {
  const char* name;
  const char* filler;  // repeated after "<exe> 0 " up to the length
};

class LongCommandLineTest : public NoHostTest, public testing::WithParamInterface<LongLineCase> {};

TEST_P(LongCommandLineTest, EndsAtOnceLikeAnyOtherNonWindowArgument) {
  const std::string start = NumvueProcess::quotedExe(folder_) + " 0 ";
  // Under load Wine has also refused (error 1359) a 32766-character line of many short arguments.
  for (size_t length : {size_t{100000}, size_t{32767}, size_t{32766}, size_t{16384}, size_t{8192}}) {
    const std::string line = commandLineOfLength(start, length, GetParam().filler);
    NumvueProcess numvue;
    if (!numvue.startWithCommandLine(folder_, line)) {
      std::printf("[ figure ] CreateProcess refused a command line of %zu characters (error %lu)\n", length,
                  GetLastError());
      continue;
    }
    std::printf("[ figure ] command line of %zu characters (%s) accepted by CreateProcess\n", length,
                GetParam().name);
    expectEndedUnseen(numvue);
    return;
  }
  FAIL() << "CreateProcess took none of the lengths";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LongCommandLineTest,
    testing::Values(LongLineCase{"OneLongArgument", "A"}, LongLineCase{"ManyShortArguments", "x "},
                    LongLineCase{"ManyEmptyQuotedArguments", "\"\""}),
    [](const testing::TestParamInfo<LongLineCase>& shape) { return std::string(shape.param.name); });
}  // namespace
