#pragma once
#include <cstdint>
#include "value/field_kind.h"

// Writes the bit grid, then every formatter in the order HEX, DEC, TXT, FLT, BIN, RDX.
void fullRefresh(uint32_t value);

// Writes the bit grid, then every formatter but the edited field's own, so that what the user typed
// stays as typed.
void refreshWithout(FieldKind edited, uint32_t value);
