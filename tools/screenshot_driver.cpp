// Drives a running Numvue from outside, for the README's pictures: it finds a window by its
// caption and sends its controls the messages a user's clicks and typing would cause. Each
// argument group is one step, done in order:
//
//   wait CAPTION      waits (up to 30 s) for a visible top-level window with this caption and
//                     makes it the target of the steps after it
//   text ID TEXT      sets the text of the target's control ID (its EN_CHANGE follows at once)
//   click ID          clicks the target's button ID (posted, so that a box it opens cannot block)
//   move X Y          moves the target's window to X, Y
//   size W H          gives the target's window this outer size
//   rect              prints the target's window rectangle: left top width height
//   sleep MS          waits
//   close             asks the target to close (WM_CLOSE)
//
//   screenshot_driver wait "Numvue 1.2" text 1001 40490FDB click 1012 sleep 500 rect
//
// Exit status 0, or 1 with a line on stderr when a window is not found or a step is unknown.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr DWORD WAIT_LIMIT_MS = 30000, POLL_MS = 100;

HWND waitForWindow(const char* caption) {
  for (DWORD waited = 0; waited < WAIT_LIMIT_MS; waited += POLL_MS) {
    HWND window = FindWindowA(nullptr, caption);
    if (window != nullptr && IsWindowVisible(window)) return window;
    Sleep(POLL_MS);
  }
  return nullptr;
}

HWND control(HWND window, const char* id) { return GetDlgItem(window, std::atoi(id)); }
}  // namespace

int main(int argc, char** argv) {
  HWND target = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* step = argv[i];
    const bool hasOne = i + 1 < argc, hasTwo = i + 2 < argc;
    if (std::strcmp(step, "wait") == 0 && hasOne) {
      target = waitForWindow(argv[++i]);
      if (target == nullptr) {
        std::fprintf(stderr, "screenshot_driver: no window \"%s\"\n", argv[i]);
        return 1;
      }
    } else if (target == nullptr) {
      std::fprintf(stderr, "screenshot_driver: \"%s\" before any wait\n", step);
      return 1;
    } else if (std::strcmp(step, "text") == 0 && hasTwo) {
      SendMessageA(control(target, argv[i + 1]), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[i + 2]));
      i += 2;
    } else if (std::strcmp(step, "click") == 0 && hasOne) {
      PostMessageA(control(target, argv[++i]), BM_CLICK, 0, 0);
    } else if (std::strcmp(step, "move") == 0 && hasTwo) {
      SetWindowPos(target, nullptr, std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      i += 2;
    } else if (std::strcmp(step, "size") == 0 && hasTwo) {
      SetWindowPos(target, nullptr, 0, 0, std::atoi(argv[i + 1]), std::atoi(argv[i + 2]),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      i += 2;
    } else if (std::strcmp(step, "rect") == 0) {
      RECT r;
      GetWindowRect(target, &r);
      std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
      std::fflush(stdout);
    } else if (std::strcmp(step, "sleep") == 0 && hasOne) {
      Sleep(static_cast<DWORD>(std::atoi(argv[++i])));
    } else if (std::strcmp(step, "close") == 0) {
      PostMessageA(target, WM_CLOSE, 0, 0);
    } else {
      std::fprintf(stderr, "screenshot_driver: unknown step \"%s\"\n", step);
      return 1;
    }
  }
  return 0;
}
