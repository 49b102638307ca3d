// The platform's own cost of the actions the program is timed on, for reading the program's
// figures against: Numvue's template under a dialog procedure that does nothing, where the HEX
// edit is a plain edit and the radio buttons are the system's alone. Under Wine a click on an
// automatic radio button walks the whole group (here the whole dialog: the template has no
// WS_GROUP) once for the radio that is checked and once for the one that loses its check; a field
// switch in Numvue pays that before selectField runs. Figures are printed; only a loose bound is
// asserted.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include "res/resource_ids.h"
#include "tests/win32/dialog_fixture.h"

namespace {
constexpr int SAMPLES = 50;
constexpr double BOUND_US = 200000;  // only a dialog that is stuck exceeds this

INT_PTR CALLBACK emptyDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

double medianMicroseconds(const std::function<void()>& prepare, const std::function<void()>& action) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> samples;
  for (int i = 0; i < SAMPLES; ++i) {
    prepare();
    DialogTest::pump();
    LARGE_INTEGER start, stop;
    QueryPerformanceCounter(&start);
    action();
    QueryPerformanceCounter(&stop);
    samples.push_back(static_cast<double>(stop.QuadPart - start.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart));
  }
  std::nth_element(samples.begin(), samples.begin() + SAMPLES / 2, samples.end());
  return samples[SAMPLES / 2];
}

TEST(PlatformCostTimingTest, RadioClickAndPlainKeystrokeInTheTemplate) {
  HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_MAIN), nullptr, emptyDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOW);
  DialogTest::pump();
  HWND hex = GetDlgItem(dialog, IDC_HEX_EDIT), hexRadio = GetDlgItem(dialog, IDC_HEX_RADIO),
       fltRadio = GetDlgItem(dialog, IDC_FLT_RADIO);
  SendMessageA(hex, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1234567"));
  SendMessageA(hex, EM_SETSEL, 7, 7);
  int typed = 0;
  const double keystroke = medianMicroseconds([] {}, [&] {
    SendMessageA(hex, WM_CHAR, typed++ % 2 == 0 ? 'F' : '\b', 1);
  });
  const double radioClick = medianMicroseconds([&] { SendMessageA(hexRadio, BM_CLICK, 0, 0); },
                                               [&] { SendMessageA(fltRadio, BM_CLICK, 0, 0); });
  EXPECT_EQ(SendMessageA(fltRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(hexRadio, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the system unchecked the other radio";
  std::printf("[ figure ] template dialog: plain HEX keystroke median %.0f us, radio click HEX -> FLT median %.0f us\n",
              keystroke, radioClick);
  EXPECT_LT(radioClick, BOUND_US);
  DestroyWindow(dialog);
  DialogTest::pump();
}
}  // namespace
