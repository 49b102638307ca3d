#include "value/decimal_number.h"

// The walk over the significant digits that both ways of reading a decimal number share: the
// quick estimate of value/float_nearest.cpp and the exact decision of value/float_midpoint.cpp.
//   "120"         -> 1, 2, 0; leadExponent 2
//   "0.0012"      -> 1, 2;    leadExponent -3
//   "5." e-7      -> 5;       leadExponent -7
//   "000.00", "." -> no digit (zero)

SignificantDigits::SignificantDigits(const DecimalNumber& number)
    : next_(number.begin), end_(number.end) {
  if (end_ != next_ && end_[-1] == '.') --end_;
  while (next_ != end_ && (*next_ == '0' || *next_ == '.')) ++next_;
  // The first digit's place: the digits between it and the point (before it: one fewer).
  lead_ = (next_ < number.point ? number.point - next_ - 1 : number.point - next_) + number.exponent;
}

bool SignificantDigits::restIsZero() {
  for (; next_ != end_; ++next_)
    if (*next_ != '0' && *next_ != '.') return false;
  return true;
}
