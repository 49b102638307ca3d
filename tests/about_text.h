#pragma once
// The About box's text as the user must read it: five lines, the credit line with its nine
// trailing blanks. The dialog tests check that the program hands it to the system, the process
// tests that the box on screen shows it.
constexpr char ABOUT_TEXT[] =
    "Numvue\r\n"
    "Version 1.2.0.9 (10.09.2024)\r\n"
    "\r\n"
    "Made by the Numvue developers.         \r\n"
    "Guide: README.txt in the download\r\n";
constexpr char ABOUT_CAPTION[] = "About";
