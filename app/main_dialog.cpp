#include "app/main_dialog.h"
#include "app/command_table.h"
#include "app/companion.h"
#include "app/dialog_look.h"
#include "app/dpi_change.h"
#include "app/settings.h"
#include "editing/edit_filters.h"
#include "value/dialog_state.h"
#include "value/label_colors.h"
#include "value/refresh.h"

namespace {
constexpr UINT SHOW_DELAY_MS = 1, WATCHDOG_PERIOD_MS = 10, FINISH_SETUP_DELAY_MS = 1;
constexpr WPARAM SC_DRAG_MOVE = SC_MOVE | HTCAPTION;  // the move loop of a drag on the caption

// Saves the settings and ends the dialog: Close, Escape, the window's close command, the watchdog.
void closeDialog() {
  saveSettings();
  EndDialog(dialogWindow, 0);
}

// Runs while the dialog is hidden; the first IDT_SHOW tick shows it.
void initialiseDialog(HWND dialog) {
  dialogWindow = dialog;
  createOperationFont();
  ShowWindow(dialog, SW_HIDE);
  backgroundBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  SetFocus(dialog);
  setUpButtons();
  installEditFilters();
  // The radix spinner gets its range and position from loadSettings, which sets them whatever the
  // settings file holds.
  setButtonImages();
  loadSettings();

  activeField = FieldKind::Hex;
  checkFirstRadio(IDC_HEX_RADIO);

  hostWindow = nullptr;
  const ArgumentList& arguments = splitCommandLine();
  uint32_t value = 0;
  if (arguments.argc <= 1) {
    value = startStandalone();
  } else if (!startCompanion(arguments, &value)) {
    // The host named on the command line is no window: end unseen, and leave the settings file
    // alone, since this dialog holds none of the user's state.
    EndDialog(dialog, 0);
    return;
  }
  // A companion shows its host's icon and its own buttons with the window; a standalone dialog
  // its own icons.
  if (hostWindow) setUpCompanionButtons();
  else setWindowIcons();
  fullRefresh(value);
  SetTimer(dialog, IDT_SHOW, SHOW_DELAY_MS, nullptr);
  SetTimer(dialog, IDT_HOST_WATCHDOG, WATCHDOG_PERIOD_MS, nullptr);
}

void onTimer(WPARAM timer) {
  if (timer == IDT_SHOW) {
    ShowWindow(dialogWindow, SW_SHOW);
    SetFocus(dialogItem(IDC_HEX_EDIT));
    KillTimer(dialogWindow, IDT_SHOW);
    // A timer tick comes after the first paint: what the standalone window does not show waits
    // until then.
    if (!hostWindow) SetTimer(dialogWindow, IDT_FINISH_SETUP, FINISH_SETUP_DELAY_MS, nullptr);
  } else if (timer == IDT_FINISH_SETUP) {
    KillTimer(dialogWindow, IDT_FINISH_SETUP);
    setUpCompanionButtons();
  } else if (hostWindow && !IsWindow(hostWindow)) {
    closeDialog();
  }
}
}  // namespace

// Wine's button control answers the check of an automatic radio button by walking its group to
// uncheck the others, and with no WS_GROUP in the template the group is the whole dialog: some 220
// lookups in the window server, the costliest step of the initialisation. There is nothing to uncheck here, so the button takes
// its check as a plain radio button and gets its own type back; its style and state end as the
// automatic check would leave them (Wine also gives a checked radio WS_TABSTOP).
void checkFirstRadio(int radioId) {
  HWND radio = dialogItem(radioId);
  const LONG automatic = GetWindowLongA(radio, GWL_STYLE);
  SetWindowLongA(radio, GWL_STYLE, (automatic & ~BS_TYPEMASK) | BS_RADIOBUTTON);
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  const LONG checkedStyle = GetWindowLongA(radio, GWL_STYLE);
  SetWindowLongA(radio, GWL_STYLE, (checkedStyle & ~BS_TYPEMASK) | (automatic & BS_TYPEMASK));
}

INT_PTR CALLBACK mainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      initialiseDialog(dialog);
      return TRUE;
    case WM_COMMAND: {
      auto commandWord = static_cast<uint32_t>(wParam);
      if (commandWord == IDCANCEL || commandWord == IDC_COMPANION_CLOSE) closeDialog();
      else dispatchCommand(commandWord);
      return TRUE;
    }
    case WM_CLOSE:
      closeDialog();
      return TRUE;
    case WM_LBUTTONDOWN:
      // A drag anywhere on the dialog's own surface moves the window, as a drag on the caption does.
      ReleaseCapture();
      SendMessageA(dialog, WM_SYSCOMMAND, SC_DRAG_MOVE, 0);
      return TRUE;
    case WM_TIMER:
      onTimer(wParam);
      return TRUE;
    case WM_DPICHANGED:
      onDpiChanged(wParam, *reinterpret_cast<const RECT*>(lParam));
      // Not handled: the dialog manager of Windows 10 1703 and later then scales the dialog too.
      return FALSE;
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<INT_PTR>(onCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    default:
      return FALSE;
  }
}
