#pragma once
// Where the settings live: "numvue.ini" in the program's own directory.
extern const char* settingsPath;

// Builds settingsPath from the program's path. Leaves it nullptr (settings neither read nor written)
// only when the system cannot tell the program's path.
void locateSettingsFile();
