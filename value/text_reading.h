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
  bool inRange = true;    // DEC only: false for a number the chosen kind cannot hold (value 0)
};
