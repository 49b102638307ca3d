// The slowest things a user can do in one go, timed in process with QueryPerformanceCounter against
// one HEX keystroke (WM_CHAR through the filter, the edit, EN_CHANGE and the whole refresh chain):
// a paste of a 1 MB clipboard text (ANSI and Unicode) into each pasting field, a field switch and an
// operation.
// Each figure is the median of SAMPLES runs, printed for the record; the bound that guards these
// times is the dialog tests' (tests/win32/response_time_test.cpp).
//
// Where the time goes (under Wine on the 2-core machine, lightly loaded; keystroke about 2 ms):
// - a 1 MB paste: fetching the clipboard text costs about 3.5 ms whatever the field does with it;
//   the HEX paste then walks 1 MB twice (about 1.8 ms), the DEC and RDX typed paste judges every
//   character (about 3 ms); then one refresh chain, as for a keystroke;
// - an operation: the full refresh runs the active field's formatter, whose EN_CHANGE runs that
//   field's change handler and with it a second, nested chain; that chain finds every box and text
//   as the value wants them and writes none of them again;
// - a field switch: most of the time goes to the radio buttons' own check-state changes in the
//   system's button control: under Wine, checking an automatic radio button walks its group for
//   the others to uncheck, and with no WS_GROUP in the template the group is all 110 controls
//   (some 220 window-tree lookups in the window server per check).
#include <cstdio>
#include <string>
#include "tests/elapsed_time.h"
#include "tests/win32/edit_input_fixture.h"

namespace {
constexpr int SAMPLES = 50;
constexpr size_t MEGABYTE = 1 << 20;

// A clipboard text of at least 1 MB: head, then tail repeated.
std::string megabyteText(const std::string& head, const std::string& tail) {
  std::string text = head;
  text.reserve(MEGABYTE + tail.size() + head.size());
  while (text.size() < MEGABYTE) text += tail;
  return text;
}

class ActionTimingTest : public EditInputTest {
 protected:
  // The median time of action, with prepare run before each sample and the messages the previous
  // sample left (paints) handled, both outside the measurement.
  static double medianOfSamples(const std::function<void()>& prepare, const std::function<void()>& action) {
    return medianMicroseconds(SAMPLES, [&] { prepare(); pump(); }, action);
  }

  static void report(const char* action, double median, double keystroke) {
    std::printf("[ figure ] %s median %.0f us (%.1f x hex keystroke)\n", action, median, median / keystroke);
  }

  void sendPaste(int editId) const { SendMessageA(item(editId), WM_PASTE, 0, 0); }
};

TEST_F(ActionTimingTest, SlowestActionsAgainstOneHexKeystroke) {
  activate(FieldKind::Hex, 0x41424344);
  const double keystroke = medianOfSamples([&] { startWith(IDC_HEX_EDIT, "1234567"); },
                                              [&] { typeChar(IDC_HEX_EDIT, 'F'); });
  ASSERT_EQ(bits(), 0x1234567Fu) << "the keystroke ran the chain";
  report("hex keystroke", keystroke, keystroke);

  // Each paste is given the text that makes it read the most: the HEX paste walks the whole text
  // back to its only digit; DEC and RDX offer every character to the filter and none fills the
  // edit; BIN and TXT stop early but still fetch the whole clipboard text.
  const struct {
    const char* action;
    FieldKind field;
    std::string clip;
    std::string result;
  } pastes[] = {
      {"paste 1 MB into HEX (one digit, then letters)", FieldKind::Hex, megabyteText("1", "z"), "1"},
      {"paste 1 MB into DEC ('-', then letters and '-')", FieldKind::Dec, megabyteText("-", "x-"), "-"},
      {"paste 1 MB into RDX ('-', then '-' and digits above radix 3)", FieldKind::Rdx, megabyteText("-", "3-9-"), "-"},
      {"paste 1 MB into BIN (spaces)", FieldKind::Bin, megabyteText("", " "), std::string(46, ' ')},
      {"paste 1 MB into TXT (letters)", FieldKind::Txt, megabyteText("", "Q"), "QQQQ"},
  };
  // Each as the ANSI text of a program that writes CF_TEXT, and as the Unicode text of one that
  // writes CF_UNICODETEXT (2 MB), which the pastes read where it lies.
  for (bool unicode : {false, true})
    for (const auto& paste : pastes) {
      const std::string action = std::string(paste.action) + (unicode ? ", Unicode text" : ", ANSI text");
      SCOPED_TRACE(action);
      const int edit = controlsOf(paste.field).edit;
      activate(paste.field, 0);
      ASSERT_FALSE(readOnly(edit));
      if (unicode) putClipboardUnicodeText(std::wstring(paste.clip.begin(), paste.clip.end()));
      else putClipboardText(paste.clip);
      const double median = medianOfSamples([&] { setText(edit, ""); }, [&] { sendPaste(edit); });
      EXPECT_EQ(text(edit), paste.result) << "the paste did its work";
      report(action.c_str(), median, keystroke);
    }

  activate(FieldKind::Hex, 0x41424344);
  const double fieldSwitch = medianOfSamples([&] { click(IDC_HEX_RADIO); }, [&] { click(IDC_FLT_RADIO); });
  EXPECT_FALSE(readOnly(IDC_FLT_EDIT)) << "FLT became the active field";
  report("field switch HEX -> FLT", fieldSwitch, keystroke);

  activate(FieldKind::Hex, 0x41424344);
  const double operation = medianOfSamples([] {}, [&] { click(IDC_ROL); });
  EXPECT_EQ(bits(), (0x41424344u << (SAMPLES % 32)) | (0x41424344u >> (32 - SAMPLES % 32)))
      << "every click rotated the value";
  report("operation ROL", operation, keystroke);
}
}  // namespace
