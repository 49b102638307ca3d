// One figure: the time of one HEX keystroke through the whole chain (the HEX edit's input filter,
// the edit, EN_CHANGE, dispatchCommand, onHexChanged, the bit grid and the five other formatters
// with their own EN_CHANGE and repaints), measured in process with QueryPerformanceCounter.
// A timing figure, printed for the record; the bound that guards the keystroke's time is the dialog
// tests' (tests/win32/response_time_test.cpp).
//
// Under Wine most of the cost is the window server: every message to a control is a round trip to
// it, and a check box whose state changes repaints at once. The program looks each control up
// once per dialog (a lookup by identifier is another round trip).
#include <algorithm>
#include <cstdio>
#include <vector>
#include "tests/win32/value_views.h"

using KeystrokeTimingTest = FieldTest;

TEST_F(KeystrokeTimingTest, HexKeystrokeThroughTheWholeChain) {
  constexpr int SAMPLES = 2000;
  setText(IDC_HEX_EDIT, "");
  type(IDC_HEX_EDIT, "1234567");  // seven digits: the eighth is typed and taken back in turn
  caretToEnd(IDC_HEX_EDIT);
  ASSERT_TRUE(shows(0x1234567u, views::HEX));

  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> microseconds;
  microseconds.reserve(SAMPLES);
  for (int i = 0; i < SAMPLES; ++i) {
    const char c = i % 2 == 0 ? 'F' : BACKSPACE;
    LARGE_INTEGER start, stop;
    QueryPerformanceCounter(&start);
    SendMessageA(item(IDC_HEX_EDIT), WM_CHAR, static_cast<unsigned char>(c), 1);
    QueryPerformanceCounter(&stop);
    microseconds.push_back(static_cast<double>(stop.QuadPart - start.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart));
    // Messages that the chain left (paints, timers) are handled now and then, outside the
    // measurement; one pass repaints the dialog and costs tens of milliseconds under Wine, so not
    // after every keystroke.
    if (i % 50 == 49) pump();
  }
  // The chain really ran: the last keystroke was a backspace.
  EXPECT_EQ(text(IDC_HEX_EDIT), "1234567");
  EXPECT_TRUE(shows(0x1234567u, views::HEX));

  std::sort(microseconds.begin(), microseconds.end());
  const double median = microseconds[SAMPLES / 2];
  const double p99 = microseconds[SAMPLES * 99 / 100];
  const double p10 = microseconds[SAMPLES / 10];
  std::printf("[ figure   ] hex keystroke median %.1f us p99 %.1f us (min %.1f, p10 %.1f, max %.1f, %d samples)\n", median,
              p99, microseconds.front(), p10, microseconds.back(), SAMPLES);
  std::fflush(stdout);
  RecordProperty("hex_keystroke_median_us", static_cast<int>(median));
  RecordProperty("hex_keystroke_p99_us", static_cast<int>(p99));
}
