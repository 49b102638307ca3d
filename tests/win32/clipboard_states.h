#pragma once
// States of the clipboard in which a paste finds nothing it can read, made by the test: empty,
// holding data but no text format, and held open by another window.
#include <windows.h>
#include <string>
#include <thread>

void emptyClipboard();
// Only a private format of the test's, holding `bytes`: no CF_TEXT, and nothing the system could
// turn into text.
void putOnlyPrivateFormat(const std::string& bytes);

// Holds the clipboard open for as long as it lives, or only for the first releaseAfterMs
// milliseconds, from a window of another thread of this process.
class ClipboardHeldByThread {
 public:
  explicit ClipboardHeldByThread(DWORD releaseAfterMs = INFINITE);
  ~ClipboardHeldByThread();
  bool holding() const { return holding_; }

 private:
  HANDLE ready_, release_;
  bool holding_ = false;
  std::thread thread_;
};

// Holds the clipboard open for as long as it lives, from another process (clipboard_holder.exe,
// built beside the tests).
class ClipboardHeldByProcess {
 public:
  ClipboardHeldByProcess();
  ~ClipboardHeldByProcess();
  bool holding() const { return holding_; }

 private:
  HANDLE ready_ = nullptr, release_ = nullptr, process_ = nullptr;
  bool holding_ = false;
};
