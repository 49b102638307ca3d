#pragma once
// The About button: a message box owned by the dialog with the program's name, version and credits
// and its icon, which the user can drag by its body.
void showAbout();
