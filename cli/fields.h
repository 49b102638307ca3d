#pragma once
#include <cstddef>

#include "value/field_kind.h"

// The six fields as numvue-cli names them: the upper-case name it prints, and how many characters
// of a text the dialog's field reads (its change handler reads no more).
struct CliField {
  FieldKind kind;
  const char* name;
  int readLimit;
};

constexpr size_t FIELD_COUNT = 6;
// In the order of the output: HEX, DEC, TXT, RDX, FLT, BIN.
extern const CliField FIELDS[FIELD_COUNT];

const CliField& fieldOf(FieldKind kind);
// The field of a name in any case ("hex", "HEX", "Hex"), or nullptr; the name ends at end, which
// lets a name stand inside a list such as "hex,flt".
const CliField* fieldNamed(const char* name, const char* end);
// Whether the name from name to end is known, whole, in any case: ("Hex", "HEX") and
// ("tsv", "TSV") are, ("hexx", "HEX") and ("he", "HEX") are not.
bool isName(const char* name, const char* end, const char* known);
