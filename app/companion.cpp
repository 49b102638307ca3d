#include "app/companion.h"
#include "app/decimal_argument.h"
#include "app/settings.h"
#include "value/dialog_state.h"
#include "value/hex_text.h"
#include "value/refresh.h"

HWND hostWindow;

namespace {
constexpr char COMPANION_CAPTION[] = "Numvue";
constexpr int HOST_TEXT_SIZE = 9;  // 8 hexadecimal digits and the terminator
constexpr int GAP_BELOW_BUTTONS = 2;

constexpr int COMPANION_BUTTONS[] = {IDC_GET_OPERAND1, IDC_GET_OPERAND2, IDC_GET_RESULT,
                                     IDC_SET_OPERAND1, IDC_SET_OPERAND2, IDC_COMPANION_CLOSE};
constexpr int STANDALONE_BUTTONS[] = {IDCANCEL, IDC_ABOUT, IDC_CLEAR};

void copyHostOption(int hostControl, int ownControl) {
  LRESULT state = SendDlgItemMessageA(hostWindow, hostControl, BM_GETCHECK, 0, 0);
  setChecked(ownControl, static_cast<WPARAM>(state));
}

// Uncovers the second row of companion buttons, which lies below the standalone client area.
void growForCompanionButtons() {
  RECT button, window;
  GetWindowRect(dialogItem(IDC_SET_OPERAND2), &button);
  GetWindowRect(dialogWindow, &window);
  int height = window.bottom - window.top + (button.bottom - button.top) + GAP_BELOW_BUTTONS;
  SetWindowPos(dialogWindow, nullptr, 0, 0, window.right - window.left, height, SWP_NOMOVE | SWP_NOZORDER);
}

void getFromHost(int hostControl) {
  char text[HOST_TEXT_SIZE] = "";
  SendDlgItemMessageA(hostWindow, hostControl, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  fullRefresh(parseHex(text));
}

void setInHost(int hostControl) {
  char text[HOST_TEXT_SIZE] = "";
  GetDlgItemTextA(dialogWindow, IDC_HEX_EDIT, text, sizeof text);
  SendDlgItemMessageA(hostWindow, hostControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}
}  // namespace

const ArgumentList& splitCommandLine() {
  static ArgumentList arguments;
  static bool split;
  if (!split) {
    arguments = splitArguments(GetCommandLineA());
    split = true;
  }
  return arguments;
}

bool startCompanion(const ArgumentList& arguments, uint32_t* initialValue) {
  hostWindow = reinterpret_cast<HWND>(static_cast<UINT_PTR>(parseDecimal(arguments.argv[1])));
  if (!IsWindow(hostWindow)) return false;

  copyHostOption(HOST_ALWAYS_ON_TOP, IDC_ALWAYS_ON_TOP);
  copyHostOption(HOST_SIGNED, IDC_SIGNED);
  copyHostOption(HOST_SPLIT_BINARY, IDC_SPLIT_BINARY);
  // The z-order stays as the template made it (topmost) until "Always On Top" is clicked.
  growForCompanionButtons();
  SetWindowTextA(dialogWindow, COMPANION_CAPTION);
  LRESULT hostIcon = SendMessageA(hostWindow, WM_GETICON, ICON_BIG, 0);
  SendMessageA(dialogWindow, WM_SETICON, ICON_BIG, hostIcon);
  for (int id : COMPANION_BUTTONS) ShowWindow(dialogItem(id), SW_SHOW);
  for (int id : STANDALONE_BUTTONS) ShowWindow(dialogItem(id), SW_HIDE);

  *initialValue = arguments.argc >= 3 ? parseDecimal(arguments.argv[2]) : storedValue();
  return true;
}

void getOperand1() { getFromHost(HOST_OPERAND1); }
void getOperand2() { getFromHost(HOST_OPERAND2); }
void getResult() { getFromHost(HOST_RESULT); }
void setOperand1() { setInHost(HOST_OPERAND1); }
void setOperand2() { setInHost(HOST_OPERAND2); }
