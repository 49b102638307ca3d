#pragma once
// How to build and run these tests: tests/README.md.
// A fixture that runs the real main dialog in the test process: created from the real template with
// the real dialog procedure, shown by its own timer, driven with messages the way Windows drives it.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include <string>
#include "res/resource_ids.h"

class DialogTest : public testing::Test {
 public:
  // Handles every message that is waiting, timers included.
  static void pump();

 protected:
  void SetUp() override;
  void TearDown() override;

  HWND dialog() const { return dialog_; }
  HWND item(int id) const { return GetDlgItem(dialog_, id); }
  std::string text(int id) const;
  void setText(int id, const char* text) const;  // WM_SETTEXT: raises EN_CHANGE like any change
  void type(int id, const std::string& chars) const;  // one WM_CHAR per character
  void click(int id) const;  // BM_CLICK: the button toggles (check boxes, radios) and notifies
  bool checked(int id) const { return IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }
  bool readOnly(int id) const { return (GetWindowLongA(item(id), GWL_STYLE) & ES_READONLY) != 0; }
  uint32_t bits() const;  // the value as the bit grid holds it
  // Sets the value through the HEX field, as a user would type it (HEX must be active).
  void setValue(uint32_t value) const;

 private:
  HWND dialog_ = nullptr;
};

// Puts text on the clipboard as CF_TEXT, and reads it back; and the clipboard's CF_UNICODETEXT, as
// a program that pastes Unicode reads it.
void putClipboardText(const std::string& text);
std::string clipboardText();
std::wstring clipboardUnicodeText();
