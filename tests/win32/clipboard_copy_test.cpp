// The copy buttons: each puts its field's text on the clipboard exactly as the edit shows it, as
// CF_TEXT with the same text as CF_UNICODETEXT beside it, from writable and read-only edits alike,
// over whatever the clipboard held; and a copied TXT field pastes back as the same value for every byte.
#include <cstring>
#include <string>
#include <vector>
#include "tests/win32/code_page_probes.h"
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/field_controls.h"
#include "tests/win32/wine_text_shaping.h"

namespace {
constexpr char STALE[] = "stale clipboard text";

// The first format on the clipboard: the one the program put there (the system lists the formats
// it converts to after it).
UINT firstClipboardFormat() {
  if (!OpenClipboard(nullptr)) return 0;
  UINT format = EnumClipboardFormats(0);
  CloseClipboard();
  return format;
}

class ClipboardCopyTest : public DialogTest {
 protected:
  // Copies the field with its button over a stale clipboard text and returns what the clipboard holds.
  std::string copy(const FieldControls& field) const {
    putClipboardText(STALE);
    click(field.copyButton);
    EXPECT_EQ(firstClipboardFormat(), static_cast<UINT>(CF_TEXT)) << field.name;
    return clipboardText();
  }
};

TEST_F(ClipboardCopyTest, EveryFieldCopiesItsDisplayedTextWhetherWritableOrNot) {
  setValue(0x41424344);
  for (const FieldControls& field : FIELD_CONTROLS) {
    SCOPED_TRACE(field.name);
    ASSERT_NE(text(field.edit), "");
    EXPECT_EQ(readOnly(field.edit), field.kind != FieldKind::Hex);
    EXPECT_EQ(copy(field), text(field.edit));
  }
}

TEST_F(ClipboardCopyTest, CopiesTheTextAsShownNotAsTheValueWouldRenderIt) {
  const struct {
    const char* what;
    uint32_t value;
    int clickFirst;  // a control clicked after the value is set, or 0
    FieldKind field;
    const char* expected;
  } cases[] = {
      {"BIN split", 0x41424344, 0, FieldKind::Bin, "01000001 01000010 01000011 01000100"},
      {"BIN unsplit", 0x41424344, IDC_SPLIT_BINARY, FieldKind::Bin, "01000001010000100100001101000100"},
      {"FLT special word", 0x7F800000, 0, FieldKind::Flt, "+Infinity"},
      {"FLT special word", 0x00000001, 0, FieldKind::Flt, "Denormalized Number"},
      {"TXT zero bytes as spaces", 0x41004200, 0, FieldKind::Txt, "A B "},
      {"DEC emptied by the switch", 0, IDC_DEC_RADIO, FieldKind::Dec, ""},
      {"FLT emptied by the switch", 0, IDC_FLT_RADIO, FieldKind::Flt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setValue(c.value);
    if (c.clickFirst) click(c.clickFirst);
    EXPECT_EQ(copy(controlsOf(c.field)), c.expected);
    if (c.clickFirst == IDC_SPLIT_BINARY) click(IDC_SPLIT_BINARY);
    click(IDC_HEX_RADIO);
  }
}

TEST_F(ClipboardCopyTest, TypedTextIsCopiedAsTyped) {
  setText(IDC_HEX_EDIT, "");
  type(IDC_HEX_EDIT, "00ff");
  EXPECT_EQ(copy(controlsOf(FieldKind::Hex)), "00FF");
}

// Another program's clipboard: a format of its own and Unicode text, no CF_TEXT.
constexpr char FOREIGN_FORMAT_NAME[] = "NumvueTest.ForeignFormat";
constexpr wchar_t FOREIGN_UNICODE[] = L"foreign unicode text";

HGLOBAL blockWith(const void* bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (block) {
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
  }
  return block;
}

void putForeignClipboard(UINT foreignFormat) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const char bytes[] = "a format the copy knows nothing of";
  EXPECT_NE(SetClipboardData(foreignFormat, blockWith(bytes, sizeof bytes)), nullptr);
  EXPECT_NE(SetClipboardData(CF_UNICODETEXT, blockWith(FOREIGN_UNICODE, sizeof FOREIGN_UNICODE)), nullptr);
  CloseClipboard();
  ASSERT_TRUE(IsClipboardFormatAvailable(foreignFormat));
}

std::vector<UINT> clipboardFormats() {
  std::vector<UINT> formats;
  if (!OpenClipboard(nullptr)) return formats;
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) formats.push_back(format);
  CloseClipboard();
  return formats;
}

// The copy's text, and what the system offers of it in the other text formats.
bool isTextFormat(UINT format) {
  return format == CF_TEXT || format == CF_UNICODETEXT || format == CF_OEMTEXT || format == CF_LOCALE;
}

// A copy replaces everything the clipboard held: a program that pastes Unicode text, or a format of
// its own, must get the copied text, never what another program left there.
TEST_F(ClipboardCopyTest, ACopyLeavesNothingOfWhatTheClipboardHeldBefore) {
  const UINT foreignFormat = RegisterClipboardFormatA(FOREIGN_FORMAT_NAME);
  ASSERT_NE(foreignFormat, 0u);
  setValue(0x41424344);
  for (const FieldControls& field : FIELD_CONTROLS) {
    SCOPED_TRACE(field.name);
    putForeignClipboard(foreignFormat);

    click(field.copyButton);

    EXPECT_FALSE(IsClipboardFormatAvailable(foreignFormat)) << "the other program's format is still there";
    for (UINT format : clipboardFormats()) EXPECT_TRUE(isTextFormat(format)) << "format " << format;
    EXPECT_EQ(clipboardText(), text(field.edit));
    EXPECT_EQ(clipboardUnicodeText(), code_page::toUnicode(text(field.edit))) << "Unicode text other than the copied text";
  }
}

// TXT shows a value below 256 as that one byte when the byte is a character of the code page (every
// byte is one under 1252; a double-byte code page's lead byte alone is none, and is shown by a
// locked stand-in). Copying it and pasting it back into the emptied TXT field must give the same
// byte: the text goes out and comes back in the same code page.
TEST_F(ClipboardCopyTest, EverySingleByteTxtTextPastesBackAsTheSameValue) {
  for (unsigned byte = 0x01; byte <= 0xFF; ++byte) {
    const std::string alone(1, static_cast<char>(byte));
    if (crashesWineTextShaping(alone)) continue;
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
    click(IDC_HEX_RADIO);
    setValue(byte);
    click(IDC_TXT_RADIO);
    if (!code_page::isText(alone)) {
      EXPECT_TRUE(readOnly(IDC_TXT_EDIT));
      EXPECT_EQ(text(IDC_TXT_EDIT), "?");
      continue;
    }
    ASSERT_FALSE(readOnly(IDC_TXT_EDIT));
    ASSERT_EQ(text(IDC_TXT_EDIT).size(), 1u);
    click(IDC_TXT_BUTTON);
    click(IDC_CLEAR);  // the value 0: the TXT field is empty and still takes input
    ASSERT_EQ(text(IDC_TXT_EDIT), "");

    SendMessageA(item(IDC_TXT_EDIT), WM_PASTE, 0, 0);

    EXPECT_EQ(bits(), byte);
    EXPECT_EQ(text(IDC_TXT_EDIT), std::string(1, static_cast<char>(byte)));
  }
}
}  // namespace
