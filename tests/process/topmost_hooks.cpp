#include "tests/process/topmost_hooks.h"
#include <gtest/gtest.h>
#include "tests/helpers/topmost_at_creation.h"

TopmostAtCreation::TopmostAtCreation(DWORD threadId)
    : dll_(TOPMOST_AT_CREATION_DLL),
      creation_(dll_.hook(WH_CBT, CREATION_HOOK_NAME, threadId)),
      initialisation_(dll_.hook(WH_CALLWNDPROC, INITIALISATION_HOOK_NAME, threadId)) {}

TopmostAtCreation::~TopmostAtCreation() {
  if (creation_) UnhookWindowsHookEx(creation_);
  if (initialisation_) UnhookWindowsHookEx(initialisation_);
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
