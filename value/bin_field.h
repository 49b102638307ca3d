#pragma once
// BIN field handlers: EN_CHANGE of the BIN edit, and a click on "Split Binary".
void onBinChanged();
void onSplitClicked();
