#pragma once
#include <cstdint>

// The 32 bit check boxes are the only store of the value: box IDC_BIT0 + i holds bit i.
uint32_t readBitGrid();
// Sets the boxes whose state differs from the value. Setting a box from the program raises no click.
void writeBitGrid(uint32_t value);

// A bit box was clicked: it has already toggled itself, so the grid holds the new value.
void onBitClicked();
