#pragma once
#include <cstdint>

// A decimal number as the FLT field's reader finds it in a text: the mantissa (digits with at
// most one point among, before or after them) and the power of ten that the exponent adds.
// "-12.5e3" is the mantissa "12.5" with its point after two digits, and the exponent 3 (the sign
// is the reader's own business).
struct DecimalNumber {
  const char* begin;
  const char* point;  // where the point is; end when there is none
  const char* end;
  int64_t exponent;
};

// The significant digits of a DecimalNumber, first to last: leading zeros (before and after the
// point) skipped, the point stepped over. For "00.0120" with the exponent 5: the digits 1, 2, 0,
// and the first one's place value 10^3 (leadExponent 3).
class SignificantDigits {
 public:
  explicit SignificantDigits(const DecimalNumber& number);

  // True once every digit is taken; true from the start when the number is zero.
  bool atEnd() const { return next_ == end_; }
  // The power of ten of the first significant digit's place: 10^leadExponent <= the number's value
  // < 10^(leadExponent + 1). Only for a number that is not zero.
  int64_t leadExponent() const { return lead_; }
  // The next digit, 0 to 9. Not at the end.
  unsigned take() {
    if (*next_ == '.') ++next_;  // a digit follows: a point at the very end is not in the walk
    return static_cast<unsigned>(*next_++ - '0');
  }
  // Whether every digit not yet taken is 0. Takes them up to the first that is not.
  bool restIsZero();

 private:
  const char* next_;
  const char* end_;
  int64_t lead_ = 0;
};
