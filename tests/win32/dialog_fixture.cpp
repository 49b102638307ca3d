#include "tests/win32/dialog_fixture.h"
#include <cstdio>
#include <cstring>
#include "app/main_dialog.h"
#include "app/settings_file.h"
#include "value/dialog_state.h"

void DialogTest::SetUp() {
  instanceHandle = GetModuleHandleA(nullptr);
  settingsPath = nullptr;  // defaults in, nothing out: the tests own no settings file
  dialog_ = CreateDialogParamA(instanceHandle, MAKEINTRESOURCEA(IDD_MAIN), nullptr, mainDialogProc, 0);
  ASSERT_NE(dialog_, nullptr);
  for (int tick = 0; tick < 200 && !IsWindowVisible(dialog_); ++tick) {
    pump();
    Sleep(1);
  }
  ASSERT_TRUE(IsWindowVisible(dialog_)) << "the dialog never showed itself";
  SetForegroundWindow(dialog_);
}

void DialogTest::TearDown() {
  if (dialog_) DestroyWindow(dialog_);
  pump();
}

void DialogTest::pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

std::string DialogTest::text(int id) const {
  char buffer[1024] = "";
  GetDlgItemTextA(dialog_, id, buffer, sizeof buffer);
  return buffer;
}

void DialogTest::setText(int id, const char* newText) const {
  SendMessageA(item(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(newText));
}

void DialogTest::type(int id, const std::string& chars) const {
  for (char c : chars) SendMessageA(item(id), WM_CHAR, static_cast<unsigned char>(c), 1);
}

void DialogTest::click(int id) const { SendMessageA(item(id), BM_CLICK, 0, 0); }

uint32_t DialogTest::bits() const {
  uint32_t value = 0;
  for (int i = 0; i < 32; ++i)
    if (IsDlgButtonChecked(dialog_, IDC_BIT0 + i)) value |= 1u << i;
  return value;
}

void DialogTest::setValue(uint32_t value) const {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", value);
  setText(IDC_HEX_EDIT, hex);
}

void putClipboardText(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

namespace {
// The clipboard's text in one of its text formats, as a program that pastes that format reads it.
template <typename Character>
std::basic_string<Character> clipboardTextAs(UINT format) {
  std::basic_string<Character> text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(format)) {
    text = static_cast<const Character*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}
}  // namespace

std::string clipboardText() { return clipboardTextAs<char>(CF_TEXT); }
std::wstring clipboardUnicodeText() { return clipboardTextAs<wchar_t>(CF_UNICODETEXT); }
