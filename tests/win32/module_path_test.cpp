// The program's path, however long, read whole: the system is asked with a buffer of MAX_PATH
// characters first and a larger one for as long as it says that the path did not fit, which it says
// only by returning the buffer's whole size. A path that exactly fills the buffer comes back cut
// short by one character (the terminator takes the last place): it must be asked for again.
// Windows and Wine start no program from a path that long here (Wine's CreateProcessW refuses a
// program path of 260 characters or more with ERROR_INVALID_NAME), so the system's answer is played
// by a stand-in for GetModuleFileNameW that answers as Windows documents it, for a path of the
// given length; everything else is the program's own code.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "support/module_path.h"
#include "tests/helpers/redirected_import.h"

namespace {
std::wstring pathOfLength(size_t length) {
  std::wstring path = L"C:\\";
  while (path.size() < length) path += static_cast<wchar_t>(L'a' + path.size() % 26);
  path.resize(length);
  return path;
}

std::wstring servedPath;
int asked;

// As Windows answers: a buffer too small gets the path cut to size - 1 characters and its
// terminator, the return value is then size and the error ERROR_INSUFFICIENT_BUFFER; otherwise the
// whole path and the length without the terminator.
DWORD WINAPI standInGetModuleFileNameW(HMODULE, LPWSTR buffer, DWORD size) {
  ++asked;
  if (size == 0) return 0;
  if (servedPath.size() < size) {
    servedPath.copy(buffer, servedPath.size());
    buffer[servedPath.size()] = L'\0';
    return static_cast<DWORD>(servedPath.size());
  }
  servedPath.copy(buffer, size - 1);
  buffer[size - 1] = L'\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

TEST(ModulePath, ReadWholeHoweverLong) {
  const struct {
    size_t length;
    bool readable;  // the system holds no path longer than 32767 characters
    int asks;       // buffers of 260, 520, 1040, ... characters
  } cases[] = {
      {MAX_PATH - 1, true, 1},
      {MAX_PATH, true, 2},  // exactly fills the first buffer: cut short, asked again
      {MAX_PATH + 1, true, 2},
      {2 * MAX_PATH - 1, true, 2},
      {2 * MAX_PATH, true, 3},
      {32767, true, 8},     // the longest path there is: the eighth buffer, 16640 doubled, is capped at 32768
      {32768, false, 8},    // longer than any: no path at all, rather than a path cut short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("a path of " + std::to_string(c.length) + " characters");
    servedPath = pathOfLength(c.length);
    asked = 0;
    wchar_t* path = nullptr;
    {
      RedirectedImport asOnWindows("kernel32.dll", "GetModuleFileNameW", reinterpret_cast<void*>(standInGetModuleFileNameW));
      ASSERT_TRUE(asOnWindows.installed());
      path = modulePath();
    }
    EXPECT_EQ(asked, c.asks);
    if (!c.readable) {
      EXPECT_EQ(path, nullptr);
      continue;
    }
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::wstring(path).size(), c.length);
    EXPECT_TRUE(std::wstring(path) == servedPath) << "the path read differs from the system's";
    HeapFree(GetProcessHeap(), 0, path);
  }
}
// The manifest lets the file functions take paths past 260 characters where the system allows it
// (LongPathsEnabled): numvue.ini beside a program in a deep folder. The test program carries the
// program's own resources, manifest included.
TEST(ModulePath, TheManifestDeclaresLongPathAwareness) {
  HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  ASSERT_NE(bytes, nullptr);
  const std::string manifest(bytes, SizeofResource(nullptr, found));
  EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
                          "</longPathAware>"),
            std::string::npos)
      << manifest;
  const size_t settings = manifest.find("<windowsSettings>");
  const size_t application = manifest.rfind("<application xmlns=\"urn:schemas-microsoft-com:asm.v3\">", settings);
  EXPECT_NE(settings, std::string::npos);
  EXPECT_NE(application, std::string::npos) << "windowsSettings belongs in the asm.v3 application element";
}
}  // namespace
