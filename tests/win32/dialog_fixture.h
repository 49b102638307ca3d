#pragma once
// How to build and run these tests: tests/README.md.
// A fixture that runs the real main dialog in the test process: created from the real template with
// the real dialog procedure, shown by its own timer, driven with messages the way Windows drives it.
// Every test starts from the program's state in a new process (resetProgramState), so that no
// test's start depends on the tests before it.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include <string>
#include "res/resource_ids.h"

// Sets every global that the program keeps back to what it is before the process's first dialog.
void resetProgramState();

// The value as the dialog's 32 bit boxes hold it.
uint32_t bitGrid(HWND dialog);

class DialogTest : public testing::Test {
 public:
  // Handles every message that is waiting, timers included.
  static void pump();

 protected:
  void SetUp() override;
  void TearDown() override;
  // The settings file that the dialog reads at start and writes at close: none (defaults in,
  // nothing out) unless a fixture names one.
  virtual const wchar_t* settingsFile() const { return nullptr; }

  HWND dialog() const { return dialog_; }
  HWND item(int id) const { return GetDlgItem(dialog_, id); }
  std::string text(int id) const;
  void setText(int id, const char* text) const;  // WM_SETTEXT: raises EN_CHANGE like any change
  void type(int id, const std::string& chars) const;  // one WM_CHAR per character
  void click(int id) const;  // BM_CLICK: the button toggles (check boxes, radios) and notifies
  bool checked(int id) const { return IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }
  bool readOnly(int id) const { return (GetWindowLongA(item(id), GWL_STYLE) & ES_READONLY) != 0; }
  uint32_t bits() const { return bitGrid(dialog_); }
  // Sets the value through the HEX field, as a user would type it (HEX must be active).
  void setValue(uint32_t value) const;

 private:
  HWND dialog_ = nullptr;
};

// The real main dialog, created in this process from the real template with the real dialog
// procedure, as numvue.exe creates it, from the program's state in a new process and with the given
// settings file (none: defaults in, nothing out); returned once it has shown itself (or after
// 200 ms of waiting for that). Null if it could not be created.
HWND createMainDialog(const wchar_t* settings = nullptr);

// Puts text on the clipboard as CF_TEXT, and reads it back; and the clipboard's CF_UNICODETEXT, as
// a program that pastes Unicode reads it.
void putClipboardText(const std::string& text);
// Puts a Unicode program's copy on the clipboard: the characters as CF_UNICODETEXT and, beside
// them, `ansi` as CF_TEXT (what Windows makes of them with the copier's keyboard layout), in that
// order. Without `ansi` the clipboard holds CF_UNICODETEXT alone.
void putClipboardUnicodeText(const std::wstring& text, const std::string* ansi = nullptr);
std::string clipboardText();
std::wstring clipboardUnicodeText();
