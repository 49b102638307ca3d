#pragma once
// What each of the six fields must show for a value, written from the fields' rules
// independently of the program's formatters, and one check that the bit grid and every field
// agree on one value. Used by the spine, integer-field and float-field tests.
//
// Only the FLT text of a normal number comes from the program's own floatToText: its
// digits are the float codec's business and have their own tables in tests/native; here only the
// wiring is checked. Everything else, the special words included, is stated here.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include "res/resource_ids.h"
#include "tests/win32/code_page_probes.h"
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/field_controls.h"
#include "value/float_text.h"

namespace views {

inline std::string hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
  return text;
}

// The program shows 0x80000000 as -2147483648 in signed mode and reads it back (it once showed 0 and
// read that back): plain two's complement, no exception.
inline std::string dec(uint32_t value, bool isSigned) {
  char text[16];
  if (isSigned) std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int32_t>(value)));
  else std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  return text;
}

// Bytes most significant first, leading zero bytes skipped, inner zero bytes shown as spaces.
// Under the ANSI code page the tests run under: a character of it is one byte, or two that convert
// to one UTF-16 character and back (a double-byte code page's lead and trail byte); a byte that
// begins no such character shows as '?'. Under 1252 every non-zero byte is a character.
inline std::string txt(uint32_t value) {
  const std::string bytes = code_page::valueBytes(value);  // leading zero bytes already left out
  std::string text;
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\0') {
      text += ' ';
      ++i;
      continue;
    }
    const std::string pair = bytes.substr(i, 2);
    if (pair.size() == 2 && pair[1] != '\0' && code_page::isText(pair) && code_page::toUnicode(pair).size() == 1) {
      text += pair;
      i += 2;
    } else {
      text += code_page::isText(bytes.substr(i, 1)) ? bytes.substr(i, 1) : "?";
      ++i;
    }
  }
  return text;
}

inline std::string bin(uint32_t value, bool split) {
  std::string text;
  for (int bit = 31; bit >= 0; --bit) {
    text += (value >> bit) & 1u ? '1' : '0';
    if (split && bit % 8 == 0 && bit != 0) text += ' ';
  }
  return text;
}

inline std::string rdx(uint32_t value, unsigned radix) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + value % radix));
    value /= radix;
  } while (value != 0);
  return text;
}

// The FLT word for the special patterns (the classes of binary32 patterns), nullptr for zero and normals.
inline const char* floatWord(uint32_t value) {
  const uint32_t exponent = (value >> 23) & 0xFFu, fraction = value & 0x7FFFFFu;
  if (value == 0x80000000u) return "Zero";
  if (exponent == 0 && fraction != 0) return "Denormalized Number";
  if (exponent == 0xFF) return fraction != 0 ? "NaN" : (value >> 31) ? "-Infinity" : "+Infinity";
  return nullptr;
}

inline std::string flt(uint32_t value) {
  if (const char* word = floatWord(value)) return word;
  char text[FLOAT_TEXT_SIZE];
  floatToText(value, text);
  return text;
}

inline std::string itemText(HWND dialog, int id) {
  char buffer[256] = "";
  GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
  return buffer;
}

// What the field whose edit this is must show for the value, in the modes that the dialog's own
// options set (Signed Integer, Split Binary, the radix edit).
inline std::string fieldText(HWND dialog, int edit, uint32_t value) {
  switch (edit) {
    case IDC_HEX_EDIT: return hex(value);
    case IDC_DEC_EDIT: return dec(value, IsDlgButtonChecked(dialog, IDC_SIGNED) == BST_CHECKED);
    case IDC_TXT_EDIT: return txt(value);
    case IDC_BIN_EDIT: return bin(value, IsDlgButtonChecked(dialog, IDC_SPLIT_BINARY) == BST_CHECKED);
    case IDC_FLT_EDIT: return flt(value);
    case IDC_RDX_EDIT: return rdx(value, GetDlgItemInt(dialog, IDC_RADIX_EDIT, nullptr, FALSE));
    default: return "(no field edit)";
  }
}

// Fields a check may leave out: the active one keeps what the user typed.
enum Skip : unsigned { NONE = 0, HEX = 1, DEC = 2, TXT = 4, BIN = 8, FLT = 16, RDX = 32 };

// The bit grid holds the value and every field not skipped shows that value's text, in the modes
// that the dialog's own options set (Signed Integer, Split Binary, the radix edit).
inline testing::AssertionResult showsEverywhere(HWND dialog, uint32_t value, unsigned skip = NONE) {
  struct Field {
    unsigned flag;
    const char* name;
    int edit;
  };
  const Field fields[] = {
      {HEX, "HEX", IDC_HEX_EDIT}, {DEC, "DEC", IDC_DEC_EDIT}, {TXT, "TXT", IDC_TXT_EDIT},
      {BIN, "BIN", IDC_BIN_EDIT}, {FLT, "FLT", IDC_FLT_EDIT}, {RDX, "RDX", IDC_RDX_EDIT},
  };
  std::string problems;
  char line[160];
  if (bitGrid(dialog) != value) {
    std::snprintf(line, sizeof line, "\n  bit grid holds 0x%08X", static_cast<unsigned>(bitGrid(dialog)));
    problems += line;
  }
  for (const Field& f : fields) {
    if (skip & f.flag) continue;
    const std::string shown = itemText(dialog, f.edit), expected = fieldText(dialog, f.edit, value);
    if (shown != expected) problems += "\n  " + std::string(f.name) + " shows \"" + shown + "\", expected \"" + expected + "\"";
  }
  char head[64];
  std::snprintf(head, sizeof head, "value 0x%08X", static_cast<unsigned>(value));
  if (problems.empty()) return testing::AssertionSuccess() << head;
  return testing::AssertionFailure() << head << ":" << problems;
}

}  // namespace views

// The dialog fixture with the probes that the field tests share.
class FieldTest : public DialogTest {
 protected:
  static constexpr char BACKSPACE = '\b';

  // Puts the caret at the end of the edit's text, as the user would before typing on.
  void caretToEnd(int id) const {
    LRESULT length = SendMessageA(item(id), WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(item(id), EM_SETSEL, static_cast<WPARAM>(length), length);
  }
  // One keystroke at the end of the edit's text (WM_CHAR through the edit's input filter).
  void key(int id, char c) const {
    caretToEnd(id);
    type(id, std::string(1, c));
  }
  // The radix as the up-down control sets it: it writes the number into its buddy, the radix edit,
  // which raises EN_CHANGE (UDM_SETPOS itself notifies nothing).
  void setRadix(unsigned radix) const { SetDlgItemInt(dialog(), IDC_RADIX_EDIT, radix, FALSE); }
  // Keyboard focus in the edit with the caret at the end of its text and nothing selected.
  testing::AssertionResult focusAtEnd(int id) const {
    auto length = static_cast<DWORD>(SendMessageA(item(id), WM_GETTEXTLENGTH, 0, 0));
    const Selection selection = selectionOf(item(id));
    if (GetFocus() != item(id)) return testing::AssertionFailure() << "the focus is not in edit " << id;
    if (selection != Selection{length, length})
      return testing::AssertionFailure() << "edit " << id << " selects " << selection << " of " << length;
    return testing::AssertionSuccess();
  }
  // The six texts as they stand, HEX, DEC, TXT, BIN, FLT, RDX.
  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (int id : {IDC_HEX_EDIT, IDC_DEC_EDIT, IDC_TXT_EDIT, IDC_BIN_EDIT, IDC_FLT_EDIT, IDC_RDX_EDIT}) all.push_back(text(id));
    return all;
  }
  testing::AssertionResult shows(uint32_t value, unsigned skip = views::NONE) const {
    return views::showsEverywhere(dialog(), value, skip);
  }
};
