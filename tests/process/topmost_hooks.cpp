#include "tests/process/topmost_hooks.h"
#include <gtest/gtest.h>
#include <string>
#include "tests/helpers/topmost_at_creation.h"

namespace {
// The helper DLL is built beside the test program.
std::string besideThisProgram(const char* name) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + name;
}

// An export of the DLL as a hook procedure (through void (*)(), the type that casts to any other).
HOOKPROC hookNamed(HMODULE dll, const char* name) {
  return reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)));
}
}  // namespace

TopmostAtCreation::TopmostAtCreation(DWORD threadId) {
  dll_ = LoadLibraryA(besideThisProgram(TOPMOST_AT_CREATION_DLL).c_str());
  if (!dll_) return;
  auto creation = hookNamed(dll_, CREATION_HOOK_NAME);
  auto initialisation = hookNamed(dll_, INITIALISATION_HOOK_NAME);
  if (!creation || !initialisation) return;
  creation_ = SetWindowsHookExA(WH_CBT, creation, dll_, threadId);
  initialisation_ = SetWindowsHookExA(WH_CALLWNDPROC, initialisation, dll_, threadId);
}

TopmostAtCreation::~TopmostAtCreation() {
  if (creation_) UnhookWindowsHookEx(creation_);
  if (initialisation_) UnhookWindowsHookEx(initialisation_);
  if (dll_) FreeLibrary(dll_);
}

bool wasTopmostWhenInitialised(HWND dialog) {
  return hookRecord(dialog, TOPMOST_AT_CREATION_PROP) == PROP_TOPMOST &&
         hookRecord(dialog, TOPMOST_AT_INITIALISATION_PROP) == PROP_TOPMOST;
}

HWND startCreatedTopmost(NumvueProcess& numvue, const std::string& folder, const std::string& arguments) {
  EXPECT_TRUE(numvue.startSuspended(folder, arguments));
  TopmostAtCreation hooks(numvue.threadId());
  EXPECT_TRUE(hooks.installed());
  EXPECT_TRUE(numvue.resume());
  HWND dialog = numvue.waitForDialog();
  EXPECT_NE(dialog, nullptr) << "numvue showed no dialog";
  EXPECT_TRUE(dialog != nullptr && wasTopmostWhenInitialised(dialog)) << "the hooks did not make the dialog topmost";
  return dialog;
}
