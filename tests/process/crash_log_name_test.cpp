// The error log's name is the program's full path with "_errors.log" appended, however long that
// path is: near the 260-character limit the log is either written under its whole name or not at
// all, never under a name cut short.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "tests/process/crash_faults.h"
#include "tests/process/crash_run.h"
#include "tests/process/numvue_process.h"
#include "tests/process/utf8_path.h"

namespace {
constexpr char EXE_NAME[] = "numvue.exe";

std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.insert(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// The ANSI file functions stop at 260 characters; a log under a longer whole name is read and
// removed through its "\\?\" form. The paths here are plain ASCII.
std::wstring longForm(const std::string& path) { return L"\\\\?\\" + std::wstring(path.begin(), path.end()); }

std::string readLongFile(const std::string& path) {
  return readWhole(CreateFileW(longForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr));
}

void removeFolderWithFiles(const std::string& folder) {
  for (const std::string& name : filesIn(folder)) DeleteFileW(longForm(inFolder(folder, name.c_str())).c_str());
  RemoveDirectoryA(folder.c_str());
}

// A folder inside `parent` whose name makes folder\numvue.exe_errors.log exactly `logLength`
// characters long, holding a copy of numvue.exe.
std::string folderForLogLength(const std::string& parent, size_t logLength, char filler) {
  const size_t nameLength = logLength - parent.size() - 2 - std::string(LOG_NAME).size();
  const std::string folder = parent + "\\" + std::string(nameLength, filler);
  EXPECT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << "cannot make " << folder;
  EXPECT_TRUE(CopyFileA(numvueExePath().c_str(), inFolder(folder, EXE_NAME).c_str(), FALSE));
  EXPECT_EQ(logPath(folder).size(), logLength);
  return folder;
}

TEST(CrashLogName, NeverCutShortNearTheLengthLimit) {
  const FaultCase fault = instructionCase("read from address 0", InstructionFault::ReadNull,
                                          EXCEPTION_ACCESS_VIOLATION, "ACCESS VIOLATION", 2, "read");
  const struct {
    size_t logLength;
    bool mustBeWritten;  // a log name that fits in MAX_PATH with its terminator
  } lengths[] = {
      {MAX_PATH - 1, true},
      {MAX_PATH, false},
      {MAX_PATH + 10, false},  // the program's path itself is MAX_PATH - 1 long
  };
  const std::string parent = freshFolder();
  // The lengths are counted in characters of the ASCII path built here.
  if (!std::all_of(parent.begin(), parent.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    GTEST_SKIP() << "the temporary folder's path is not ASCII: " << parent;
  char filler = 'a';
  for (const auto& length : lengths) {
    SCOPED_TRACE("log name of " + std::to_string(length.logLength) + " characters");
    const std::string folder = folderForLogLength(parent, length.logLength, filler++);
    const CrashSeen seen = crash(folder, fault);
    EXPECT_EQ(seen.exitCode, seen.code);
    const std::set<std::string> files = filesIn(folder);
    for (const std::string& name : files)
      EXPECT_TRUE(name == EXE_NAME || name == LOG_NAME) << "a file named \"" << name << "\" appeared";
    if (files.count(LOG_NAME) != 0) EXPECT_EQ(readLongFile(logPath(folder)), seen.boxText);
    else EXPECT_FALSE(length.mustBeWritten) << "no log";
    removeFolderWithFiles(folder);
  }
}
// In a folder whose name the ANSI code page cannot spell the log is written beside the program all
// the same, under its real name.
TEST(CrashLogName, BesideTheProgramInAFolderNoCodePageSpells) {
  const std::string folder = freshFolder(NAME_NO_CODE_PAGE_SPELLS);
  ASSERT_FALSE(ansiCodePageSpells(folder));
  const CrashSeen seen = crash(folder, instructionFaults()[0]);  // read from address 0
  EXPECT_EQ(seen.exitCode, seen.code);
  EXPECT_EQ(readFile(logPath(folder)), seen.boxText);
}
}  // namespace
