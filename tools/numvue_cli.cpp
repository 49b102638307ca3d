// numvue-cli: reads one 32-bit value with the parser of one of Numvue's fields and prints all six
// fields' texts, exactly as the dialog shows them, one ASCII line per field: the name, a tab, the
// text. TXT holds any byte, so it is escaped (see escapedTxt) unless --raw asks for the bytes.
//
//   numvue-cli 41424344            ->  HEX 41424344, DEC 1094861636, TXT ABCD, ...
//   numvue-cli --from dec --signed -1
//   numvue-cli --from flt 0.1
//
// Exit status 0 on success; 2, with one line on stderr, for a bad command line, a text longer than
// the field's change handler reads, or a float text that the FLT field would reject.

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "value/binary_text.h"
#include "value/byte_text.h"
#include "value/decimal_text.h"
#include "value/field_read_limits.h"
#include "value/float_class.h"
#include "value/float_text.h"
#include "value/hex_text.h"
#include "value/radix_text.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr unsigned MIN_RADIX = 3, MAX_RADIX = 9, DEFAULT_RADIX = 3;

const char USAGE[] =
    "Usage: numvue-cli [--from hex|dec|txt|bin|flt|rdx] [--signed] [--no-split] [--radix N] [--raw]\n"
    "                  TEXT\n"
    "\n"
    "Reads TEXT as the chosen field of Numvue would read it and prints the value in all six\n"
    "fields, one line each: HEX, DEC, TXT, RDX, FLT, BIN, a tab, then the field's text.\n"
    "TEXT may be as long as the field reads: hex 8, dec 31, txt 4, bin 44, rdx 23, flt 44\n"
    "characters.\n"
    "\n"
    "  --from FIELD  the field whose parser reads TEXT (default hex):\n"
    "                  hex  hexadecimal digits up to the first other character\n"
    "                  dec  a decimal number, signed with --signed; out of range reads as 0\n"
    "                  txt  the first four bytes of TEXT, big-endian\n"
    "                  bin  binary digits, spaces skipped\n"
    "                  rdx  digits in the radix of --radix, optionally after a '-'\n"
    "                  flt  a decimal float; a text the FLT field rejects exits with status 2\n"
    "  --signed      DEC reads and shows signed numbers (default unsigned)\n"
    "  --no-split    BIN shows its 32 digits without the spaces between bytes\n"
    "  --radix N     the radix of RDX, 3 to 9 (default 3)\n"
    "  --raw         TXT as its raw bytes instead of escaped ASCII\n"
    "  --            ends the options, for a TEXT that begins with \"--\"\n"
    "  --help        shows this text\n"
    "\n"
    "TXT shows bytes 0x20 to 0x7E as they are, a backslash as \\\\ and every other byte as\n"
    "\\xHH (0x0A is \\x0A). Exit status: 0, or 2 with one line on stderr.\n";

enum class Field { Hex, Dec, Txt, Bin, Flt, Rdx };

// What each field's change handler reads, and the name an error message gives it.
struct FieldReading {
  const char* name;
  int limit;
};
FieldReading readingOf(Field field) {
  switch (field) {
    case Field::Hex: return {"HEX", HEX_READ_LIMIT};
    case Field::Dec: return {"DEC", DEC_READ_LIMIT};
    case Field::Txt: return {"TXT", TXT_READ_LIMIT};
    case Field::Bin: return {"BIN", BIN_READ_LIMIT};
    case Field::Flt: return {"FLT", FLT_READ_LIMIT};
    case Field::Rdx: return {"RDX", RDX_READ_LIMIT};
  }
  return {"", 0};
}

struct Options {
  Field from = Field::Hex;
  bool isSigned = false;
  bool split = true;
  bool raw = false;
  unsigned radix = DEFAULT_RADIX;
  const char* text = nullptr;
};

int usageError(const char* what, const char* detail) {
  std::fprintf(stderr, "numvue-cli: %s%s (try --help)\n", what, detail);
  return EXIT_USAGE;
}

bool fieldNamed(const char* name, Field* field) {
  static const struct {
    const char* name;
    Field field;
  } FIELDS[] = {{"hex", Field::Hex}, {"dec", Field::Dec}, {"txt", Field::Txt},
                {"bin", Field::Bin}, {"flt", Field::Flt}, {"rdx", Field::Rdx}};
  for (const auto& entry : FIELDS) {
    if (std::strcmp(entry.name, name) == 0) {
      *field = entry.field;
      return true;
    }
  }
  return false;
}

// A radix is one digit from 3 to 9, nothing around it.
bool radixNamed(const char* text, unsigned* radix) {
  if (text[0] < '0' || text[0] > '9' || text[1] != '\0') return false;
  const auto digit = static_cast<unsigned>(text[0] - '0');
  if (digit < MIN_RADIX || digit > MAX_RADIX) return false;
  *radix = digit;
  return true;
}

// Returns -1 when the options are fine, otherwise the exit status to end with.
int readOptions(int argc, char** argv, Options* options) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool isOption = !optionsEnded && std::strncmp(arg, "--", 2) == 0;
    if (!isOption) {
      if (options->text != nullptr) return usageError("more than one TEXT: ", arg);
      options->text = arg;
      continue;
    }
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(arg, "--") == 0) {
      optionsEnded = true;
    } else if (std::strcmp(arg, "--help") == 0) {
      std::fputs(USAGE, stdout);
      return 0;
    } else if (std::strcmp(arg, "--signed") == 0) {
      options->isSigned = true;
    } else if (std::strcmp(arg, "--no-split") == 0) {
      options->split = false;
    } else if (std::strcmp(arg, "--raw") == 0) {
      options->raw = true;
    } else if (std::strcmp(arg, "--from") == 0) {
      if (!hasValue) return usageError("--from needs a field: hex, dec, txt, bin, flt or rdx", "");
      if (!fieldNamed(argv[++i], &options->from)) return usageError("unknown field for --from: ", argv[i]);
    } else if (std::strcmp(arg, "--radix") == 0) {
      if (!hasValue) return usageError("--radix needs a number from 3 to 9", "");
      if (!radixNamed(argv[++i], &options->radix)) return usageError("radix must be 3 to 9, not ", argv[i]);
    } else {
      return usageError("unknown option: ", arg);
    }
  }
  if (options->text == nullptr) return usageError("missing TEXT", "");
  return -1;
}

// TXT as one line of ASCII: bytes 0x20 to 0x7E stand for themselves, except the backslash, which
// is doubled; every other byte is written \xHH with upper-case digits.
// Bytes in hexadecimal -> printed line:
//   41 42 -> AB,  41 5C -> A\\,  0A 0D -> \x0A\x0D,  7F FF -> \x7F\xFF,  41 20 20 20 -> "A   ".
void printEscaped(const ByteText& txt) {
  constexpr unsigned char FIRST_PRINTABLE = 0x20, LAST_PRINTABLE = 0x7E;
  for (unsigned i = 0; i < txt.length; ++i) {
    const auto byte = static_cast<unsigned char>(txt.text[i]);
    if (byte == '\\') std::fputs("\\\\", stdout);
    else if (byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE) std::fputc(byte, stdout);
    else std::printf("\\x%02X", byte);
  }
}

// The value of TEXT as the chosen field reads it; false for a float text that FLT rejects.
bool readValue(const Options& options, uint32_t* value) {
  const char* text = options.text;
  switch (options.from) {
    case Field::Hex: *value = parseHex(text); return true;
    case Field::Dec: *value = readDecimalText(text, options.isSigned); return true;
    case Field::Txt: *value = decodeTxt(text); return true;
    case Field::Bin: *value = parseBin(text); return true;
    case Field::Rdx: *value = parseRdx(text, options.radix); return true;
    case Field::Flt: return textToFloat(text, value);
  }
  return false;
}

void printFields(uint32_t value, const Options& options) {
  char hex[HEX_TEXT_SIZE];
  char dec[DECIMAL_TEXT_SIZE];
  char rdx[RADIX_TEXT_SIZE];
  char flt[FLOAT_TEXT_SIZE];
  char bin[BINARY_TEXT_SIZE];
  hexDigits(value, hex);
  decimalText(value, options.isSigned, dec);
  const ByteText txt = byteText(value);
  radixDigits(value, options.radix, rdx);
  const char* special = floatClassName(value);
  if (special == nullptr) floatToText(value, flt);
  binaryText(value, options.split, bin);

  std::printf("HEX\t%s\n", hex);
  std::printf("DEC\t%s\n", dec);
  std::fputs("TXT\t", stdout);
  if (options.raw) std::fwrite(txt.text, 1, txt.length, stdout);
  else printEscaped(txt);
  std::fputs("\n", stdout);
  std::printf("RDX\t%s\n", rdx);
  std::printf("FLT\t%s\n", special != nullptr ? special : flt);
  std::printf("BIN\t%s\n", bin);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const int status = readOptions(argc, argv, &options);
  if (status >= 0) return status;
  const FieldReading reading = readingOf(options.from);
  if (std::strlen(options.text) > static_cast<size_t>(reading.limit)) {
    std::fprintf(stderr, "numvue-cli: the %s field reads at most %d characters; TEXT has %zu\n", reading.name,
                 reading.limit, std::strlen(options.text));
    return EXIT_USAGE;
  }
  uint32_t value = 0;
  if (!readValue(options, &value)) {
    std::fprintf(stderr, "numvue-cli: the FLT field rejects the text \"%s\"\n", options.text);
    return EXIT_USAGE;
  }
  printFields(value, options);
  return 0;
}
