#pragma once
#include <cstdint>

constexpr uint32_t MIN_RADIX = 3, MAX_RADIX = 9, DEFAULT_RADIX = 3;

// The radix of the RDX field, always 3 to 9: the number shown in the radix edit.
extern uint32_t currentRadix;

// The radix spinner: range 3 to 9, at the given position.
void setRadixSpin(uint32_t position);

// RDX field handlers: EN_CHANGE of the RDX edit and of the radix edit.
void onRdxChanged();
void onRadixChanged();
