// The platform's own cost of the actions the program is timed on, for reading the program's
// figures against: Numvue's template under a dialog procedure that does nothing, where the HEX
// edit is a plain edit and the radio buttons are the system's alone. Under Wine a click on an
// automatic radio button walks the whole group (here the whole dialog: the template has no
// WS_GROUP) once for the radio that is checked and once for the one that loses its check; a field
// switch in Numvue pays that before selectField runs. Figures are printed for the record.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include "res/resource_ids.h"
#include "tests/elapsed_time.h"
#include "tests/win32/dialog_fixture.h"

namespace {
constexpr int SAMPLES = 50;

INT_PTR CALLBACK emptyDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

double medianOfSamples(const std::function<void()>& prepare, const std::function<void()>& action) {
  return medianMicroseconds(SAMPLES, [&] { prepare(); DialogTest::pump(); }, action);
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
  const double keystroke = medianOfSamples([] {}, [&] {
    SendMessageA(hex, WM_CHAR, typed++ % 2 == 0 ? 'F' : '\b', 1);
  });
  const double radioClick = medianOfSamples([&] { SendMessageA(hexRadio, BM_CLICK, 0, 0); },
                                               [&] { SendMessageA(fltRadio, BM_CLICK, 0, 0); });
  EXPECT_EQ(SendMessageA(fltRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(hexRadio, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the system unchecked the other radio";
  std::printf("[ figure ] template dialog: plain HEX keystroke median %.0f us, radio click HEX -> FLT median %.0f us\n",
              keystroke, radioClick);
  DestroyWindow(dialog);
  DialogTest::pump();
}
}  // namespace
