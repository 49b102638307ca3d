#include "tests/win32/clipboard_stand_in.h"
#include <cstdint>

namespace {
HGLOBAL standInBlock;
int handedOutCount;
decltype(&GetClipboardData) realGetClipboardData;

HANDLE WINAPI standInGetClipboardData(UINT format) {
  if (format == CF_TEXT && standInBlock) {
    ++handedOutCount;
    return standInBlock;
  }
  return realGetClipboardData(format);
}

// The slot of this program's import address table through which its code calls `target`.
void** importSlotOf(void* target) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return nullptr;
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name; ++dll)
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk); slot->u1.Function; ++slot)
      if (slot->u1.Function == reinterpret_cast<uintptr_t>(target)) return reinterpret_cast<void**>(&slot->u1.Function);
  return nullptr;
}

void writeSlot(void** slot, void* value) {
  DWORD protection = 0;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}
}  // namespace

WindowsClipboardBlock::WindowsClipboardBlock(HGLOBAL block) {
  auto* real = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetClipboardData"));
  slot_ = importSlotOf(real);
  if (!slot_) return;
  realGetClipboardData = reinterpret_cast<decltype(&GetClipboardData)>(real);
  original_ = *slot_;
  standInBlock = block;
  writeSlot(slot_, reinterpret_cast<void*>(standInGetClipboardData));
}

WindowsClipboardBlock::~WindowsClipboardBlock() {
  if (!slot_) return;
  writeSlot(slot_, original_);
  standInBlock = nullptr;
}

int WindowsClipboardBlock::handedOut() { return handedOutCount; }
void WindowsClipboardBlock::resetCount() { handedOutCount = 0; }
