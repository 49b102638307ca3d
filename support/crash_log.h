#pragma once
// The error log beside the program: "<program path>_errors.log", by the program's UTF-16 path, so
// that a folder whose name the ANSI code page cannot spell gets its log too. Its name is made once
// at start-up, so that writing a record takes nothing from the process heap: the fault being
// reported may have come from a damaged heap, and a report that used it would fault again.
void prepareCrashLog();

// Appends the record, with the separator in front unless the log is empty. Writes nothing if the
// log cannot be opened (a directory in its place, a file locked by another program, a name too
// long for the system) or was never prepared.
void appendToCrashLog(const char* record, unsigned length);
