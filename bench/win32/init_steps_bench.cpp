// Where Numvue's start-up time goes inside the process: the dialog manager's creation of the
// template, each step of the dialog's initialisation in the order the dialog procedure runs them,
// the wait for the show timer's first tick, showing the window and its first paint. Each run is a
// new process (icons, fonts and the settings file are cold, as at a real start); the figures are
// medians over the runs. Settings are read from numvue.ini beside this program.
// Usage: init_steps_bench [RUNS]
#include <windows.h>
#include <commctrl.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include "app/command_line.h"
#include "app/companion.h"
#include "app/dialog_look.h"
#include "app/main_dialog.h"
#include "app/settings.h"
#include "app/settings_file.h"
#include "bench/win32/bench_process.h"
#include "editing/edit_filters.h"
#include "value/dialog_state.h"
#include "value/rdx_field.h"
#include "value/refresh.h"

namespace {
constexpr const char* STEPS[] = {
    "create the template (dialog manager)", "read DPI, create the operation font", "hide",
    "background brush", "focus to the dialog", "button set-up (focus cues, font, images)",
    "edit filters", "radix spin (in loadSettings now)", "bottom-row button images", "loadSettings (radix, memo, place)",
    "HEX active", "command line, standalone start", "window icons", "fullRefresh", "two timers",
    "wait for the first timer tick", "show, focus to HEX", "first paint",
    "companion buttons (standalone: after the paint)"};
constexpr int STEP_COUNT = sizeof STEPS / sizeof STEPS[0];
constexpr UINT_PTR PROBE_TIMER = 77;

// Everything but the initialisation goes to the real dialog procedure, so that the commands the
// steps raise (the radix edit's EN_CHANGE, the texts' EN_CHANGE) run as they do in the program.
INT_PTR CALLBACK stepsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_TIMER) return TRUE;  // the steps below stand for the timers
  return mainDialogProc(dialog, message, wParam, lParam);
}

void runOnce(double* ms) {
  int step = 0;
  double last = nowMilliseconds();
  auto lap = [&] {
    double now = nowMilliseconds();
    ms[step++] = now - last;
    last = now;
  };
  HWND dialog = CreateDialogParamA(instanceHandle, MAKEINTRESOURCEA(IDD_MAIN), nullptr, stepsDialogProc, 0);
  dialogWindow = dialog;
  lap();
  createOperationFont();
  lap();
  ShowWindow(dialog, SW_HIDE);
  lap();
  backgroundBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  lap();
  SetFocus(dialog);
  lap();
  setUpButtons();
  lap();
  installEditFilters();
  lap();
  lap();  // the radix spinner: set up by loadSettings
  setButtonImages();
  lap();
  loadSettings();
  lap();
  activeField = FieldKind::Hex;
  checkFirstRadio(IDC_HEX_RADIO);
  lap();
  hostWindow = nullptr;
  splitCommandLine();
  uint32_t value = startStandalone();
  lap();
  setWindowIcons();
  lap();
  fullRefresh(value);
  lap();
  SetTimer(dialog, PROBE_TIMER, 1, nullptr);
  SetTimer(dialog, IDT_HOST_WATCHDOG, 10, nullptr);
  lap();
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) {
    bool tick = message.message == WM_TIMER && message.wParam == PROBE_TIMER;
    if (!tick && !IsDialogMessageA(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (tick) break;
  }
  KillTimer(dialog, PROBE_TIMER);
  lap();
  ShowWindow(dialog, SW_SHOW);
  SetFocus(dialogItem(IDC_HEX_EDIT));
  lap();
  UpdateWindow(dialog);
  lap();
  setUpCompanionButtons();
  lap();
}
}  // namespace

int main(int argc, char** argv) {
  InitCommonControls();
  instanceHandle = GetModuleHandleA(nullptr);
  locateSettingsFile();
  if (argc > 2 && std::strcmp(argv[1], "--once") == 0) {
    double ms[STEP_COUNT];
    runOnce(ms);
    FILE* out = std::fopen(argv[2], "a");
    if (!out) return 1;
    for (double m : ms) std::fprintf(out, "%.3f ", m);
    std::fprintf(out, "\n");
    std::fclose(out);
    return 0;
  }
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  char self[MAX_PATH], figures[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::snprintf(figures, sizeof figures, "%s.figures", self);
  DeleteFileA(figures);
  for (int run = 0; run < runs; ++run) {
    char commandLine[3 * MAX_PATH];
    std::snprintf(commandLine, sizeof commandLine, "\"%s\" --once \"%s\"", self, figures);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(self, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) return 1;
    WaitForSingleObject(process.hProcess, 60000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  std::vector<double> samples[STEP_COUNT];
  FILE* in = std::fopen(figures, "r");
  if (!in) return 1;
  for (;;) {
    double ms[STEP_COUNT];
    int read = 0;
    while (read < STEP_COUNT && std::fscanf(in, "%lf", &ms[read]) == 1) ++read;
    if (read < STEP_COUNT) break;
    for (int i = 0; i < STEP_COUNT; ++i) samples[i].push_back(ms[i]);
  }
  std::fclose(in);
  DeleteFileA(figures);
  double total = 0;
  for (int i = 0; i < STEP_COUNT; ++i) {
    double m = median(samples[i]);
    total += m;
    std::printf("%-42s median %8.3f ms\n", STEPS[i], m);
  }
  std::printf("%-42s        %8.3f ms (%zu runs)\n", "sum of the medians", total, samples[0].size());
  return 0;
}
