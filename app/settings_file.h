#pragma once
// Where the settings live: "numvue.ini" in the program's own directory, by its UTF-16 path, so
// that a folder whose name the ANSI code page cannot spell keeps its settings too.
extern const wchar_t* settingsPath;

// Builds settingsPath from the program's path. Leaves it nullptr (settings neither read nor written)
// only when the system cannot tell the program's path.
void locateSettingsFile();
