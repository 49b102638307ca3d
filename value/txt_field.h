#pragma once
#include <cstdint>

// 1 when the TXT text last shown reads back as the value (no zero byte inside it), else 0.
// Set by every run of the TXT formatter; the field switch reads it.
extern uint32_t txtEditable;
