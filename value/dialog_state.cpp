#include "value/dialog_state.h"

HINSTANCE instanceHandle;
HWND dialogWindow;
FieldKind activeField = FieldKind::Hex;
HBRUSH backgroundBrush;
