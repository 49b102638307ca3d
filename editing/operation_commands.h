#pragma once
#include "editing/bit_operations.h"

// An operation button: the value from the bit grid, the operation applied once, every field redrawn.
void applyOperation(BitOperation op);
