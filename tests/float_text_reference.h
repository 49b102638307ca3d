#pragma once
// A second, deliberately plain reading of textToFloat, for tests and fuzzing only:
// the acceptance rules as listed, then every conversion step in extended precision exactly as
// the rules define them, with only the two mended faults (the exponent counter saturates at 2^32 - 1; the
// exponent loop stops once m is 0 or infinite). value/float_text.cpp takes shortcuts that must
// not change any result; codec_tests and the fuzz target compare the two.
#include <bit>
#include <cstdint>
#include <limits>

namespace reference {

inline bool literalTextToFloat(const char* text, uint32_t* bits) {
  // Acceptance.
  const char* p = text;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
    if (*p == '\0') return false;
  }
  const char* mantissa = p;
  const char* point = nullptr;
  const char* marker = nullptr;
  bool exponentNegative = false;
  const char* exponentDigits = nullptr;
  for (;; ++p) {
    if (*p >= '0' && *p <= '9') continue;
    if (*p == '.') {
      if (point != nullptr || marker != nullptr) return false;
      point = p;
      continue;
    }
    if (*p == 'e' || *p == 'E') {
      if (marker != nullptr) return false;
      marker = p;
      if (p[1] == '\0') return false;
      if (p[1] == '+' || p[1] == '-') {
        exponentNegative = p[1] == '-';
        ++p;
        if (p[1] == '\0') return false;
      }
      exponentDigits = p + 1;
      continue;
    }
    if (*p == '\0') break;
    return false;
  }
  const char* end = p;

#if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
  uint16_t saved;
  asm volatile("fnstcw %0" : "=m"(saved));
  const uint16_t wanted = static_cast<uint16_t>((saved & ~0x0F00) | 0x0300);
  asm volatile("fldcw %1" : "+r"(mantissa) : "m"(wanted));
#endif
  long double m = 0;
  const char* q = mantissa;
  for (; *q >= '0' && *q <= '9'; ++q) m = m * 10 + (*q - '0');
  if (point != nullptr) {
    const char* fractionEnd = marker != nullptr ? marker : end;
    long double f = 0;
    for (const char* d = fractionEnd; d > q + 1;) {
      --d;
      f = (f + (*d - '0')) / 10;
    }
    m = m + f;
  }
  if (marker != nullptr) {
    uint32_t count = 0;
    for (const char* d = exponentDigits; d < end; ++d) {
      const uint64_t next = uint64_t{count} * 10 + static_cast<uint32_t>(*d - '0');
      count = next > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(next);
    }
    const long double infinity = std::numeric_limits<long double>::infinity();
    for (; count != 0 && m != 0 && m != infinity; --count) m = exponentNegative ? m / 10 : m * 10;
  }
  if (negative) m = -m;
  const float result = static_cast<float>(m);
#if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
  asm volatile("fldcw %0" : : "m"(saved), "m"(result));
#endif
  *bits = std::bit_cast<uint32_t>(result);
  return true;
}

}  // namespace reference
