#pragma once
// How many characters of its edit each field's change handler reads: the value is made from these
// first characters only, whatever follows them. numvue-cli refuses longer texts with the same
// numbers, so that it never reads a text differently from the dialog.
// Each handler reads into a buffer of the limit plus one, for the terminating zero.

// HEX: the 8 digits of a 32-bit value, the HEX edit's typing limit.
constexpr int HEX_READ_LIMIT = 8;
// DEC: typing stops at 10 characters, but a paste may set a minus sign and 10 digits; blanks and
// leading zeros in front of them are read up to this limit.
constexpr int DEC_READ_LIMIT = 31;
// TXT: the four bytes of the value.
constexpr int TXT_READ_LIMIT = 4;
// BIN: the split text's 35 characters with room to spare for spaces typed between the digits.
constexpr int BIN_READ_LIMIT = 44;
// RDX: the RDX edit's typing limit (21 digits in radix 3, a minus sign, one more).
constexpr int RDX_READ_LIMIT = 23;
// FLT: a float text is judged by its first 44 characters.
constexpr int FLT_READ_LIMIT = 44;
