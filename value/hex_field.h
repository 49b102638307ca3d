#pragma once
// EN_CHANGE of the HEX edit: while HEX is active, its text becomes the value.
void onHexChanged();
