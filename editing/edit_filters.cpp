#include "editing/edit_filters.h"
#include "editing/clipboard_text.h"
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

// The pastes that replace the whole text with what `rule` makes of the clipboard text. A read-only
// edit, or a clipboard without text, is left alone. Returns whether the text was replaced; the
// clipboard is closed again by then.
template <typename Rule>
bool replaceFromClipboard(HWND edit, Rule rule) {
  if (isEditReadOnly(edit)) return false;
  ClipboardText clipboard;
  if (!clipboard.text()) return false;
  char text[BIN_PASTE_SIZE];  // the longest of the paste texts
  static_assert(BIN_PASTE_SIZE >= HEX_PASTE_SIZE && BIN_PASTE_SIZE >= LEADING_RUN_PASTE_SIZE);
  rule(clipboard.text(), clipboard.length(), text);
  replaceText(edit, text);
  return true;
}

void hexPaste(HWND edit) {
  if (replaceFromClipboard(edit, hexPasteText)) SetFocus(edit);
}

void binPaste(HWND edit) { replaceFromClipboard(edit, binPasteText); }

// The middle mouse button in DEC and RDX: the leading number of the clipboard text.
void leadingRunPaste(HWND edit, FilteredEdit kind) {
  const bool dec = kind == FilteredEdit::Dec;
  const unsigned radix = dec ? DECIMAL_RADIX : currentRadix;
  const unsigned maxDigits = dec ? DEC_LIMIT : RDX_LIMIT;
  replaceFromClipboard(edit, [=](const char* clip, size_t clipLength, char* out) {
    leadingRunPasteText(clip, clipLength, radix, maxDigits, out);
  });
}

// Ctrl+V and WM_PASTE in DEC and RDX: the clipboard text as if typed, taken in one replacement.
void typedPaste(HWND edit, FilteredEdit kind, int limit) {
  if (isEditReadOnly(edit)) return;  // typing into a read-only edit changes nothing either
  ClipboardText clipboard;
  if (!clipboard.text()) return;
  DWORD selStart = 0, selEnd = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
  char first[2] = "";
  GetWindowTextA(edit, first, sizeof first);
  EditState state{static_cast<uint32_t>(GetWindowTextLengthA(edit)), selStart, selEnd, first[0] == '-',
                  static_cast<uint32_t>(limit)};
  char inserted[RDX_LIMIT + 1];
  if (typedPasteInsert(kind, currentRadix, state, clipboard.text(), clipboard.length(), inserted) != 0)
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

void paste(HWND edit, FilteredEdit kind, bool middleButton) {
  switch (kind) {
    case FilteredEdit::Hex: hexPaste(edit); break;
    case FilteredEdit::Bin: binPaste(edit); break;
    case FilteredEdit::Dec:
    case FilteredEdit::Rdx:
      if (middleButton) leadingRunPaste(edit, kind);
      else typedPaste(edit, kind, kind == FilteredEdit::Dec ? DEC_LIMIT : RDX_LIMIT);
      break;
  }
}

LRESULT filterMessage(FilteredEdit kind, HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      switch (charVerdict(kind, static_cast<unsigned char>(wParam), currentRadix)) {
        case CharVerdict::Pass: return forward(edit, message, wParam, lParam);
        case CharVerdict::Swallow: return 0;
        case CharVerdict::Paste: paste(edit, kind, false); return 0;
        case CharVerdict::MinusRule:
          return minusAllowedNow(edit) ? forward(edit, message, wParam, lParam) : 0;
      }
      return 0;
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
