#pragma once
#include <windows.h>

// The one dialog procedure of the program.
INT_PTR CALLBACK mainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Checks a radio button of the template while none is checked yet (initialisation).
void checkFirstRadio(int radioId);
