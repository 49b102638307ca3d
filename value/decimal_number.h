#pragma once
#include <cstdint>

// A decimal number as the FLT field's reader finds it in a text: the digits before and after the
// point (either run may be empty) and the power of ten that the exponent adds. "-12.5e3" is the
// runs "12" and "5" and the exponent 3 (the sign is the reader's own business).
struct DecimalNumber {
  const char* integerBegin;
  const char* integerEnd;
  const char* fractionBegin;
  const char* fractionEnd;
  int64_t exponent;
};

// The significant digits of a DecimalNumber, first to last: leading zeros (before and after the
// point) skipped, the point stepped over. For "00.0120e5": the digits 1, 2, 0, and the first
// one's place value 10^3 (leadExponent 3).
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
    const unsigned digit = static_cast<unsigned>(*next_ - '0');
    if (++next_ == end_ && end_ == integerEnd_) {  // from the integer digits over the point
      next_ = fractionBegin_;
      end_ = fractionEnd_;
    }
    return digit;
  }
  // Whether every digit not yet taken is 0. Takes them up to the first that is not.
  bool restIsZero();

 private:
  const char* next_;
  const char* end_;  // of the run that next_ is in
  const char* integerEnd_;
  const char* fractionBegin_;
  const char* fractionEnd_;
  int64_t lead_ = 0;
};
