#pragma once
// The look of the dialog's controls: set up at initialisation for the DPI of the dialog's monitor,
// and made again when that DPI changes.
#include <cstdint>

// Takes the DPI that the dialog is drawn at and creates the operation buttons' font for it.
void createOperationFont();
// Hides focus cues on the label, operation and bottom-row buttons; gives the operation buttons
// their font, their images and (SHR, ROR) their mirrored layout.
void setUpButtons();
// Icons of the bottom-row buttons of the standalone dialog.
void setButtonImages();
// Focus cues hidden and icons set on the six companion buttons. They are hidden in a standalone
// dialog, which therefore does this once it has been shown; a companion does it before.
void setUpCompanionButtons();
// The standalone window's small and big icon (a companion shows its host's).
void setWindowIcons();

// The DPI that the font and the icons are made for.
uint32_t lookDpi();
// Makes the operation font and every icon set so far again for `dpi`, gives them to the controls
// and the window, and then frees the previous ones.
void remakeLook(uint32_t dpi);
