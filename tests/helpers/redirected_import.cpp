#include "tests/helpers/redirected_import.h"
#include <cstdint>

namespace {
// The slot of the module's import address table that holds `target`, or null.
void** importSlotOf(HMODULE module, void* target) {
  auto* base = reinterpret_cast<BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return nullptr;
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name; ++dll)
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk); slot->u1.Function; ++slot)
      if (slot->u1.Function == reinterpret_cast<uintptr_t>(target)) return reinterpret_cast<void**>(&slot->u1.Function);
  return nullptr;
}

// The import address table may lie in read-only pages once the loader is done with it.
void writeSlot(void** slot, void* value) {
  DWORD protection = 0;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}
}  // namespace

RedirectedImport::RedirectedImport(const char* dll, const char* function, void* standIn, HMODULE module) {
  HMODULE exporter = GetModuleHandleA(dll);
  void* real = exporter ? reinterpret_cast<void*>(GetProcAddress(exporter, function)) : nullptr;
  if (!real || !(slot_ = importSlotOf(module, real))) return;
  original_ = real;
  writeSlot(slot_, standIn);
}

RedirectedImport::~RedirectedImport() {
  if (slot_) writeSlot(slot_, original_);
}
