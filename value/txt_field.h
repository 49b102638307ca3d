#pragma once
#include <cstdint>

// 1 when the TXT text last shown reads back as the value (every byte shown as itself: no zero byte
// inside it, nothing that is no character of the ANSI code page), else 0.
// Set by every run of the TXT formatter; the field switch reads it.
extern uint32_t txtEditable;
