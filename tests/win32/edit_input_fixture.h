#pragma once
// The dialog with one chosen field active, and the ways a user pastes into an edit.
#include <string>
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/field_controls.h"

enum class PasteWay { Message, CtrlV, MiddleButton };

inline const char* nameOf(PasteWay way) {
  switch (way) {
    case PasteWay::Message: return "WM_PASTE";
    case PasteWay::CtrlV: return "Ctrl+V";
    case PasteWay::MiddleButton: return "middle button";
  }
  return "?";
}

constexpr char CTRL_C_CHAR = 0x03, BACKSPACE_CHAR = 0x08, CTRL_V_CHAR = 0x16,
               CTRL_X_CHAR = 0x18, CTRL_Z_CHAR = 0x1A;

class EditInputTest : public DialogTest {
 protected:
  // The value set through HEX, then the field made active with its radio.
  void activate(FieldKind kind, uint32_t value = 0) const {
    click(IDC_HEX_RADIO);
    setValue(value);
    if (kind != FieldKind::Hex) click(controlsOf(kind).radio);
  }

  // The edit's text replaced as a whole, then the selection placed.
  void startWith(int editId, const char* start, DWORD selStart, DWORD selEnd) const {
    setText(editId, start);
    selectRange(item(editId), selStart, selEnd);
  }
  void startWith(int editId, const char* start) const {
    auto end = static_cast<DWORD>(std::string(start).size());
    startWith(editId, start, end, end);
  }

  void typeChar(int editId, char c) const { type(editId, std::string(1, c)); }

  void paste(int editId, PasteWay way) const {
    HWND edit = item(editId);
    switch (way) {
      case PasteWay::Message: SendMessageA(edit, WM_PASTE, 0, 0); break;
      case PasteWay::CtrlV: SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(CTRL_V_CHAR), 1); break;
      case PasteWay::MiddleButton: SendMessageA(edit, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(2, 2)); break;
    }
  }

  // Pastes the clipboard text, which every paste must leave as it found it.
  void pasteText(int editId, PasteWay way, const std::string& clip) const {
    putClipboardText(clip);
    paste(editId, way);
    EXPECT_EQ(clipboardText(), clip) << "the paste altered the clipboard";
  }
};
