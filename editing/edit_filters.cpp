#include "editing/edit_filters.h"
#include "editing/clipboard_text.h"
#include "editing/double_byte_character.h"
#include "editing/input_rules.h"
#include "editing/txt_input.h"
#include "editing/typed_paste.h"
#include "support/fault_barrier.h"
#include "value/dialog_state.h"
#include "value/field_text.h"
#include "value/rdx_field.h"

namespace {
// The edits count characters; TXT's four bytes are held to by its input filter (typeIntoTxt).
constexpr int HEX_LIMIT = 8, DEC_LIMIT = 10, TXT_LIMIT = 4, BIN_LIMIT = 45, RDX_LIMIT = 23;
constexpr unsigned DECIMAL_RADIX = 10;


// Replaces the whole text of the edit; its EN_CHANGE reaches the field's change handler.
void replaceText(HWND edit, const char* text) { SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

// The pastes that replace the whole text with what the field's rule makes of the clipboard text:
// HEX's, BIN's, and the middle mouse button's in DEC and RDX (the leading number). A read-only
// edit, or a clipboard without text, is left alone. HEX takes the focus.
void replaceFromClipboard(HWND edit, FilteredEdit kind) {
  if (isEditReadOnly(edit)) return;
  ClipboardText clipboard;
  const char16_t* clip = clipboard.numberText();
  if (!clip) return;
  const size_t length = clipboard.numberTextLength();
  char text[BIN_PASTE_SIZE];  // the longest of the paste texts
  static_assert(BIN_PASTE_SIZE >= HEX_PASTE_SIZE && BIN_PASTE_SIZE >= LEADING_RUN_PASTE_SIZE);
  switch (kind) {
    case FilteredEdit::Hex: hexPasteText(clip, length, text); break;
    case FilteredEdit::Bin: binPasteText(clip, length, text); break;
    case FilteredEdit::Dec: leadingRunPasteText(clip, length, DECIMAL_RADIX, DEC_LIMIT, text); break;
    case FilteredEdit::Rdx: leadingRunPasteText(clip, length, currentRadix, RDX_LIMIT, text); break;
  }
  replaceText(edit, text);
  if (kind == FilteredEdit::Hex) SetFocus(edit);
}

// Ctrl+V and WM_PASTE in DEC and RDX: the clipboard text as if typed, taken in one replacement.
void typedPaste(HWND edit, FilteredEdit kind, int limit) {
  if (isEditReadOnly(edit)) return;  // typing into a read-only edit changes nothing either
  ClipboardText clipboard;
  const char16_t* clip = clipboard.numberText();
  if (!clip) return;
  DWORD selStart = 0, selEnd = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
  char first[2] = "";
  GetWindowTextA(edit, first, sizeof first);
  EditState state{static_cast<uint32_t>(GetWindowTextLengthA(edit)), selStart, selEnd, first[0] == '-',
                  static_cast<uint32_t>(limit)};
  char inserted[RDX_LIMIT + 1];
  if (typedPasteInsert(kind, currentRadix, state, clip, clipboard.numberTextLength(), inserted) != 0)
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(inserted));
}

bool minusAllowedNow(HWND edit) {
  DWORD selStart = 0, selEnd = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
  char first[2] = "";
  GetWindowTextA(edit, first, sizeof first);
  return minusAllowed(selStart, selEnd, first[0] == '-');
}

// The edit's own window procedure, kept in its user data when the filter was installed.
WNDPROC standardProc(HWND edit) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(edit, GWLP_USERDATA)); }

LRESULT forward(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(standardProc(edit), edit, message, wParam, lParam);
}

// The dialog manager selects the whole text of an edit that gets the focus by Tab unless the edit
// says it does not take that selection.
LRESULT withoutSelectAll(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  return forward(edit, message, wParam, lParam) & ~static_cast<LRESULT>(DLGC_HASSETSEL);
}

// HEX and BIN replace the whole text whichever way; DEC and RDX take Ctrl+V and WM_PASTE as typing,
// the middle mouse button as the leading number.
void paste(HWND edit, FilteredEdit kind, bool middleButton) {
  const bool typed = !middleButton && (kind == FilteredEdit::Dec || kind == FilteredEdit::Rdx);
  if (typed) typedPaste(edit, kind, kind == FilteredEdit::Dec ? DEC_LIMIT : RDX_LIMIT);
  else replaceFromClipboard(edit, kind);
}

// One character for a number field, as ASCII (or NOT_ASCII): the edit gets it as a WM_CHAR of
// that ASCII character, or not at all.
LRESULT typeCharacter(FilteredEdit kind, HWND edit, unsigned char c, LPARAM lParam) {
  const CharVerdict verdict = charVerdict(kind, c, currentRadix);
  if (verdict == CharVerdict::Paste) paste(edit, kind, false);
  const bool passes = verdict == CharVerdict::Pass || (verdict == CharVerdict::MinusRule && minusAllowedNow(edit));
  return passes ? forward(edit, WM_CHAR, c, lParam) : 0;
}

// A double-byte character (an input method's full-width digit or letter, a kana) reaches an ANSI
// window as two WM_CHARs, the lead byte and then the second byte, which may be any byte from 0x40
// up, ASCII letters and digits among them. The lead byte is kept here until its second byte comes,
// and the two are judged as the one character they are. A control character (a key such as
// Backspace) is never a second byte: it drops a lead byte left waiting.
struct WaitingLeadByte {
  HWND edit;
  unsigned char byte;
};
WaitingLeadByte waitingLeadByte;
constexpr unsigned char FIRST_PRINTABLE = 0x20;

LRESULT typeByte(FilteredEdit kind, HWND edit, unsigned char byte, LPARAM lParam) {
  unsigned char c = byte;
  if (waitingLeadByte.edit == edit && byte >= FIRST_PRINTABLE) {
    c = asciiOfDoubleByte(waitingLeadByte.byte, byte);
  } else if (IsDBCSLeadByteEx(CP_ACP, byte)) {
    waitingLeadByte = {edit, byte};
    return 0;
  }
  waitingLeadByte.edit = nullptr;
  return typeCharacter(kind, edit, c, lParam);
}

// An input method may also hand its characters over as WM_IME_CHAR, which the edit would insert
// as they are: a double-byte character in one message (lead byte in the high byte), or a single
// byte. Judged as the same bytes typed.
LRESULT typeInputMethodCharacter(FilteredEdit kind, HWND edit, WPARAM wParam, LPARAM lParam) {
  const auto lead = static_cast<unsigned char>(wParam >> 8);
  if (lead != 0) typeByte(kind, edit, lead, lParam);
  return typeByte(kind, edit, static_cast<unsigned char>(wParam), lParam);
}

LRESULT filterMessage(FilteredEdit kind, HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR: return typeByte(kind, edit, static_cast<unsigned char>(wParam), lParam);
    case WM_IME_CHAR: return typeInputMethodCharacter(kind, edit, wParam, lParam);
    case WM_PASTE: paste(edit, kind, false); return 0;
    case WM_MBUTTONDOWN: paste(edit, kind, true); return 0;
    case WM_GETDLGCODE: return withoutSelectAll(edit, message, wParam, lParam);
    default: return forward(edit, message, wParam, lParam);
  }
}

LRESULT CALLBACK hexEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  return filterMessage(FilteredEdit::Hex, edit, message, wParam, lParam);
}
LRESULT CALLBACK decEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  return filterMessage(FilteredEdit::Dec, edit, message, wParam, lParam);
}
LRESULT CALLBACK rdxEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  return filterMessage(FilteredEdit::Rdx, edit, message, wParam, lParam);
}
LRESULT CALLBACK binEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  return filterMessage(FilteredEdit::Bin, edit, message, wParam, lParam);
}

LRESULT CALLBACK txtEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
      // Only the active TXT field takes typing; there every character goes in as it is, as long
      // as the text stays four bytes of whole characters.
      if (activeField != FieldKind::Txt) return 0;
      return typeIntoTxt(edit, standardProc(edit), message, wParam, lParam);
    case WM_PASTE:
    case WM_MBUTTONDOWN: txtPaste(edit); return 0;
    case WM_GETDLGCODE: return withoutSelectAll(edit, message, wParam, lParam);
    default: return forward(edit, message, wParam, lParam);
  }
}

void installFilter(int editId, WNDPROC filter, int limit) {
  HWND edit = dialogItem(editId);
  LONG_PTR standard = SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(filter));
  SetWindowLongPtrA(edit, GWLP_USERDATA, standard);
  SendMessageA(edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
}
}  // namespace

void installEditFilters() {
  installFilter(IDC_DEC_EDIT, behindBarrier<decEditProc>, DEC_LIMIT);
  installFilter(IDC_RDX_EDIT, behindBarrier<rdxEditProc>, RDX_LIMIT);
  installFilter(IDC_HEX_EDIT, behindBarrier<hexEditProc>, HEX_LIMIT);
  installFilter(IDC_BIN_EDIT, behindBarrier<binEditProc>, BIN_LIMIT);
  installFilter(IDC_TXT_EDIT, behindBarrier<txtEditProc>, TXT_LIMIT);
}
