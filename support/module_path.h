#pragma once
// The full path of the program's own executable in UTF-16, as the system names it, however long:
// a folder whose name the ANSI code page cannot spell (a Cyrillic user name on a Western system)
// keeps its real name here. In a buffer from the process heap that is kept for the life of the
// process; nullptr only if the system cannot tell the path at all.
const wchar_t* modulePath();

// The same path asked of the system afresh, in a buffer from the process heap that the caller
// frees (HeapFree); nullptr when the system cannot tell it. modulePath() keeps the first answer.
wchar_t* readModulePath();
