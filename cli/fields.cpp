#include "cli/fields.h"

#include "value/field_read_limits.h"

const CliField FIELDS[FIELD_COUNT] = {
    {FieldKind::Hex, "HEX", HEX_READ_LIMIT}, {FieldKind::Dec, "DEC", DEC_READ_LIMIT},
    {FieldKind::Txt, "TXT", TXT_READ_LIMIT}, {FieldKind::Rdx, "RDX", RDX_READ_LIMIT},
    {FieldKind::Flt, "FLT", FLT_READ_LIMIT}, {FieldKind::Bin, "BIN", BIN_READ_LIMIT},
};

const CliField& fieldOf(FieldKind kind) {
  for (const CliField& field : FIELDS)
    if (field.kind == kind) return field;
  return FIELDS[0];
}

namespace {
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool isName(const char* name, const char* end, const char* known) {
  while (name != end && *known != '\0' && upper(*name) == upper(*known)) ++name, ++known;
  return name == end && *known == '\0';
}

const CliField* fieldNamed(const char* name, const char* end) {
  for (const CliField& field : FIELDS)
    if (isName(name, end, field.name)) return &field;
  return nullptr;
}
