// Two figures: the time of one HEX keystroke through the whole chain (the HEX edit's input filter,
// the edit, EN_CHANGE, dispatchCommand, onHexChanged, the bit grid and the five other formatters
// with their own EN_CHANGE and repaints), and of one TXT keystroke (the TXT filter, which reads the
// text before and after the edit takes the character, the commit and the five other formatters),
// measured in process with QueryPerformanceCounter.
// Timing figures, printed for the record; the bound that guards the keystroke's time is the dialog
// tests' (tests/win32/response_time_test.cpp).
//
// Under Wine most of the cost is the window server: every message to a control is a round trip to
// it, and a check box whose state changes repaints at once. The program looks each control up
// once per dialog (a lookup by identifier is another round trip).
#include <algorithm>
#include <cstdio>
#include <vector>
#include "tests/win32/value_views.h"
#include "value/field_kind.h"

using KeystrokeTimingTest = FieldTest;

TEST_F(KeystrokeTimingTest, KeystrokeThroughTheWholeChain) {
  constexpr int SAMPLES = 2000;
  const struct {
    const char* name;
    FieldKind field;
    int edit, radio;
    uint32_t value;  // the field's text stands for it: one more character is typed and taken back in turn
    unsigned skip;   // the active field keeps its text as typed
  } fields[] = {
      {"hex", FieldKind::Hex, IDC_HEX_EDIT, IDC_HEX_RADIO, 0x1234567u, views::HEX},
      {"txt", FieldKind::Txt, IDC_TXT_EDIT, IDC_TXT_RADIO, 0x414243u, views::TXT},
  };
  for (const auto& field : fields) {
    SCOPED_TRACE(field.name);
    click(IDC_HEX_RADIO);
    setValue(field.value);
    click(field.radio);
    caretToEnd(field.edit);
    const std::string typed = text(field.edit);
    ASSERT_TRUE(shows(field.value, field.skip));

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> microseconds;
    microseconds.reserve(SAMPLES);
    for (int i = 0; i < SAMPLES; ++i) {
      const char c = i % 2 == 0 ? 'F' : BACKSPACE;
      LARGE_INTEGER start, stop;
      QueryPerformanceCounter(&start);
      SendMessageA(item(field.edit), WM_CHAR, static_cast<unsigned char>(c), 1);
      QueryPerformanceCounter(&stop);
      microseconds.push_back(static_cast<double>(stop.QuadPart - start.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart));
      // Messages that the chain left (paints, timers) are handled now and then, outside the
      // measurement; one pass repaints the dialog and costs tens of milliseconds under Wine, so not
      // after every keystroke.
      if (i % 50 == 49) pump();
    }
    // The chain really ran: the last keystroke was a backspace.
    EXPECT_EQ(text(field.edit), typed);
    EXPECT_TRUE(shows(field.value, field.skip));

    std::sort(microseconds.begin(), microseconds.end());
    const double median = microseconds[SAMPLES / 2];
    const double p99 = microseconds[SAMPLES * 99 / 100];
    const double p10 = microseconds[SAMPLES / 10];
    std::printf("[ figure   ] %s keystroke median %.1f us p99 %.1f us (min %.1f, p10 %.1f, max %.1f, %d samples)\n",
                field.name, median, p99, microseconds.front(), p10, microseconds.back(), SAMPLES);
    std::fflush(stdout);
    RecordProperty(std::string(field.name) + "_keystroke_median_us", static_cast<int>(median));
    RecordProperty(std::string(field.name) + "_keystroke_p99_us", static_cast<int>(p99));
  }
}
