#pragma once
// The parameters that a running numvue.exe hands MessageBoxA, recorded inside it by
// message_box_capture.dll (tests/helpers/message_box_capture.h). The object makes the section the
// recorder writes to, has the program load the DLL through a hook on the dialog's thread, waits
// until the program's import points at the recorder and removes the hook again, so that nothing of
// the test runs in the program any more when a fault comes: only the recorder, when the program
// calls MessageBoxA.
#include <windows.h>
#include "tests/helpers/message_box_capture.h"

class MessageBoxCalls {
 public:
  MessageBoxCalls(DWORD processId, HWND dialog);
  ~MessageBoxCalls();
  MessageBoxCalls(const MessageBoxCalls&) = delete;
  MessageBoxCalls& operator=(const MessageBoxCalls&) = delete;

  // The program's calls of MessageBoxA are recorded from now on.
  bool recording() const { return view_ != nullptr && view_->redirected == 1; }
  LONG count() const { return view_ ? view_->calls : 0; }
  // The first call's parameters (valid once count() > 0).
  const CapturedMessageBox& first() const { return *view_; }

  // From now on each WriteFile of the program waits this long first; SetTimer of the program fails;
  // the box's call, once answered, does not come back.
  void delayWrites(DWORD milliseconds) { view_->writeDelayMs = static_cast<LONG>(milliseconds); }
  void failTimers() { view_->failTimers = 1; }
  void holdAfterAnswer() { view_->holdAfterAnswer = 1; }
  // What came to pass in the program (message_box_capture.h).
  LONG writes() const { return view_ ? view_->writes : 0; }
  bool boxAnswered() const { return view_ && view_->boxAnswered; }
  bool libraryShutdown() const { return view_ && view_->libraryShutdown; }

 private:
  HANDLE section_ = nullptr;
  CapturedMessageBox* view_ = nullptr;
};
