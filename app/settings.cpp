#include "app/settings.h"
#include "app/placement.h"
#include "app/settings_file.h"
#include "editing/memo_and_clear.h"
#include "value/bit_grid.h"
#include "value/dialog_state.h"
#include "value/rdx_field.h"

namespace {
// The file is read and written with the profile functions' UTF-16 forms, for its path; what they
// write into a new file is ANSI text, as the ANSI forms write it.
constexpr wchar_t SECTION[] = L"options";
// The longest key text read: 255 characters and the terminator.
constexpr int SETTING_TEXT_SIZE = 256;

// Bits of "config".
constexpr uint32_t CONFIG_SIGNED = 2, CONFIG_SPLIT_BINARY = 4, CONFIG_ALWAYS_ON_TOP = 8;
constexpr uint32_t DEFAULT_CONFIG = CONFIG_SPLIT_BINARY;

uint32_t readSetting(const wchar_t* key, uint32_t fallback) {
  if (!settingsPath) return fallback;
  return GetPrivateProfileIntW(SECTION, key, static_cast<INT>(fallback), settingsPath);
}

void writeSetting(const wchar_t* key, uint32_t value) {
  wchar_t text[16];
  wsprintfW(text, L"%u", value);
  WritePrivateProfileStringW(SECTION, key, text, settingsPath);
}

void setZOrder(bool topmost) {
  SetWindowPos(dialogWindow, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
}  // namespace

bool readSettingText(const wchar_t* key, char* text, unsigned size) {
  text[0] = '\0';
  if (!settingsPath) return false;
  wchar_t wide[SETTING_TEXT_SIZE];
  GetPrivateProfileStringW(SECTION, key, L"", wide, SETTING_TEXT_SIZE, settingsPath);
  // Numbers are ASCII; any other character only has to stay one that is no digit.
  unsigned i = 0;
  for (; i + 1 < size && wide[i] != L'\0'; ++i) text[i] = wide[i] < 0x80 ? static_cast<char>(wide[i]) : '?';
  text[i] = '\0';
  return true;
}

void loadSettings() {
  uint32_t base = readSetting(L"base", DEFAULT_RADIX);
  currentRadix = base >= MIN_RADIX && base <= MAX_RADIX ? base : DEFAULT_RADIX;
  // The radix edit's EN_CHANGE re-renders the RDX field in that radix.
  SetDlgItemInt(dialogWindow, IDC_RADIX_EDIT, currentRadix, FALSE);
  setRadixSpin(currentRadix);

  if (uint32_t memo = readSetting(L"memo", 0)) showMemo(memo);
  placeWindow();
}

uint32_t startStandalone() {
  uint32_t config = readSetting(L"config", DEFAULT_CONFIG);
  if (config & CONFIG_SIGNED) setChecked(IDC_SIGNED, BST_CHECKED);
  if (config & CONFIG_SPLIT_BINARY) setChecked(IDC_SPLIT_BINARY, BST_CHECKED);
  if (config & CONFIG_ALWAYS_ON_TOP) setChecked(IDC_ALWAYS_ON_TOP, BST_CHECKED);
  // The template creates the window topmost; settle it as the option says.
  setZOrder(isChecked(IDC_ALWAYS_ON_TOP));
  return storedValue();
}

uint32_t storedValue() { return readSetting(L"value", 0); }

void applyAlwaysOnTop() {
  setZOrder(IsDlgButtonChecked(dialogWindow, IDC_ALWAYS_ON_TOP) == BST_CHECKED);
}

void saveSettings() {
  if (!settingsPath) return;
  RECT window;
  GetWindowRect(dialogWindow, &window);
  writeSetting(L"x", static_cast<uint32_t>(window.left));
  writeSetting(L"y", static_cast<uint32_t>(window.top));
  uint32_t config = (isChecked(IDC_SIGNED) ? CONFIG_SIGNED : 0) |
                    (isChecked(IDC_SPLIT_BINARY) ? CONFIG_SPLIT_BINARY : 0) |
                    (isChecked(IDC_ALWAYS_ON_TOP) ? CONFIG_ALWAYS_ON_TOP : 0);
  writeSetting(L"config", config);
  writeSetting(L"value", readBitGrid());
  writeSetting(L"memo", memoValue);
  writeSetting(L"base", GetDlgItemInt(dialogWindow, IDC_RADIX_EDIT, nullptr, FALSE));
}
