#include "tests/process/program_code.h"
#include <algorithm>
#include <cstring>
#include <string>
#include "tests/process/whole_file.h"

const std::vector<uint8_t> BREAKPOINT_INSTRUCTION = {0xCC};
const std::vector<uint8_t> HALT_INSTRUCTION = {0xF4};
const std::vector<uint8_t> READ_THROUGH_EAX = {0x8B, 0x00};
const std::vector<uint8_t> WRITE_THROUGH_EAX = {0x89, 0x10};

namespace {
// kernel32 has exported these since Windows 7 (before, psapi.dll did).
using EnumModules = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
using ModuleName = DWORD(WINAPI*)(HANDLE, HMODULE, wchar_t*, DWORD);

template <typename Function>
Function kernel32Function(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name)));
}

template <typename T>
T at(const std::string& bytes, size_t offset) {
  T value{};
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The program's file, as the system read it into the process.
std::string programFile(HANDLE process, HMODULE program) {
  const auto moduleName = kernel32Function<ModuleName>("K32GetModuleFileNameExW");
  wchar_t path[MAX_PATH * 4];
  if (!moduleName || moduleName(process, program, path, MAX_PATH * 4) == 0) return {};
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  return file == INVALID_HANDLE_VALUE ? std::string() : readWhole(file);
}
}  // namespace

uintptr_t findInProgramCode(HANDLE process, const std::vector<uint8_t>& bytes) {
  const auto enumModules = kernel32Function<EnumModules>("K32EnumProcessModules");
  HMODULE program = nullptr;  // the first module listed is the program
  DWORD needed = 0;
  if (!enumModules || !enumModules(process, &program, sizeof program, &needed) || !program) return 0;
  const std::string file = programFile(process, program);
  // The PE headers: the section table follows the optional header.
  const auto header = at<uint32_t>(file, 0x3C);
  if (file.size() < 0x40 || at<uint32_t>(file, header) != 0x00004550) return 0;  // "PE\0\0"
  const auto sections = at<uint16_t>(file, header + 6);
  const size_t table = header + 24 + at<uint16_t>(file, header + 20);
  for (uint16_t i = 0; i < sections; ++i) {
    const size_t section = table + 40u * i;
    if (file.compare(section, 6, ".text\0", 6) != 0) continue;
    const auto virtualSize = at<uint32_t>(file, section + 8), virtualAddress = at<uint32_t>(file, section + 12);
    const auto rawSize = at<uint32_t>(file, section + 16), rawOffset = at<uint32_t>(file, section + 20);
    if (rawOffset >= file.size()) return 0;
    const size_t size = std::min<size_t>({virtualSize, rawSize, file.size() - rawOffset});
    const auto begin = file.begin() + rawOffset, end = begin + static_cast<std::ptrdiff_t>(size);
    const auto found = std::search(begin, end, bytes.begin(), bytes.end(),
                                   [](char in, uint8_t wanted) { return static_cast<uint8_t>(in) == wanted; });
    if (found == end) return 0;
    return reinterpret_cast<uintptr_t>(program) + virtualAddress + static_cast<uintptr_t>(found - begin);
  }
  return 0;
}
