#include "tests/process/debug_output.h"
#include <vector>
#include "tests/process/fault_code.h"
#include "tests/process/remote_code.h"

namespace {
constexpr DWORD DEBUG_PRINT = 0x40010006, DEBUG_PRINT_WIDE = 0x4001000A;
const char NARROW[] = "numvue test: debug text";
const wchar_t WIDE[] = L"numvue test: debug text";
constexpr size_t NARROW_OFFSET = 0, WIDE_OFFSET = 0x100;

DWORD raiseInside(HANDLE process, DWORD code, const std::vector<ULONG_PTR>& parameters) {
  RemoteBlock page(process, CODE_PAGE_SIZE, PAGE_EXECUTE_READWRITE);
  if (!page.valid() ||
      !page.write(0, raiseException(page.address(), code, 0, static_cast<DWORD>(parameters.size()), false)) ||
      !page.write(ARGUMENTS_OFFSET, parameters.data(), parameters.size() * sizeof(ULONG_PTR)))
    return STILL_ACTIVE;
  return runRemoteThread(process, page.address());
}
}  // namespace

bool sendDebugText(HANDLE process, DebugTextRoute route) {
  RemoteBlock texts(process, CODE_PAGE_SIZE, PAGE_READWRITE);
  if (!texts.valid() || !texts.write(NARROW_OFFSET, NARROW, sizeof NARROW) || !texts.write(WIDE_OFFSET, WIDE, sizeof WIDE))
    return false;
  const ULONG_PTR narrow = texts.at(NARROW_OFFSET), wide = texts.at(WIDE_OFFSET);
  DWORD exitCode = STILL_ACTIVE;
  switch (route) {
    case DebugTextRoute::OutputDebugStringA:
      exitCode = runRemoteThread(process, systemFunction("kernel32.dll", "OutputDebugStringA"), narrow);
      break;
    case DebugTextRoute::OutputDebugStringW:
      exitCode = runRemoteThread(process, systemFunction("kernel32.dll", "OutputDebugStringW"), wide);
      break;
    case DebugTextRoute::NarrowNotification:
      exitCode = raiseInside(process, DEBUG_PRINT, {sizeof NARROW, narrow});
      break;
    case DebugTextRoute::WideNotification:
      exitCode = raiseInside(process, DEBUG_PRINT_WIDE, {sizeof WIDE / sizeof WIDE[0], wide, sizeof NARROW, narrow});
      break;
  }
  return exitCode != STILL_ACTIVE;
}
