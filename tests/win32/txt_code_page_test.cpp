// The TXT field under the ANSI code page the test runs under (the CTest entries
// dialog_tests_cp*_every_byte give it one): for every byte value in each of the four positions of a
// value whose other bytes are 'A', the text the field shows is a text of the code page, one byte of
// text per byte of the value; it reads back as the value exactly when the TXT edit takes input; and
// reading it back, copying it, the TXT radio and pasting the value's own bytes leave the value as
// it is. Prints, per position, the byte values that the field shows with a stand-in, and the time.
#include <chrono>
#include <cstdio>
#include <vector>
#include "tests/win32/code_page_probes.h"
#include "tests/win32/edit_input_fixture.h"
#include "tests/win32/wine_text_shaping.h"

namespace {
constexpr uint32_t FILLER = 0x41414141;  // 'A' pairs with most lead bytes and stands alone too
constexpr int POSITIONS = 4;

using AnsiCodePageTxt = EditInputTest;

TEST_F(AnsiCodePageTxt, EveryByteInEveryPositionKeepsTheValue) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<unsigned> standIns[POSITIONS];
  unsigned skipped = 0;
  for (int position = 0; position < POSITIONS; ++position) {
    const int shift = 8 * (POSITIONS - 1 - position);
    for (uint32_t byte = 0; byte < 256; ++byte) {
      const uint32_t value = (FILLER & ~(0xFFu << shift)) | byte << shift;
      const std::string bytes = code_page::valueBytes(value);
      if (crashesWineTextShaping(bytes)) {
        ++skipped;
        continue;
      }
      SCOPED_TRACE(testing::Message() << "value " << std::hex << value);
      activate(FieldKind::Hex, value);

      const std::string shown = text(IDC_TXT_EDIT);
      const bool readsBack = code_page::bytesValue(shown) == value && shown.size() == bytes.size();
      EXPECT_TRUE(code_page::isText(shown)) << "shown: " << code_page::hexBytes(shown);
      EXPECT_EQ(shown.size(), bytes.size()) << "shown: " << code_page::hexBytes(shown);
      if (!readsBack) standIns[position].push_back(byte);

      click(IDC_TXT_BUTTON);
      EXPECT_EQ(clipboardText(), shown) << "the copy";
      EXPECT_EQ(bits(), value) << "the copy";

      click(IDC_TXT_RADIO);
      EXPECT_EQ(bits(), value) << "the TXT radio";
      EXPECT_EQ(text(IDC_TXT_EDIT), shown) << "the TXT radio";
      EXPECT_EQ(readOnly(IDC_TXT_EDIT), !readsBack) << "writable exactly when the text reads back as the value";

      // A keystroke that changes no text (Ctrl+C, caret at the end) makes the text the value again.
      typeChar(IDC_TXT_EDIT, CTRL_C_CHAR);
      EXPECT_EQ(bits(), value) << "the text read back";

      putClipboardText(bytes);
      SendMessageA(item(IDC_TXT_EDIT), WM_PASTE, 0, 0);
      EXPECT_EQ(bits(), value) << "a paste of the value's bytes";
      EXPECT_EQ(text(IDC_TXT_EDIT), shown) << "a paste of the value's bytes";
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (int position = 0; position < POSITIONS; ++position)
    std::printf("[ stand-in ] code page %u, byte %d of 4 (others 'A'): %s\n", GetACP(), position + 1,
                code_page::byteRanges(standIns[position]).c_str());
  std::printf("[ figure   ] %d values through show, copy, TXT radio, read-back and paste in %.1f s (%u left out "
              "for Wine's text shaping)\n",
              POSITIONS * 256, seconds, skipped);
  std::fflush(stdout);
}
}  // namespace
