#include "editing/operation_commands.h"
#include "value/bit_grid.h"
#include "value/refresh.h"

void applyOperation(BitOperation op) { fullRefresh(applyBitOperation(op, readBitGrid())); }
