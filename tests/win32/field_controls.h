#pragma once
// The controls of the six fields, and small probes of an edit's caret and selection, for the tests
// that switch fields, copy them and type into them.
#include <windows.h>
#include <cstdint>
#include <ostream>
#include "res/resource_ids.h"
#include "value/field_kind.h"

struct FieldControls {
  FieldKind kind;
  const char* name;
  int radio;
  int copyButton;
  int edit;
};

// Indexed by FieldKind.
inline constexpr FieldControls FIELD_CONTROLS[6] = {
    {FieldKind::Hex, "HEX", IDC_HEX_RADIO, IDC_HEX_BUTTON, IDC_HEX_EDIT},
    {FieldKind::Dec, "DEC", IDC_DEC_RADIO, IDC_DEC_BUTTON, IDC_DEC_EDIT},
    {FieldKind::Txt, "TXT", IDC_TXT_RADIO, IDC_TXT_BUTTON, IDC_TXT_EDIT},
    {FieldKind::Bin, "BIN", IDC_BIN_RADIO, IDC_BIN_BUTTON, IDC_BIN_EDIT},
    {FieldKind::Flt, "FLT", IDC_FLT_RADIO, IDC_FLT_BUTTON, IDC_FLT_EDIT},
    {FieldKind::Rdx, "RDX", IDC_RDX_RADIO, IDC_RDX_BUTTON, IDC_RDX_EDIT},
};

inline const FieldControls& controlsOf(FieldKind kind) { return FIELD_CONTROLS[static_cast<uint32_t>(kind)]; }

struct Selection {
  DWORD start, end;
  bool operator==(const Selection&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Selection& selection) {
  return out << "[" << selection.start << ", " << selection.end << ")";
}

inline Selection selectionOf(HWND edit) {
  Selection selection{};
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start), reinterpret_cast<LPARAM>(&selection.end));
  return selection;
}

inline void selectRange(HWND edit, DWORD start, DWORD end) {
  SendMessageA(edit, EM_SETSEL, start, static_cast<LPARAM>(end));
}

// The caret at the end of the text with nothing selected.
inline Selection caretAtEndOf(HWND edit) {
  auto length = static_cast<DWORD>(GetWindowTextLengthA(edit));
  return {length, length};
}
