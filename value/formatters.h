#pragma once
#include <cstdint>

// The six field formatters. Each renders the value as its field's text and sets it into its edit;
// the edit's EN_CHANGE runs at once, inside the call, and is ignored unless that field is active.
void formatHex(uint32_t value);
void formatDec(uint32_t value);
void formatTxt(uint32_t value);
void formatBin(uint32_t value);
void formatFlt(uint32_t value);
void formatRdx(uint32_t value);
