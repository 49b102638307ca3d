#pragma once
// The few globals that every part of the dialog reads. They live at the bottom of the program so
// that no lower file has to include a higher one.
#include <windows.h>
#include "res/resource_ids.h"
#include "value/field_kind.h"

extern HINSTANCE instanceHandle;  // the program's module
extern HWND dialogWindow;         // the main dialog, set first thing at WM_INITDIALOG
extern FieldKind activeField;     // the field whose edit takes input; only selectField changes it
extern HBRUSH backgroundBrush;    // button-face brush for static and read-only controls

// The control of the main dialog with this identifier. The handles are looked up once per dialog:
// a lookup by identifier is a round trip to the window server under Wine, and one keystroke
// touches some forty controls.
HWND dialogItem(int id);

inline bool isChecked(int id) { return SendMessageA(dialogItem(id), BM_GETCHECK, 0, 0) != BST_UNCHECKED; }
inline void setChecked(int id, WPARAM state) { SendMessageA(dialogItem(id), BM_SETCHECK, state, 0); }
