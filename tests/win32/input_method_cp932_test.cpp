// An input method's characters in the number fields under code page 932 (Japanese). With the input
// method switched on, a digit or letter comes as its full-width form, and any double-byte
// character reaches the field's ANSI edit as two WM_CHARs, the lead byte and then the second byte,
// which may be an ASCII letter (ア is 83 41: 'A' second). The second byte is never a digit or a
// letter of its own; a full-width digit, letter, minus or space counts as its ASCII twin, every
// other character is refused. The same holds for WM_IME_CHAR and for pastes of such text.
// Run by the CTest entry dialog_tests_cp932_typing (LANG=ja_JP.UTF-8, a Japanese layout).
#include <string>
#include "tests/win32/clipboard_stand_in.h"
#include "tests/win32/code_page_fixture.h"
#include "tests/win32/code_page_probes.h"

namespace {
// Characters of 932, as their bytes.
constexpr char KATAKANA_A[] = "\x83\x41";   // ア: second byte 'A'
constexpr char KATAKANA_I[] = "\x83\x43";   // イ: second byte 'C'
constexpr char FULL_WIDTH_F[] = "\x82\x65"; // Ｆ: second byte 'e'
constexpr char FULL_WIDTH_E[] = "\x82\x85"; // ｅ
constexpr char FULL_WIDTH_1[] = "\x82\x50"; // １
constexpr char FULL_WIDTH_2[] = "\x82\x51"; // ２
constexpr char FULL_WIDTH_3[] = "\x82\x52"; // ３
constexpr char FULL_WIDTH_7[] = "\x82\x56"; // ７
constexpr char FULL_WIDTH_MINUS[] = "\x81\x7C";  // －
constexpr char IDEOGRAPHIC_SPACE[] = "\x81\x40";
constexpr char HIRAGANA_A[] = "\x82\xA0";   // あ

class CodePage932InputMethod : public UnderCodePage<932> {};

TEST_F(CodePage932InputMethod, FullWidthCharactersCountAsAsciiAndSecondBytesAreNoDigits) {
  const struct {
    FieldKind field;
    const char* start;
    std::string typed;  // characters one after the other, each as its bytes
    const char* expected;
  } cases[] = {
      {FieldKind::Hex, "", KATAKANA_A, ""},        // not the 'A' of its second byte
      {FieldKind::Hex, "1", KATAKANA_I, "1"},      // nor the 'C'
      {FieldKind::Hex, "", FULL_WIDTH_F, "F"},     // not the 'e' of its second byte
      {FieldKind::Hex, "", FULL_WIDTH_E, "E"},     // shown in upper case, as a typed e
      {FieldKind::Hex, "1", FULL_WIDTH_7, "17"},
      {FieldKind::Hex, "", std::string(KATAKANA_A) + "5", "5"},  // what follows a kana is typed as usual
      {FieldKind::Dec, "", std::string(FULL_WIDTH_MINUS) + FULL_WIDTH_1 + FULL_WIDTH_2, "-12"},
      {FieldKind::Dec, "", HIRAGANA_A, ""},
      {FieldKind::Rdx, "", std::string(FULL_WIDTH_2) + FULL_WIDTH_3, "2"},  // radix 3
      {FieldKind::Bin, "1", std::string(IDEOGRAPHIC_SPACE) + FULL_WIDTH_1, "1 1"},
      {FieldKind::Bin, "1", FULL_WIDTH_2, "1"},
  };
  for (const auto& c : cases) {
    const FieldControls& field = controlsOf(c.field);
    SCOPED_TRACE(std::string(field.name) + " typed " + code_page::hexBytes(c.typed) + " after \"" + c.start + "\"");
    activate(c.field);
    startWith(field.edit, c.start);
    code_page::typeAnsiCharacter(item(field.edit), c.typed);
    EXPECT_EQ(text(field.edit), c.expected);
  }
}

// A lead byte left waiting (a program that sent it alone) does not swallow the keys after it.
TEST_F(CodePage932InputMethod, AKeyAfterALoneLeadByteIsTakenAsIs) {
  activate(FieldKind::Hex);
  startWith(IDC_HEX_EDIT, "12");
  typeChar(IDC_HEX_EDIT, '\x83');
  typeChar(IDC_HEX_EDIT, BACKSPACE_CHAR);
  EXPECT_EQ(text(IDC_HEX_EDIT), "1");
}

// WM_IME_CHAR carries a double-byte character in one message; the edit would insert it as it is.
TEST_F(CodePage932InputMethod, InputMethodCharactersAreJudgedAsTheCharactersTheyAre) {
  const struct {
    FieldKind field;
    WPARAM character;
    const char* expected;
  } cases[] = {
      {FieldKind::Hex, 0x8341, ""},   // ア
      {FieldKind::Hex, 0x8260, "A"},  // Ａ
      {FieldKind::Dec, 0x8250, "1"},  // １
      {FieldKind::Dec, 0x82A0, ""},   // あ
      {FieldKind::Hex, 'b', "B"},     // a single byte
  };
  for (const auto& c : cases) {
    const FieldControls& field = controlsOf(c.field);
    SCOPED_TRACE(testing::Message() << field.name << " WM_IME_CHAR " << std::hex << c.character);
    activate(c.field);
    startWith(field.edit, "");
    SendMessageA(item(field.edit), WM_IME_CHAR, c.character, 1);
    EXPECT_EQ(text(field.edit), c.expected);
  }
  // In TXT a character the input method hands over is typed, and becomes the value. (Wine's edit
  // posts it as WM_CHARs, which reach the field's filter as typing does.)
  activate(FieldKind::Txt, 0x41);
  SendMessageA(item(IDC_TXT_EDIT), WM_IME_CHAR, 0x82A0, 1);
  pump();
  EXPECT_EQ(code_page::hexBytes(txt()), "41 82 A0");
  EXPECT_EQ(bits(), 0x4182A0u);
}

// Pastes: a Unicode text is read as its characters; an ANSI text (CF_TEXT written first, as a
// program of ANSI text writes it) is read character by character, never the second byte of a
// double-byte character on its own.
TEST_F(CodePage932InputMethod, PastesTakeNoSecondByteForADigit) {
  const struct {
    FieldKind field;
    std::string ansi;  // written as CF_TEXT
    const char* expected;
  } cases[] = {
      {FieldKind::Hex, std::string(KATAKANA_A) + KATAKANA_I, ""},  // not "C"
      {FieldKind::Hex, std::string("12") + KATAKANA_A, "12"},        // not "A"
      {FieldKind::Hex, std::string(FULL_WIDTH_1) + FULL_WIDTH_F, "1F"},
      {FieldKind::Dec, std::string(FULL_WIDTH_MINUS) + FULL_WIDTH_7 + KATAKANA_A + "3", "-73"},
      {FieldKind::Bin, std::string("1") + IDEOGRAPHIC_SPACE + "0", "1 0"},
  };
  for (const auto& c : cases) {
    const FieldControls& field = controlsOf(c.field);
    SCOPED_TRACE(std::string(field.name) + " " + code_page::hexBytes(c.ansi));
    for (bool unicode : {false, true}) {
      SCOPED_TRACE(unicode ? "as Unicode text" : "as ANSI text");
      activate(c.field);
      startWith(field.edit, "");
      if (unicode) putClipboardUnicodeText(code_page::toUnicode(c.ansi));
      else putClipboardText(c.ansi);
      paste(field.edit, PasteWay::Message);
      EXPECT_EQ(text(field.edit), c.expected);
    }
  }
}
}  // namespace
