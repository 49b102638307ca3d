// A small host program for the README's picture of companion mode: a window with the controls
// Numvue's companion protocol talks to (operand and result edits 100, 101, 105; check boxes 109,
// 111, 121), labelled as a user would see them. It starts Numvue as its companion and ends when
// its window is closed.
//   demo_host NUMVUE_EXE [VALUE]
#include <windows.h>
#include <cstdio>

namespace {
constexpr char HOST_CLASS[] = "NumvueDemoHost";
constexpr char HOST_CAPTION[] = "Host program";
constexpr int OPERAND1 = 100, OPERAND2 = 101, RESULT = 105;
constexpr int SIGNED = 109, ALWAYS_ON_TOP = 111, SPLIT_BINARY = 121;
constexpr int LEFT = 10, LABEL_WIDTH = 80, EDIT_WIDTH = 100, ROW_HEIGHT = 22, ROW_STEP = 28;
constexpr int HOST_X = 20, HOST_Y = 20, HOST_WIDTH = 220, HOST_HEIGHT = 230;

HWND add(HWND parent, const char* className, const char* text, DWORD style, int id, int x, int y, int width) {
  HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, ROW_HEIGHT, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

void buildControls(HWND window) {
  const struct { const char* label; int id; const char* text; } edits[] = {
      {"Operand 1", OPERAND1, "1F"}, {"Operand 2", OPERAND2, "FF00"}, {"Result", RESULT, "FF1F"}};
  int y = 10;
  for (const auto& edit : edits) {
    add(window, "STATIC", edit.label, SS_LEFT, -1, LEFT, y + 3, LABEL_WIDTH);
    add(window, "EDIT", edit.text, WS_BORDER | ES_AUTOHSCROLL, edit.id, LEFT + LABEL_WIDTH, y, EDIT_WIDTH);
    y += ROW_STEP;
  }
  const struct { const char* label; int id; bool checked; } boxes[] = {
      {"Signed", SIGNED, false}, {"Always on top", ALWAYS_ON_TOP, false}, {"Split binary", SPLIT_BINARY, true}};
  for (const auto& box : boxes) {
    add(window, "BUTTON", box.label, BS_AUTOCHECKBOX, box.id, LEFT, y, LABEL_WIDTH + EDIT_WIDTH);
    CheckDlgButton(window, box.id, box.checked ? BST_CHECKED : BST_UNCHECKED);
    y += ROW_STEP;
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: demo_host NUMVUE_EXE [VALUE]\n");
    return 2;
  }
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = hostProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = HOST_CLASS;
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, HOST_CLASS, HOST_CAPTION, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, HOST_X, HOST_Y,
                                HOST_WIDTH, HOST_HEIGHT, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  buildControls(window);
  ShowWindow(window, SW_SHOW);

  char commandLine[MAX_PATH + 64];
  std::snprintf(commandLine, sizeof commandLine, "\"%s\" %llu %s", argv[1],
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), argc > 2 ? argv[2] : "");
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "demo_host: cannot start %s\n", argv[1]);
    return 1;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
