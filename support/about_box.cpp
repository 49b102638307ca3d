#include "support/about_box.h"
#include <windows.h>
#include "res/numvue_version.h"
#include "support/fault_barrier.h"
#include "value/dialog_state.h"

namespace {
// Five lines; the credit line keeps its nine trailing blanks. Numvue has no web site, so the last
// line, where a web address would stand, names the guide that comes with the program.
constexpr char ABOUT_TEXT[] =
    "Numvue\r\n"
    "Version " NUMVUE_VERSION " (" NUMVUE_RELEASE_DATE ")\r\n"
    "\r\n"
    "Made by the Numvue developers.         \r\n"
    "Guide: README.txt in the download\r\n";
constexpr char ABOUT_CAPTION[] = "About";
constexpr WPARAM SC_DRAG_MOVE = SC_MOVE | HTCAPTION;

HHOOK aboutHook;
WNDPROC aboutBoxOldProc;

// A press anywhere on the box (but on its button) starts the move loop of a caption drag.
LRESULT CALLBACK aboutBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    ReleaseCapture();
    SendMessageA(box, WM_SYSCOMMAND, SC_DRAG_MOVE, 0);
    return 0;
  }
  return CallWindowProcA(aboutBoxOldProc, box, message, wParam, lParam);
}

// The first window that the thread activates after the hook is in place is the message box.
LRESULT CALLBACK aboutHookProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    auto box = reinterpret_cast<HWND>(wParam);
    aboutBoxOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(behindBarrier<aboutBoxProc>)));
    UnhookWindowsHookEx(aboutHook);
    return 0;
  }
  return CallNextHookEx(aboutHook, code, wParam, lParam);
}
}  // namespace

void showAbout() {
  MSGBOXPARAMSA params{};
  params.cbSize = sizeof params;
  params.hwndOwner = dialogWindow;
  params.hInstance = GetModuleHandleA(nullptr);
  params.lpszText = ABOUT_TEXT;
  params.lpszCaption = ABOUT_CAPTION;
  params.dwStyle = MB_USERICON;
  params.lpszIcon = MAKEINTRESOURCEA(IDI_APP);
  aboutHook = SetWindowsHookExA(WH_CBT, hookBehindBarrier<aboutHookProc>, nullptr, GetCurrentThreadId());
  MessageBoxIndirectA(&params);
}
