#include "value/decimal_number.h"

// The walk over the significant digits that both ways of reading a decimal number share: the
// quick estimate of value/float_nearest.cpp and the exact decision of value/float_midpoint.cpp.
//   "120"    -> 1, 2, 0; leadExponent 2
//   "0.0012" -> 1, 2;    leadExponent -3
//   "5" e-7  -> 5;       leadExponent -7
//   "000.00" -> no digit (zero)

SignificantDigits::SignificantDigits(const DecimalNumber& number)
    : next_(number.integerBegin),
      end_(number.integerEnd),
      integerEnd_(number.integerEnd),
      fractionBegin_(number.fractionBegin),
      fractionEnd_(number.fractionEnd) {
  while (next_ != end_ && *next_ == '0') ++next_;
  if (next_ != end_) {
    lead_ = (integerEnd_ - next_ - 1) + number.exponent;
    return;
  }
  next_ = fractionBegin_;
  end_ = fractionEnd_;
  while (next_ != end_ && *next_ == '0') ++next_;
  lead_ = -(next_ - fractionBegin_ + 1) + number.exponent;
}

bool SignificantDigits::restIsZero() {
  while (!atEnd())
    if (take() != 0) return false;
  return true;
}
