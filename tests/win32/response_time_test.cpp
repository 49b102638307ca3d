// No action takes much longer than one HEX keystroke through the whole chain (the edit's input
// filter, the edit, EN_CHANGE, the refresh of the bit grid and the five other fields): not a paste
// of 1 MB of ANSI or of Unicode text into any pasting field, not a paste of a 1 MB block without a
// terminating zero, not a paste or a copy while another program holds the clipboard open, not a
// field switch, not an operation. A paste that reads or converts its text twice over, a wait for
// the clipboard, a field switch that redraws everything many times over would each show here.
//
// Medians of a few runs of each, measured one right after the other, so that a busy machine slows
// them alike. The bound is 20 keystrokes, but never less than 200 ms: how the costs of a keystroke
// (many small calls into the window server) and of a 1 MB paste or a field switch (memory walked,
// the radio group walked) compare depends on the load (measured under Wine on the busy two-core
// machine: a 1 MB paste 2 to 30 keystrokes, a field switch 5 to 30), while a paste that waits for
// the clipboard or reads its text over and over takes seconds. The figures themselves, with many
// more samples, are the timing tests' (tests/timing, left out of ./test --quick).
#include <algorithm>
#include <string>
#include "tests/elapsed_time.h"
#include "tests/win32/clipboard_stand_in.h"
#include "tests/win32/clipboard_states.h"
#include "tests/win32/edit_input_fixture.h"
#include "tests/win32/text_blocks.h"

namespace {
constexpr int SAMPLES = 9;
constexpr double KEYSTROKE_BOUND_US = 100000;  // one keystroke: 100 ms, where a user sees a delay
constexpr double KEYSTROKES_BOUND = 20;        // any other action: 20 keystrokes,
constexpr double LEAST_BOUND_US = 200000;      // but at least 200 ms
constexpr size_t MEGABYTE = 1 << 20;

// A clipboard text of at least 1 MB: head, then tail repeated.
std::string megabyteText(const std::string& head, const std::string& tail) {
  std::string text = head;
  while (text.size() < MEGABYTE) text += tail;
  return text;
}

class ResponseTimeTest : public EditInputTest {
 protected:
  void TearDown() override {
    emptyClipboard();  // no megabyte left for the tests after this one
    EditInputTest::TearDown();
  }
};

TEST_F(ResponseTimeTest, NoActionTakesMuchLongerThanAHexKeystroke) {
  activate(FieldKind::Hex, 0x41424344);
  const double keystroke = medianMicroseconds(SAMPLES, [&] { startWith(IDC_HEX_EDIT, "1234567"); pump(); },
                                              [&] { typeChar(IDC_HEX_EDIT, 'F'); });
  ASSERT_EQ(bits(), 0x1234567Fu) << "the keystroke ran the chain";
  EXPECT_LT(keystroke, KEYSTROKE_BOUND_US) << "one HEX keystroke, microseconds";

  const double bound = std::max(KEYSTROKES_BOUND * keystroke, LEAST_BOUND_US);
  const auto expectQuick = [&](const std::string& action, double microseconds) {
    EXPECT_LT(microseconds, bound) << action << ": " << microseconds << " us against " << keystroke
                                   << " us for one HEX keystroke";
  };

  // Each paste is given the text that makes it read the most: the HEX paste walks the whole text
  // back to its only digit; DEC and RDX offer every character to the filter and none fills the
  // edit; BIN and TXT stop early but still fetch the whole clipboard text.
  const struct {
    FieldKind field;
    std::string clip, result;
  } pastes[] = {
      {FieldKind::Hex, megabyteText("1", "z"), "1"},
      {FieldKind::Dec, megabyteText("-", "x-"), "-"},
      {FieldKind::Rdx, megabyteText("-", "3-9-"), "-"},
      {FieldKind::Bin, megabyteText("", " "), std::string(46, ' ')},
      {FieldKind::Txt, megabyteText("", "Q"), "QQQQ"},
  };
  // The same texts written by a program of Unicode text: 1 MB of its characters, read where they
  // lie; TXT converts only the few characters it takes.
  for (bool unicode : {false, true})
    for (const auto& paste : pastes) {
      const int edit = controlsOf(paste.field).edit;
      activate(paste.field, 0);
      if (unicode) putClipboardUnicodeText(std::wstring(paste.clip.begin(), paste.clip.end()));
      else putClipboardText(paste.clip);
      const double time = medianMicroseconds(SAMPLES, [&] { setText(edit, ""); pump(); },
                                             [&] { SendMessageA(item(edit), WM_PASTE, 0, 0); });
      EXPECT_EQ(text(edit), paste.result) << "the paste did its work";
      expectQuick(std::string("a paste of 1 MB of ") + (unicode ? "Unicode" : "ANSI") + " text into " +
                      controlsOf(paste.field).name,
                  time);
    }

  activate(FieldKind::Hex, 0x41424344);
  for (UINT format : {UINT{CF_TEXT}, UINT{CF_UNICODETEXT}}) {
    // As Windows hands such a block over (clipboard_stand_in.h); the HEX paste walks it back to its
    // only digit.
    const bool unicode = format == CF_UNICODETEXT;
    const TextBlock block = unicode ? TextBlock::atEndOfMemory(MEGABYTE, unicodeBytes(L"1"), unicodeBytes(L"z"))
                                    : TextBlock::atEndOfMemory(MEGABYTE, "1", 'z');
    ASSERT_EQ(block.flaw(), "");
    if (unicode) putClipboardUnicodeText(L"1010");
    else putClipboardText("1010");
    WindowsClipboardBlock asOnWindows(block.handle(), format);
    ASSERT_TRUE(asOnWindows.installed());
    const double time = medianMicroseconds(SAMPLES, [&] { setText(IDC_HEX_EDIT, ""); pump(); },
                                           [&] { SendMessageA(item(IDC_HEX_EDIT), WM_PASTE, 0, 0); });
    EXPECT_EQ(text(IDC_HEX_EDIT), "1") << "the paste read the block";
    expectQuick(std::string("a paste of a 1 MB block of ") + (unicode ? "Unicode" : "ANSI") +
                    " text without a terminating zero",
                time);
  }
  {
    putClipboardText("1010");
    ClipboardHeldByProcess holder;
    ASSERT_TRUE(holder.holding()) << "clipboard_holder.exe did not open the clipboard";
    const double time = medianMicroseconds(SAMPLES, [&] { startWith(IDC_HEX_EDIT, "77"); pump(); },
                                           [&] { SendMessageA(item(IDC_HEX_EDIT), WM_PASTE, 0, 0); });
    EXPECT_EQ(text(IDC_HEX_EDIT), "77") << "a clipboard held open gives nothing to paste";
    expectQuick("a paste while another program holds the clipboard open", time);
    // The copy waits a moment for the clipboard before it gives up.
    const double copy = medianMicroseconds(SAMPLES, [&] { pump(); }, [&] { click(IDC_HEX_BUTTON); });
    expectQuick("a copy while another program holds the clipboard open", copy);
  }

  activate(FieldKind::Hex, 0x41424344);
  const double fieldSwitch = medianMicroseconds(SAMPLES, [&] { click(IDC_HEX_RADIO); pump(); },
                                                [&] { click(IDC_FLT_RADIO); });
  EXPECT_FALSE(readOnly(IDC_FLT_EDIT)) << "FLT became the active field";
  expectQuick("a field switch HEX -> FLT", fieldSwitch);

  activate(FieldKind::Hex, 0x41424344);
  const double operation = medianMicroseconds(SAMPLES, [] { pump(); }, [&] { click(IDC_ROL); });
  EXPECT_EQ(bits(), (0x41424344u << SAMPLES) | (0x41424344u >> (32 - SAMPLES))) << "every click rotated the value";
  expectQuick("an operation (ROL)", operation);
}
}  // namespace
