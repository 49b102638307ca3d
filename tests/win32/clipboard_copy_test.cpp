// The copy buttons: each puts its field's text on the clipboard exactly as the edit shows it, as
// CF_TEXT with the same text as CF_UNICODETEXT beside it, from writable and read-only edits alike,
// over whatever the clipboard held; and a copied TXT field pastes back as the same value for every byte.
#include <cstring>
#include <string>
#include <vector>
#include "tests/elapsed_time.h"
#include "tests/win32/clipboard_states.h"
#include "tests/win32/code_page_probes.h"
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/field_controls.h"
#include "tests/win32/wine_text_shaping.h"

namespace {
constexpr char STALE[] = "stale clipboard text";

std::vector<UINT> clipboardFormats() {
  std::vector<UINT> formats;
  if (!OpenClipboard(nullptr)) return formats;
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) formats.push_back(format);
  CloseClipboard();
  return formats;
}

// The clipboard's CF_LOCALE, or 0 when it holds none.
LCID clipboardLocale() {
  LCID locale = 0;
  if (!OpenClipboard(nullptr)) return locale;
  if (HANDLE data = GetClipboardData(CF_LOCALE)) {
    if (GlobalSize(data) >= sizeof locale) locale = *static_cast<const LCID*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return locale;
}

class ClipboardCopyTest : public DialogTest {
 protected:
  // Copies the field with its button over a stale clipboard text and returns what the clipboard holds.
  // The formats the program puts there come first, in its order (the system lists a format it makes
  // from another right after that one): the characters, the bytes, the locale they are written in.
  std::string copy(const FieldControls& field) const {
    putClipboardText(STALE);
    click(field.copyButton);
    const std::vector<UINT> formats = clipboardFormats();
    EXPECT_GE(formats.size(), 3u) << field.name;
    if (formats.size() >= 3) {
      EXPECT_EQ(formats[0], static_cast<UINT>(CF_UNICODETEXT)) << field.name;
      EXPECT_EQ(formats[1], static_cast<UINT>(CF_TEXT)) << field.name;
      EXPECT_EQ(formats[2], static_cast<UINT>(CF_LOCALE)) << field.name;
    }
    EXPECT_EQ(clipboardLocale(), GetSystemDefaultLCID()) << field.name << ": the locale of the ANSI code page";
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
// Another program holding the clipboard open (a clipboard manager reading what was just copied, a
// remote desktop passing it on): a copy waits a moment for it and then copies; while it stays
// open, the copy gives up within a bounded time and leaves the clipboard exactly as it was, not
// emptied and not half written.
TEST_F(ClipboardCopyTest, WhileAnotherProgramHoldsTheClipboardOpen) {
  constexpr double GIVES_UP_WITHIN_US = 500000;  // the copy waits about 50 ms; the rest is a busy machine
  constexpr DWORD HELD_FOR_A_MOMENT_MS = 15;
  setValue(0x41424344);
  putClipboardText(STALE);
  const std::vector<UINT> before = clipboardFormats();
  {
    ClipboardHeldByProcess holder;
    ASSERT_TRUE(holder.holding()) << "clipboard_holder.exe did not open the clipboard";
    const double start = nowMicroseconds();
    click(IDC_HEX_BUTTON);
    EXPECT_LT(nowMicroseconds() - start, GIVES_UP_WITHIN_US) << "microseconds for a copy that cannot open the clipboard";
  }
  EXPECT_EQ(clipboardFormats(), before) << "the held clipboard's formats";
  EXPECT_EQ(clipboardText(), STALE) << "the held clipboard's text";

  {
    ClipboardHeldByThread holder(HELD_FOR_A_MOMENT_MS);
    ASSERT_TRUE(holder.holding());
    click(IDC_HEX_BUTTON);
  }
  EXPECT_EQ(clipboardText(), "41424344") << "a clipboard held for a moment";
  EXPECT_EQ(clipboardUnicodeText(), L"41424344");
}
}  // namespace
