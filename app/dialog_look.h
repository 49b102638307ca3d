#pragma once
// The look of the dialog's controls, set up once at initialisation.

// Reads the DPI that the dialog is laid out at and creates the operation buttons' font at that scale.
void createOperationFont();
// Hides focus cues on the label, operation and bottom-row buttons; gives the operation buttons
// their font, their images and (SHR, ROR) their mirrored layout.
void setUpButtons();
// Icons of the bottom-row buttons of the standalone dialog.
void setButtonImages();
// Focus cues hidden and icons set on the six companion buttons. They are hidden in a standalone
// dialog, which therefore does this once it has been shown; a companion does it before.
void setUpCompanionButtons();
