#include "tests/win32/dialog_fixture.h"
#include <cstdio>
#include <cstring>
#include "app/companion.h"
#include "app/main_dialog.h"
#include "app/settings_file.h"
#include "editing/memo_and_clear.h"
#include "value/dialog_state.h"
#include "value/float_field.h"
#include "value/rdx_field.h"
#include "value/txt_field.h"

// The program's globals with the values a new process gives them. The rest of its state is set
// anew by every WM_INITDIALOG (the operation buttons' font and DPI, the controls looked up per
// dialog), kept per process and the same for every test (the command line, split once; the
// program's path), or not in play here (the crash reporter and its stack, which only the
// program's entry installs; the About box's hook, which lives while the box is open).
void resetProgramState() {
  instanceHandle = GetModuleHandleA(nullptr);
  dialogWindow = nullptr;
  activeField = FieldKind::Hex;
  backgroundBrush = nullptr;
  hostWindow = nullptr;
  settingsPath = nullptr;
  memoValue = 0;
  currentRadix = DEFAULT_RADIX;
  fltEditable = 0;
  txtEditable = 0;
}

uint32_t bitGrid(HWND dialog) {
  uint32_t value = 0;
  for (int i = 0; i < 32; ++i)
    if (IsDlgButtonChecked(dialog, IDC_BIT0 + i) == BST_CHECKED) value |= 1u << i;
  return value;
}

HWND createMainDialog(const wchar_t* settings) {
  resetProgramState();
  settingsPath = settings;
  HWND dialog = CreateDialogParamA(instanceHandle, MAKEINTRESOURCEA(IDD_MAIN), nullptr, mainDialogProc, 0);
  for (int tick = 0; dialog && tick < 200 && !IsWindowVisible(dialog); ++tick) {
    DialogTest::pump();
    Sleep(1);
  }
  return dialog;
}

void DialogTest::SetUp() {
  dialog_ = createMainDialog(settingsFile());
  ASSERT_NE(dialog_, nullptr);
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

void putClipboardUnicodeText(const std::wstring& text, const std::string* ansi) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const size_t size = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), text.c_str(), size);
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  if (ansi) {
    HGLOBAL bytes = GlobalAlloc(GMEM_MOVEABLE, ansi->size() + 1);
    std::memcpy(GlobalLock(bytes), ansi->c_str(), ansi->size() + 1);
    GlobalUnlock(bytes);
    SetClipboardData(CF_TEXT, bytes);
  }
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
