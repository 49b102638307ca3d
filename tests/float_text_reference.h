#pragma once
// A second, deliberately plain reading of textToFloat, for tests, checks and fuzzing only: the
// acceptance rules as listed, one character at a time, and for an accepted text the value that
// glibc's strtof gives (correctly rounded, ties to even, in the default rounding mode) for the
// same number written the way strtof reads it. value/float_text.cpp shares no code with it.
//
// strtof reads more than the FLT field ("inf", "0x1p3", leading blanks) and less ("", ".", "-.",
// "e5": no digit at all), so the number is written anew for it: the sign, the mantissa with a 0
// added where it has no digit, and the exponent as written: "-.e5" -> "-.0e5", "." -> ".0".
#include <cstdint>
#include <cstring>
#include <string>

#ifdef __GLIBC__
#include <cstdlib>
#define NUMVUE_HAVE_GLIBC_STRTOF 1
#endif

namespace reference {

// The acceptance rules; for an accepted text, *forStrtof (when given) receives the same number
// as strtof reads it.
inline bool acceptsFloatText(const char* text, std::string* forStrtof = nullptr) {
  const char* p = text;
  std::string out;
  if (*p == '+' || *p == '-') {
    out += *p;
    ++p;
    if (*p == '\0') return false;  // a lone sign
  }
  bool point = false, marker = false, mantissaDigit = false;
  for (; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      mantissaDigit = mantissaDigit || !marker;
      out += *p;
    } else if (*p == '.') {
      if (point || marker) return false;
      point = true;
      out += '.';
    } else if (*p == 'e' || *p == 'E') {
      if (marker) return false;
      marker = true;
      if (!mantissaDigit) out += '0';
      out += 'e';
      if (p[1] == '\0') return false;
      if (p[1] == '+' || p[1] == '-') {
        out += p[1];
        ++p;
        if (p[1] == '\0') return false;
      }
    } else {
      return false;
    }
  }
  if (!marker && !mantissaDigit) out += '0';
  if (forStrtof != nullptr) *forStrtof = out;
  return true;
}

#ifdef NUMVUE_HAVE_GLIBC_STRTOF
// The acceptance rules, and the pattern that strtof gives for an accepted text.
inline bool strtofReading(const char* text, uint32_t* bits) {
  std::string number;
  if (!acceptsFloatText(text, &number)) return false;
  const float value = std::strtof(number.c_str(), nullptr);
  std::memcpy(bits, &value, sizeof *bits);
  return true;
}
#endif

}  // namespace reference
