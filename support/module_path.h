#pragma once
// The full path of the program's own executable, however long, in a buffer from the process heap
// that is kept for the life of the process. nullptr only if the system cannot tell it at all.
const char* modulePath();
