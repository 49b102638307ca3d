#pragma once
// A stand-in for the program that starts Numvue in companion mode: a hidden top-level window in the
// test process with the controls that Numvue talks to, and a big icon of its own. Its messages are
// handled whenever the test thread pumps (numvue_process.h), which it does while it waits.
#include <windows.h>
#include <string>

class TestHost {
 public:
  // The host's controls, by identifier.
  static constexpr int OPERAND1 = 100, OPERAND2 = 101, RESULT = 105;  // hexadecimal text edits
  static constexpr int SIGNED = 109, ALWAYS_ON_TOP = 111, SPLIT_BINARY = 121;  // check boxes

  // Without controls, the host window has none of them: a window that names a host but does not
  // speak the protocol.
  enum class Controls { All, None };
  explicit TestHost(Controls controls = Controls::All);
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;
  ~TestHost();

  HWND window() const { return window_; }
  HICON bigIcon() const { return icon_; }
  // The window handle in decimal, as Numvue's first argument.
  std::string handleArgument() const;

  void setText(int id, const std::string& text) const;
  std::string text(int id) const;
  void setChecked(int id, bool checked) const;

  // How many times the host window was asked for its big icon (WM_GETICON, ICON_BIG).
  int bigIconRequests() const { return bigIconRequests_; }

  // Destroys the window (as a closing host does); the handle then names no window.
  void destroy();

 private:
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  int bigIconRequests_ = 0;

  static LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
