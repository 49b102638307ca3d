#pragma once
// Puts an input filter in front of the HEX, DEC, RDX, BIN and TXT edits and sets their text
// limits. Each filter lets through only what its field can hold and turns pastes into pastes that
// suit the field. The FLT edit has none: its parser judges whatever is typed.
void installEditFilters();
