#pragma once
#include "value/field_kind.h"

// A field's radio button was clicked (it is already checked): make that field the one that takes
// input. Never changes the value; re-renders texts as the field needs.
void selectField(FieldKind kind);
