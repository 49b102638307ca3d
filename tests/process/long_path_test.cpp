// The program deep in folders, at the longest path from which this platform starts a program: it
// finds its whole path, keeps numvue.ini beside itself and names its error log after its whole
// path (270 characters, past the 260 that the system's file functions take by default).
// Wine starts no program from a path of 260 characters or more (measured: CreateProcessW refuses
// it with ERROR_INVALID_NAME, and Wine's private-profile functions write nothing to a path that
// long and read nothing back); that the program reads a path of any length whole, a path that
// exactly fills the system's buffer included, is tests/win32/module_path_test.cpp. On Windows a
// folder that long keeps numvue.ini only where the system allows long paths (LongPathsEnabled)
// beside the program's manifest (longPathAware); the guide says so.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "res/resource_ids.h"
#include "tests/process/crash_faults.h"
#include "tests/process/crash_run.h"
#include "tests/process/numvue_process.h"
#include "tests/process/utf8_path.h"

namespace {
constexpr char EXE_NAME[] = "numvue.exe";
constexpr size_t LONGEST_NAME = 200;  // a folder name the file systems take

// The "\\?\" form of a path, which the file functions take at any length.
std::wstring longForm(const std::string& path) {
  std::wstring form = L"\\\\?\\";
  return form.append(widePath(path));
}

// A file's path in a folder.
std::string inside(const std::string& folder, const char* name) {
  std::string path = folder;
  return path.append(1, '\\').append(name);
}

std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((longForm(folder) + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = utf8Path(found.cFileName);
    if (name != "." && name != "..") names.insert(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// Folders inside `parent`, one in the other, the last of which holds a copy of numvue.exe at a path
// exactly `programLength` characters long. Removed with their files when the object ends.
class DeepFolder {
 public:
  DeepFolder(const std::string& parent, size_t programLength, char filler) {
    std::string folder = parent;
    const size_t folderLength = programLength - 1 - std::string(EXE_NAME).size();
    while (folder.size() < folderLength) {
      const size_t room = folderLength - folder.size() - 1;  // after the backslash
      // Never leave a last name too short to make: split what is left in two when it is long.
      const size_t name = room <= LONGEST_NAME ? room : (room <= 2 * LONGEST_NAME ? room / 2 : LONGEST_NAME);
      folder.append(1, '\\').append(name, filler);
      EXPECT_TRUE(CreateDirectoryW(longForm(folder).c_str(), nullptr)) << "cannot make a folder of " << folder.size();
      chain_.push_back(folder);
    }
    path_ = folder;
    EXPECT_TRUE(CopyFileW(longForm(numvueExePath()).c_str(), longForm(inside(path_, EXE_NAME)).c_str(), FALSE));
  }
  ~DeepFolder() {
    for (const std::string& name : filesIn(path_)) DeleteFileW(longForm(inside(path_, name.c_str())).c_str());
    for (auto folder = chain_.rbegin(); folder != chain_.rend(); ++folder) RemoveDirectoryW(longForm(*folder).c_str());
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string programPath() const { return inside(path_, EXE_NAME); }
  std::string file(const char* name) const {
    return readWhole(CreateFileW(longForm(inside(path_, name)).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  }

 private:
  std::vector<std::string> chain_;
  std::string path_;
};

// The program's path: the longest this platform starts, one character short of the buffer the
// program first asks the system with (MAX_PATH).
constexpr size_t PROGRAM_LENGTH = MAX_PATH - 1;

TEST(LongPath, SettingsAreKeptBesideAProgramDeepInFolders) {
  const DeepFolder folder(freshFolder(), PROGRAM_LENGTH, 'a');
  ASSERT_EQ(widePath(folder.programPath()).size(), PROGRAM_LENGTH);
  {
    NumvueProcess numvue;
    ASSERT_TRUE(numvue.start(folder.path()));
    HWND dialog = numvue.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    sendAndPump(GetDlgItem(dialog, IDC_HEX_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("C0FFEE"));
    ASSERT_EQ(numvue.close(), 0u);
  }
  const std::string settings = folder.file("numvue.ini");
  EXPECT_NE(settings.find("value=12648430"), std::string::npos) << "numvue.ini: \"" << settings << "\"";
  for (const std::string& name : filesIn(folder.path()))
    EXPECT_TRUE(name == EXE_NAME || name == "numvue.ini") << "a file named \"" << name << "\" appeared";

  NumvueProcess again;
  ASSERT_TRUE(again.start(folder.path()));
  HWND restarted = again.waitForDialog();
  ASSERT_NE(restarted, nullptr);
  EXPECT_EQ(bitGridValue(restarted), 0xC0FFEEu) << "the value read back at the next start";
  EXPECT_EQ(again.close(), 0u);
}

// The error log is named after the program's whole path, past 260 characters: never after a path
// cut short.
TEST(CrashLogName, WholeNameBesideAProgramDeepInFolders) {
  const FaultCase fault = instructionCase("read from address 0", InstructionFault::ReadNull,
                                          EXCEPTION_ACCESS_VIOLATION, "ACCESS VIOLATION", 2, "read");
  const DeepFolder folder(freshFolder(), PROGRAM_LENGTH, 'k');
  const CrashSeen seen = crash(folder.path(), fault);
  EXPECT_EQ(seen.exitCode, seen.code);
  const std::set<std::string> files = filesIn(folder.path());
  for (const std::string& name : files)
    EXPECT_TRUE(name == EXE_NAME || name == LOG_NAME) << "a file named \"" << name << "\" appeared";
  ASSERT_EQ(files.count(LOG_NAME), 1u) << "no log under the program's whole name";
  EXPECT_EQ(folder.file(LOG_NAME), seen.boxText);
}
}  // namespace
