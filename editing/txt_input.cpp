#include "editing/txt_input.h"
#include <cstring>
#include "editing/clipboard_text.h"
#include "value/ansi_code_page.h"
#include "value/bit_grid.h"
#include "value/byte_text.h"
#include "value/code_page_text.h"
#include "value/dialog_state.h"
#include "value/field_read_limits.h"
#include "value/field_text.h"
#include "value/formatters.h"
#include "value/refresh.h"

namespace {
// Room for whatever the edit can hold for a moment: four characters of up to four bytes each.
constexpr int TYPED_TEXT_SIZE = 4 * 4 + 1;

// Reads the TXT edit's text as its bytes in the ANSI code page, and says whether the field can
// stand for it: at most four bytes of whole characters, and these bytes are what the edit shows.
// A character that the ANSI code page cannot spell (a letter typed under a keyboard layout of
// another code page, Д under a Russian layout on a Western system) is held and shown as itself,
// and read as bytes it is '?': it would go into the value as something else than what is shown.
bool readTxtText(HWND edit, char (&bytes)[TYPED_TEXT_SIZE]) {
  bytes[0] = '\0';
  GetWindowTextA(edit, bytes, sizeof bytes);
  const size_t length = std::strlen(bytes);
  if (wholeCharacters(bytes, length, TXT_READ_LIMIT, ansiCharacterLength) != length) return false;
  // The characters the edit shows are asked of the edit's own procedure, kept by the input filter
  // (GWLP_USERDATA), in its Unicode form: GetWindowTextW would pass through the filter, an ANSI
  // procedure, and come back converted from these very bytes.
  WCHAR shown[TYPED_TEXT_SIZE] = L"", read[TYPED_TEXT_SIZE] = L"";
  CallWindowProcW(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(edit, GWLP_USERDATA)), edit, WM_GETTEXT,
                  TYPED_TEXT_SIZE, reinterpret_cast<LPARAM>(shown));
  MultiByteToWideChar(CP_ACP, 0, bytes, -1, read, TYPED_TEXT_SIZE);
  for (int i = 0; shown[i] == read[i]; ++i)
    if (shown[i] == L'\0') return true;
  return false;
}

// Set while the field shows the value again: that text is the value's own, nothing to commit.
bool showingTheValue;
// Set when a change was taken back, for the typing that made it.
bool changeTakenBack;

// The bytes the TXT field takes from the clipboard text, zero-terminated; their count.
size_t txtTextFrom(const ClipboardText& clipboard, char (&text)[TXT_READ_LIMIT + 1]) {
  size_t taken = 0;
  if (clipboard.unicode()) {
    const size_t converted = ansiCharactersOf(clipboard.unicode(), clipboard.length(), text, TXT_READ_LIMIT);
    taken = wholeCharacters(text, converted, TXT_READ_LIMIT, ansiCharacterLength);
  } else if (clipboard.ansi()) {
    // Whole characters only: the first half of a double-byte character alone would pair up with
    // whatever follows it in the edit.
    taken = wholeCharacters(clipboard.ansi(), clipboard.length(), TXT_READ_LIMIT, ansiCharacterLength);
    std::memcpy(text, clipboard.ansi(), taken);
  }
  text[taken] = '\0';
  return taken;
}
}  // namespace

void onTxtChanged() {
  HWND edit = dialogItem(IDC_TXT_EDIT);
  if (activeField != FieldKind::Txt || showingTheValue || isEditReadOnly(edit)) return;
  char text[TYPED_TEXT_SIZE];
  if (readTxtText(edit, text)) {
    refreshWithout(FieldKind::Txt, decodeTxt(text));
    return;
  }
  // Every change the field took made the text the value, so the value's text is the text as it
  // was before this change.
  changeTakenBack = true;
  showingTheValue = true;
  formatTxt(readBitGrid());
  showingTheValue = false;
}

void txtPaste(HWND edit) {
  if (activeField != FieldKind::Txt || isEditReadOnly(edit)) return;
  ClipboardText clipboard;
  char text[TXT_READ_LIMIT + 1];
  // Raw bytes that are no character of the code page (a hex editor's copy), or characters that it
  // cannot hold: nothing to take, and the field keeps its text and the value.
  if (txtTextFrom(clipboard, text) == 0) return;
  clipboard.close();
  // The edit's change notification makes the text the value (onTxtChanged).
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  placeCaretAtEnd(IDC_TXT_EDIT);
}

LRESULT typeIntoTxt(HWND edit, WNDPROC standard, UINT message, WPARAM wParam, LPARAM lParam) {
  // The edit takes the character as it takes any, and its change notification makes the text the
  // value or takes the change back (onTxtChanged). Nothing is told in advance what the character
  // will make of the text: a double-byte character reaches an ANSI window as two WM_CHARs, lead
  // byte then trail byte, and which of them the edit takes it in with is the platform's business
  // (Wine keeps the lead byte until the trail byte comes; Windows' own edit may fetch the trail
  // byte from the queue at once).
  DWORD selStart = 0, selEnd = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
  changeTakenBack = false;
  const LRESULT result = CallWindowProcA(standard, edit, message, wParam, lParam);
  // A character refused: text and caret stay as they were, as for one at the edit's limit.
  if (changeTakenBack) SendMessageA(edit, EM_SETSEL, selStart, static_cast<LPARAM>(selEnd));
  return result;
}
