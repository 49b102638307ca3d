#include "editing/double_byte_character.h"
#include <windows.h>
#include "editing/input_rules.h"

unsigned char asciiOfDoubleByte(unsigned char lead, unsigned char trail) {
  const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  WCHAR unit = 0;
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes, 2, &unit, 1) != 1) return NOT_ASCII;
  return asciiOf(static_cast<char16_t>(unit));
}
