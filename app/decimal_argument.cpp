#include "app/decimal_argument.h"

uint32_t parseDecimal(const char* text) {
  const bool negative = *text == '-';
  if (negative) ++text;
  uint32_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + static_cast<uint32_t>(*text - '0');
  return negative ? 0u - value : value;
}
