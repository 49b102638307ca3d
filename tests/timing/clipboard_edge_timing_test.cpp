// Figures: pastes against the clipboards another program may leave (empty, holding no text format,
// held open by another thread or process, a CF_TEXT block without a zero byte, such a block of more
// than 1 MB), into every pasting field by every way to paste, beside one HEX keystroke. What such
// pastes must do is tests/win32/clipboard_edge_test.cpp; the bound on their time is
// tests/win32/response_time_test.cpp.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "tests/elapsed_time.h"
#include "tests/win32/clipboard_stand_in.h"
#include "tests/win32/clipboard_states.h"
#include "tests/win32/edit_input_fixture.h"
#include "tests/win32/text_blocks.h"

namespace {
constexpr PasteWay ALL_WAYS[] = {PasteWay::Message, PasteWay::CtrlV, PasteWay::MiddleButton};
constexpr FieldKind PASTING_FIELDS[] = {FieldKind::Hex, FieldKind::Dec, FieldKind::Rdx, FieldKind::Bin, FieldKind::Txt};
constexpr int KEYSTROKE_SAMPLES = 50;
constexpr size_t HUGE_SIZE = 1 << 20;
constexpr char READABLE_TEXT[] = "1010";

class ClipboardEdgeTiming : public EditInputTest {
 protected:
  void TearDown() override {
    emptyClipboard();
    EditInputTest::TearDown();
  }

  // Every pasting field, active and with its text selected, pasted into every way; `around` runs
  // each paste (to put a block in front of it). Returns the times in microseconds.
  std::vector<double> timePastes(const std::function<void(const std::function<void()>&)>& around) const {
    std::vector<double> times;
    for (FieldKind field : PASTING_FIELDS)
      for (PasteWay way : ALL_WAYS) {
        const int edit = controlsOf(field).edit;
        activate(field, 5);
        selectRange(item(edit), 0, static_cast<DWORD>(text(edit).size()));
        SetFocus(item(IDC_CLEAR));
        pump();
        around([&] {
          const double start = nowMicroseconds();
          paste(edit, way);
          times.push_back(nowMicroseconds() - start);
        });
      }
    return times;
  }

  static void report(const char* edge, const std::vector<double>& times, double keystroke) {
    double slowest = 0;
    for (double time : times) slowest = time > slowest ? time : slowest;
    std::printf("[ figure ] clipboard %s: paste median %.0f us, slowest %.0f us over %zu pastes; hex keystroke median "
                "%.0f us (%.1f x)\n",
                edge, median(times), slowest, times.size(), keystroke, median(times) / keystroke);
    std::fflush(stdout);
  }
};

TEST_F(ClipboardEdgeTiming, PastesAgainstEveryEdgeBesideAHexKeystroke) {
  activate(FieldKind::Hex, 0);
  const double keystroke = medianMicroseconds(KEYSTROKE_SAMPLES, [&] { startWith(IDC_HEX_EDIT, "1234567"); pump(); },
                                              [&] { typeChar(IDC_HEX_EDIT, 'F'); });
  ASSERT_EQ(bits(), 0x1234567Fu) << "the keystroke ran the chain";
  const auto plain = [](const std::function<void()>& pasteNow) { pasteNow(); };

  emptyClipboard();
  report("EmptyClipboard", timePastes(plain), keystroke);
  putOnlyPrivateFormat(READABLE_TEXT);
  report("NoTextFormat", timePastes(plain), keystroke);
  putClipboardText(READABLE_TEXT);
  {
    ClipboardHeldByThread holder;
    ASSERT_TRUE(holder.holding());
    report("HeldOpenByAnotherThread", timePastes(plain), keystroke);
  }
  {
    ClipboardHeldByProcess holder;
    ASSERT_TRUE(holder.holding()) << "clipboard_holder.exe did not open the clipboard";
    report("HeldOpenByAnotherProcess", timePastes(plain), keystroke);
  }
  for (bool huge : {false, true}) {
    const TextBlock block = huge ? TextBlock::atEndOfMemory(HUGE_SIZE, "1", 'z') : TextBlock::followedBy("1A2B", '1');
    ASSERT_EQ(block.flaw(), "");
    putClipboardText(READABLE_TEXT);  // the stand-in hands out the block only while some text is there
    const auto withBlock = [&](const std::function<void()>& pasteNow) {
      WindowsClipboardBlock asOnWindows(block.handle());
      ASSERT_TRUE(asOnWindows.installed());
      pasteNow();
    };
    report(huge ? "HugeTextWithoutZeroByte" : "TextWithoutZeroByte", timePastes(withBlock), keystroke);
  }
}
}  // namespace
