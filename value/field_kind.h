#pragma once
#include <cstdint>

// The six representations of the value. The numbers are fixed: they index the per-field tables.
enum class FieldKind : uint32_t { Hex = 0, Dec = 1, Txt = 2, Bin = 3, Flt = 4, Rdx = 5 };
