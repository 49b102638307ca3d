#pragma once
// Paths in the process tests are UTF-8 text; the tests' helpers open them by their UTF-16 form, so
// that a folder whose name the ANSI code page cannot spell works like any other. (Tests that call
// the system's ANSI functions themselves do so on ASCII paths only.)
#include <string>

std::wstring widePath(const std::string& utf8);
std::string utf8Path(const std::wstring& wide);

// The system's folder for temporary files, ending in a backslash, whatever its name.
std::string tempFolder();

// A folder name that no ANSI code page can spell: Cyrillic, Thai and Hangul letters together (the
// double-byte code pages spell Cyrillic, but not Thai; 874 spells Thai, but not Cyrillic).
// GetModuleFileNameA gives a path with '?' in place of its letters under every code page.
extern const char NAME_NO_CODE_PAGE_SPELLS[];

// Whether this process's ANSI code page spells the text exactly (without best-fit stand-ins).
bool ansiCodePageSpells(const std::string& utf8);
