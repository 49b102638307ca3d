#include "editing/txt_input.h"
#include <cstring>
#include <cwchar>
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

// The TXT edit's text as its bytes in the ANSI code page and as the characters it shows.
struct EditText {
  char bytes[TYPED_TEXT_SIZE];
  WCHAR characters[TYPED_TEXT_SIZE];

  explicit EditText(HWND edit) {
    bytes[0] = '\0';
    characters[0] = L'\0';
    GetWindowTextA(edit, bytes, sizeof bytes);
    // The characters are asked of the edit's own class procedure: GetWindowTextW would pass through
    // the input filter, an ANSI procedure, and come back converted from these very bytes. (A letter
    // typed under a keyboard layout of another code page, Д under a Russian layout on a Western
    // system, is held and shown as Д, and read as bytes it is '?'.)
    const auto edits = reinterpret_cast<WNDPROC>(GetClassLongPtrW(edit, GCLP_WNDPROC));
    CallWindowProcW(edits, edit, WM_GETTEXT, TYPED_TEXT_SIZE, reinterpret_cast<LPARAM>(characters));
  }
  bool showsTheSameAs(const EditText& other) const { return std::wcscmp(characters, other.characters) == 0; }

  // Whether the field can stand for this text: at most four bytes of whole characters, and
  // these bytes are what the edit shows. A character that the ANSI code page cannot spell (typed
  // under a keyboard layout of another code page) reads back as other bytes, and would go into
  // the value as something else than what is shown.
  bool isTxtText() const {
    const size_t length = std::strlen(bytes);
    if (wholeCharacters(bytes, length, TXT_READ_LIMIT, ansiCharacterLength) != length) return false;
    WCHAR shown[TYPED_TEXT_SIZE];
    const int units = MultiByteToWideChar(CP_ACP, 0, bytes, -1, shown, TYPED_TEXT_SIZE);
    return units > 0 && std::wcscmp(shown, characters) == 0;
  }
};

// Set while the input filter changes the text itself and commits it when it is done, so that the
// change handler leaves those changes alone.
bool filterChangesText;

class FilterChangesText {
 public:
  FilterChangesText() { filterChangesText = true; }
  ~FilterChangesText() { filterChangesText = false; }
  FilterChangesText(const FilterChangesText&) = delete;
  FilterChangesText& operator=(const FilterChangesText&) = delete;
};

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
  if (activeField != FieldKind::Txt || filterChangesText) return;
  HWND edit = dialogItem(IDC_TXT_EDIT);
  if (isEditReadOnly(edit)) return;
  if (EditText(edit).isTxtText()) {
    commitTxtText();
    return;
  }
  FilterChangesText showingTheValue;
  formatTxt(readBitGrid());
}

void commitTxtText() {
  if (isEditReadOnly(dialogItem(IDC_TXT_EDIT))) return;
  char text[TXT_READ_LIMIT + 1];
  readEditText(IDC_TXT_EDIT, text, sizeof text);
  refreshWithout(FieldKind::Txt, decodeTxt(text));
}

void txtPaste(HWND edit) {
  if (activeField != FieldKind::Txt || isEditReadOnly(edit)) return;
  ClipboardText clipboard;
  char text[TXT_READ_LIMIT + 1];
  // Raw bytes that are no character of the code page (a hex editor's copy), or characters that it
  // cannot hold: nothing to take, and the field keeps its text and the value.
  if (txtTextFrom(clipboard, text) == 0) return;
  clipboard.close();
  {
    FilterChangesText pasting;
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    placeCaretAtEnd(IDC_TXT_EDIT);
  }
  commitTxtText();
}

LRESULT typeIntoTxt(HWND edit, WNDPROC standard, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result;
  {
    FilterChangesText typing;
    // The edit is asked what it holds before and after, rather than told in advance what the
    // character will make of it: a double-byte character reaches an ANSI window as two WM_CHARs,
    // lead byte then trail byte, and which of them the edit takes it in with is the platform's
    // business (Wine keeps the lead byte until the trail byte comes; Windows' own edit may fetch
    // the trail byte from the queue at once).
    const EditText before(edit);
    DWORD selStart = 0, selEnd = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));

    result = CallWindowProcA(standard, edit, message, wParam, lParam);

    const EditText after(edit);
    if (!after.showsTheSameAs(before) && !after.isTxtText()) {
      SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(before.bytes));
      SendMessageA(edit, EM_SETSEL, selStart, static_cast<LPARAM>(selEnd));
    }
  }
  commitTxtText();
  return result;
}
