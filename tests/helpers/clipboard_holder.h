#pragma once
// clipboard_holder.exe: another program that holds the clipboard open, so that every paste in the
// dialog finds it unavailable. Command line: clipboard_holder.exe <ready event> <release event>.
// It opens the clipboard with a window of its own, sets the ready event and keeps the clipboard
// open until the release event is set (or HOLD_LIMIT_MS have passed, so that a failed test never
// leaves it behind).
constexpr unsigned long HOLD_LIMIT_MS = 60000;
constexpr int HOLDER_EXIT_HELD = 0, HOLDER_EXIT_BAD_ARGUMENTS = 2, HOLDER_EXIT_NOT_OPENED = 3;
