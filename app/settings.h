#pragma once
#include <cstdint>

// The settings file: section "options", keys "x", "y", "config", "value", "memo", "base", every
// number unsigned decimal. Read once while the dialog is still hidden, written once at close.

// The radix, the memo, and the window's place.
void loadSettings();
// Standalone start: the three options and the z-order; returns the value to start with.
uint32_t startStandalone();
// The stored value alone (companion mode without a value argument).
uint32_t storedValue();
// Writes all six keys.
void saveSettings();
// "Always On Top" clicked: the window's z-order follows the box.
void applyAlwaysOnTop();

// The text of a key, "" when it is missing; false when there is no settings file to read.
// At most 255 characters, cut to fit size; characters outside ASCII come as '?'.
bool readSettingText(const wchar_t* key, char* text, unsigned size);
