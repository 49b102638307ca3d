#pragma once
// The full path of the program's own executable in UTF-16, as the system names it, however long:
// a folder whose name the ANSI code page cannot spell (a Cyrillic user name on a Western system)
// keeps its real name here. Asked of the system at each call (the settings file and the error log
// ask once, at start-up), in a buffer from the process heap that is the caller's to keep or free;
// nullptr only if the system cannot tell the path at all.
wchar_t* modulePath();
