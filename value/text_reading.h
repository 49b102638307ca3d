#pragma once
#include <cstddef>
#include <cstdint>

// What a field's reader made of a text. The dialog uses only the value. numvue-cli's strict
// reading also asks how far the reader got, so that a text with anything left unread, or without
// a single digit, is refused instead of being taken for the value of its leading part.
struct TextReading {
  uint32_t value = 0;
  size_t length = 0;      // characters read from the start of the text (blanks and signs included)
  bool hasDigit = false;  // at least one digit among them
  // False for a number that 32 bits cannot hold. DEC: out of the chosen kind's range (value 0).
  // BIN and RDX: their digits went past 32 bits (the value wrapped, as the dialog reads it); a
  // negative RDX number below -2147483648 is out of range too, as no 32-bit two's complement
  // holds it.
  bool inRange = true;
};
