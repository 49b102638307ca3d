#include "support/fault_origin.h"

namespace {
DWORD programsThread;
HMODULE programsImage;

// The system maps each module (the program and every DLL) as one image: an address of code in a
// module lies in memory of the image type, whose allocation begins at the module's handle.
// VirtualQuery asks the memory manager alone, without the loader's lock that the module functions
// take (another thread may hold it at the time of a fault).
bool insideAnotherModule(const void* address) {
  MEMORY_BASIC_INFORMATION region;
  if (VirtualQuery(address, &region, sizeof region) != sizeof region) return false;
  return region.Type == MEM_IMAGE && region.AllocationBase != programsImage;
}
}  // namespace

void noteTheProgram() {
  programsThread = GetCurrentThreadId();
  programsImage = GetModuleHandleA(nullptr);
}

bool raisedByTheProgram(const EXCEPTION_RECORD& exception) {
  if (exception.ExceptionCode == EXCEPTION_STACK_OVERFLOW && GetCurrentThreadId() == programsThread) return true;
  return !insideAnotherModule(exception.ExceptionAddress);
}
