// Pastes against clipboards that another program may leave: empty, holding no text format, held
// open by another window (of another thread, of another process), a text block without a
// terminating zero (Unicode text, and CF_TEXT where there is no Unicode text), and such a block of
// more than 1 MB. For every filtered edit and every way to paste:
//  - where nothing can be read, nothing changes: not the edit's text or selection, not the value,
//    not the focus;
//  - a block without a terminating zero gives exactly what the same text with its zero gives, and
//    nothing beyond the block is read: a short block is followed in memory by characters that
//    would change the result, a huge one ends where committed memory ends, so reading past it
//    faults (text_blocks.h); such blocks reach the paste as Windows hands them over
//    (clipboard_stand_in.h).
// How long such pastes take: the bound is tests/win32/response_time_test.cpp, the figures
// tests/timing/clipboard_edge_timing_test.cpp.
#include <string>
#include "tests/win32/clipboard_stand_in.h"
#include "tests/win32/clipboard_states.h"
#include "tests/win32/edit_input_fixture.h"
#include "tests/win32/text_blocks.h"

namespace {
constexpr PasteWay ALL_WAYS[] = {PasteWay::Message, PasteWay::CtrlV, PasteWay::MiddleButton};
constexpr size_t HUGE_SIZE = 1 << 20;
constexpr char OVERRUN_FILLER = '1';   // a digit of every field, so that reading it changes the result
constexpr char READABLE_TEXT[] = "1010";  // what the clipboard holds while another window holds it open

enum class Edge {
  Empty, NoTextFormat, HeldByThread, HeldByProcess,
  NoZeroByte, HugeNoZeroByte,  // CF_TEXT only
  NoZeroUnit, HugeNoZeroUnit,  // CF_UNICODETEXT
};

const char* nameOf(Edge edge) {
  switch (edge) {
    case Edge::Empty: return "EmptyClipboard";
    case Edge::NoTextFormat: return "NoTextFormat";
    case Edge::HeldByThread: return "HeldOpenByAnotherThread";
    case Edge::HeldByProcess: return "HeldOpenByAnotherProcess";
    case Edge::NoZeroByte: return "TextWithoutZeroByte";
    case Edge::HugeNoZeroByte: return "HugeTextWithoutZeroByte";
    case Edge::NoZeroUnit: return "UnicodeTextWithoutZero";
    case Edge::HugeNoZeroUnit: return "HugeUnicodeTextWithoutZero";
  }
  return "?";
}

// Each filtered edit, active and writable with `value`, its whole text selected before each paste.
struct EditRow {
  FieldKind field;
  uint32_t value;
  std::string shortText, shortResult;  // a block without a zero byte, and what every paste makes of it
  // A block of more than 1 MB that each paste reads in full or stops early in: head, then tail.
  std::string hugeHead;
  char hugeTail;
  std::string hugeResult;
};

const EditRow EDITS[] = {
    // HEX walks the whole text back from its end to its only digit.
    {FieldKind::Hex, 0x77, "1A2B", "1A2B", "1", 'z', "1"},
    // DEC and RDX typed pastes judge every character; none after the minus is taken.
    {FieldKind::Dec, 55, "-12", "-12", "-", 'x', "-"},
    {FieldKind::Rdx, 5, "-21", "-21", "-", '9', "-"},  // radix 3: 9 is no digit
    {FieldKind::Bin, 5, "101", "101", "", ' ', std::string(46, ' ')},
    {FieldKind::Txt, 0x41424344, "AB", "AB", "", 'Q', "QQQQ"},
};

// What a paste may change.
struct PasteOutcome {
  std::string text;
  Selection selection;
  uint32_t value;
  HWND focus;
  bool operator==(const PasteOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PasteOutcome& state) {
  return out << "\"" << state.text.substr(0, 60) << "\" " << state.selection << " value " << std::hex << state.value
             << std::dec << " focus " << state.focus;
}

class ClipboardEdgeTest : public EditInputTest, public testing::WithParamInterface<Edge> {
 protected:
  void TearDown() override {
    emptyClipboard();
    EditInputTest::TearDown();
  }

  // The edit active, its text selected, the focus elsewhere, and nothing left to handle.
  void prepare(const EditRow& row) const {
    activate(row.field, row.value);
    const int edit = controlsOf(row.field).edit;
    ASSERT_FALSE(readOnly(edit));
    selectRange(item(edit), 0, static_cast<DWORD>(text(edit).size()));
    SetFocus(item(IDC_CLEAR));
    pump();
  }

  PasteOutcome state(const EditRow& row) const {
    const int edit = controlsOf(row.field).edit;
    return {text(edit), selectionOf(item(edit)), bits(), GetFocus()};
  }

  // Where nothing can be read: every edit, every way, nothing changes.
  void expectNothingChanges() {
    for (const EditRow& row : EDITS)
      for (PasteWay way : ALL_WAYS) {
        SCOPED_TRACE(std::string(controlsOf(row.field).name) + " " + nameOf(way));
        prepare(row);
        const PasteOutcome before = state(row);
        paste(controlsOf(row.field).edit, way);
        EXPECT_EQ(state(row), before);
      }
  }

  // An ASCII text on the clipboard, written as CF_TEXT or as CF_UNICODETEXT.
  static void putText(UINT format, const std::string& ascii) {
    if (format == CF_TEXT) putClipboardText(ascii);
    else putClipboardUnicodeText(std::wstring(ascii.begin(), ascii.end()));
  }

  // The block of a row, as CF_TEXT or as CF_UNICODETEXT.
  static TextBlock blockOf(const EditRow& row, bool huge, UINT format) {
    if (format == CF_TEXT)
      return huge ? TextBlock::atEndOfMemory(HUGE_SIZE, row.hugeHead, row.hugeTail)
                  : TextBlock::followedBy(row.shortText, OVERRUN_FILLER);
    const auto unicode = [](const std::string& ascii) { return unicodeBytes(std::wstring(ascii.begin(), ascii.end())); };
    return huge ? TextBlock::atEndOfMemory(HUGE_SIZE, unicode(row.hugeHead), unicode(std::string(1, row.hugeTail)))
                : TextBlock::followedBy(unicode(row.shortText), unicode(std::string(1, OVERRUN_FILLER)));
  }

  // A block without a terminating zero: every edit, every way, the same as that text with its zero.
  void expectBlockReadToItsEnd(bool huge, UINT format) {
    for (const EditRow& row : EDITS) {
      const TextBlock block = blockOf(row, huge, format);
      ASSERT_EQ(block.flaw(), "") << "the test cannot make an overrun visible";
      const std::string blockBytes = block.text();
      const std::wstring blockUnits = block.unicodeText();
      const std::string blockText = format == CF_TEXT ? blockBytes : std::string(blockUnits.begin(), blockUnits.end());
      const std::string& result = huge ? row.hugeResult : row.shortResult;
      for (PasteWay way : ALL_WAYS) {
        SCOPED_TRACE(std::string(controlsOf(row.field).name) + " " + nameOf(way) + ", block of " +
                     std::to_string(blockText.size()) + " characters");
        // The reference: the same text, zero-terminated, through the real clipboard.
        prepare(row);
        putText(format, blockText);
        paste(controlsOf(row.field).edit, way);
        const PasteOutcome reference = state(row);
        ASSERT_EQ(reference.text, result) << "the table";

        prepare(row);
        putText(format, READABLE_TEXT);  // the text the platform's own reader would find
        WindowsClipboardBlock::resetCount();
        {
          WindowsClipboardBlock asOnWindows(block.handle(), format);
          ASSERT_TRUE(asOnWindows.installed());
          paste(controlsOf(row.field).edit, way);
        }
        EXPECT_EQ(WindowsClipboardBlock::handedOut(), 1) << "the paste read the block";
        const PasteOutcome after = state(row);
        EXPECT_EQ(after.text, reference.text);
        EXPECT_EQ(after.value, reference.value);
        EXPECT_EQ(after.selection, reference.selection);
        EXPECT_EQ(block.text(), blockBytes) << "the paste altered the block";
      }
    }
  }
};

TEST_P(ClipboardEdgeTest, EveryPasteReadsOnlyWhatTheClipboardHolds) {
  switch (GetParam()) {
    case Edge::Empty:
      emptyClipboard();
      ASSERT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
      expectNothingChanges();
      break;
    case Edge::NoTextFormat:
      putOnlyPrivateFormat(READABLE_TEXT);
      ASSERT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
      expectNothingChanges();
      break;
    case Edge::HeldByThread: {
      putClipboardText(READABLE_TEXT);
      ClipboardHeldByThread holder;
      ASSERT_TRUE(holder.holding());
      expectNothingChanges();
      break;
    }
    case Edge::HeldByProcess: {
      putClipboardText(READABLE_TEXT);
      ClipboardHeldByProcess holder;
      ASSERT_TRUE(holder.holding()) << "clipboard_holder.exe did not open the clipboard";
      expectNothingChanges();
      break;
    }
    case Edge::NoZeroByte: expectBlockReadToItsEnd(false, CF_TEXT); break;
    case Edge::HugeNoZeroByte: expectBlockReadToItsEnd(true, CF_TEXT); break;
    case Edge::NoZeroUnit: expectBlockReadToItsEnd(false, CF_UNICODETEXT); break;
    case Edge::HugeNoZeroUnit: expectBlockReadToItsEnd(true, CF_UNICODETEXT); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, ClipboardEdgeTest,
                         testing::Values(Edge::Empty, Edge::NoTextFormat, Edge::HeldByThread, Edge::HeldByProcess,
                                         Edge::NoZeroByte, Edge::HugeNoZeroByte, Edge::NoZeroUnit,
                                         Edge::HugeNoZeroUnit),
                         [](const testing::TestParamInfo<Edge>& edge) { return std::string(nameOf(edge.param)); });
}  // namespace
