#include "tests/process/test_host.h"
#include <cstdint>
#include <cstring>

namespace {
constexpr char HOST_CLASS[] = "NumvueStandInHost";
// Any caption but Numvue's own two, which the placement's cascade looks for.
constexpr char HOST_CAPTION[] = "Stand-in host";
constexpr int ICON_SIZE = 32;

void registerHostClass(WNDPROC procedure) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = HOST_CLASS;
  RegisterClassA(&windowClass);
  registered = true;
}

// A plain icon of the test's own, so that its handle cannot be mistaken for one of Numvue's.
HICON createHostIcon() {
  unsigned char andMask[ICON_SIZE * ICON_SIZE / 8];
  unsigned char xorMask[ICON_SIZE * ICON_SIZE / 8];
  std::memset(andMask, 0, sizeof andMask);
  for (size_t i = 0; i < sizeof xorMask; ++i) xorMask[i] = (i / 4) % 2 ? 0xFF : 0x0F;  // stripes
  return CreateIcon(GetModuleHandleA(nullptr), ICON_SIZE, ICON_SIZE, 1, 1, andMask, xorMask);
}

void addControl(HWND parent, const char* className, DWORD style, int id, int y) {
  CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 10, y, 120, 20, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}
}  // namespace

TestHost::TestHost(Controls controls) {
  registerHostClass(hostProc);
  window_ = CreateWindowExA(0, HOST_CLASS, HOST_CAPTION, WS_OVERLAPPEDWINDOW, 0, 0, 200, 220, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  int y = 5;
  if (controls == Controls::All) {
    for (int id : {OPERAND1, OPERAND2, RESULT}) addControl(window_, "EDIT", WS_BORDER | ES_AUTOHSCROLL, id, y += 25);
    for (int id : {SIGNED, ALWAYS_ON_TOP, SPLIT_BINARY}) addControl(window_, "BUTTON", BS_AUTOCHECKBOX, id, y += 25);
  }
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  icon_ = createHostIcon();
  SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
}

TestHost::~TestHost() {
  destroy();
  if (icon_) DestroyIcon(icon_);
}

LRESULT CALLBACK TestHost::hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* host = reinterpret_cast<TestHost*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (host != nullptr && message == WM_GETICON && wParam == ICON_BIG) ++host->bigIconRequests_;
  return DefWindowProcA(window, message, wParam, lParam);
}

std::string TestHost::handleArgument() const {
  return std::to_string(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(window_)));
}

void TestHost::setText(int id, const std::string& text) const { SetDlgItemTextA(window_, id, text.c_str()); }

std::string TestHost::text(int id) const {
  char buffer[256] = "";
  GetDlgItemTextA(window_, id, buffer, sizeof buffer);
  return buffer;
}

void TestHost::setChecked(int id, bool checked) const {
  CheckDlgButton(window_, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void TestHost::destroy() {
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
}
