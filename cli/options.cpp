#include "cli/options.h"

#include <cstdio>
#include <cstring>

#include "res/numvue_version.h"

const char VERSION_LINE[] = "numvue-cli " NUMVUE_VERSION " (" NUMVUE_RELEASE_DATE ")\n";

namespace {

constexpr unsigned MIN_RADIX = 3, MAX_RADIX = 9;

Request refuse(const char* what, const char* detail = "") {
  std::fprintf(stderr, "numvue-cli: %s%s (try --help)\n", what, detail);
  return Request::Refused;
}

// A radix is one digit from 3 to 9, nothing around it.
bool readRadix(const char* text, unsigned* radix) {
  if (text[0] < '0' || text[0] > '9' || text[1] != '\0') return false;
  const auto digit = static_cast<unsigned>(text[0] - '0');
  if (digit < MIN_RADIX || digit > MAX_RADIX) return false;
  *radix = digit;
  return true;
}

// "hex,flt": field names in any case, separated by commas, each named once.
bool readFieldList(const char* list, Options* options) {
  options->printedCount = 0;
  for (const char* name = list;;) {
    const char* end = std::strchr(name, ',');
    if (end == nullptr) end = name + std::strlen(name);
    const CliField* field = fieldNamed(name, end);
    if (field == nullptr || options->printedCount == FIELD_COUNT) return false;
    for (size_t i = 0; i < options->printedCount; ++i)
      if (options->printed[i] == field) return false;
    options->printed[options->printedCount++] = field;
    if (*end == '\0') return true;
    name = end + 1;
  }
}

// "lines", "tsv" or "jsonl", in any case.
bool readFormat(const char* name, Format* format) {
  static const struct {
    const char* name;
    Format format;
  } FORMATS[] = {{"lines", Format::Lines}, {"tsv", Format::Tsv}, {"jsonl", Format::Jsonl}};
  for (const auto& known : FORMATS) {
    if (isName(name, name + std::strlen(name), known.name)) {
      *format = known.format;
      return true;
    }
  }
  return false;
}

bool printsTxt(const Options& options) {
  for (size_t i = 0; i < options.printedCount; ++i)
    if (options.printed[i]->kind == FieldKind::Txt) return true;
  return false;
}

// An option that takes a value, as "--name VALUE" or "--name=VALUE". Returns the value, or
// nullptr when arg is not this option; *missing tells that the option came without its value.
const char* optionValue(const char* name, int argc, char** argv, int* i, bool* missing) {
  const char* arg = argv[*i];
  const size_t length = std::strlen(name);
  if (std::strncmp(arg, name, length) != 0) return nullptr;
  if (arg[length] == '=') return arg + length + 1;
  if (arg[length] != '\0') return nullptr;
  if (*i + 1 >= argc) {
    *missing = true;
    return nullptr;
  }
  return argv[++*i];
}

}  // namespace

Request readOptions(int argc, char** argv, Options* options) {
  for (size_t i = 0; i < FIELD_COUNT; ++i) options->printed[i] = &FIELDS[i];
  options->printedCount = FIELD_COUNT;
  bool optionsEnded = false, hasText = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (optionsEnded || std::strncmp(arg, "--", 2) != 0) {
      if (!optionsEnded && std::strcmp(arg, "-h") == 0) return Request::Help;
      if (hasText) return refuse("more than one TEXT: ", arg);
      hasText = true;
      // "-" stands for standard input, unless it comes after "--".
      options->text = !optionsEnded && std::strcmp(arg, "-") == 0 ? nullptr : arg;
      continue;
    }
    bool missing = false;
    const char* value = nullptr;
    if (std::strcmp(arg, "--") == 0) {
      optionsEnded = true;
    } else if (std::strcmp(arg, "--help") == 0) {
      return Request::Help;
    } else if (std::strcmp(arg, "--version") == 0) {
      return Request::Version;
    } else if (std::strcmp(arg, "--signed") == 0) {
      options->isSigned = true;
    } else if (std::strcmp(arg, "--no-split") == 0) {
      options->split = false;
    } else if (std::strcmp(arg, "--raw") == 0) {
      options->raw = true;
    } else if (std::strcmp(arg, "--lenient") == 0) {
      options->lenient = true;
    } else if ((value = optionValue("--from", argc, argv, &i, &missing)) != nullptr || missing) {
      if (missing) return refuse("--from needs a field: hex, dec, txt, bin, flt or rdx");
      options->from = fieldNamed(value, value + std::strlen(value));
      if (options->from == nullptr) return refuse("unknown field for --from: ", value);
    } else if ((value = optionValue("--fields", argc, argv, &i, &missing)) != nullptr || missing) {
      if (missing) return refuse("--fields needs a list of fields, such as hex,flt");
      if (!readFieldList(value, options))
        return refuse("--fields takes fields from hex, dec, txt, rdx, flt and bin, each once, separated by commas, not ", value);
    } else if ((value = optionValue("--format", argc, argv, &i, &missing)) != nullptr || missing) {
      if (missing) return refuse("--format needs a layout: lines, tsv or jsonl");
      if (!readFormat(value, &options->format)) return refuse("--format takes lines, tsv or jsonl, not ", value);
    } else if ((value = optionValue("--radix", argc, argv, &i, &missing)) != nullptr || missing) {
      if (missing) return refuse("--radix needs a number from 3 to 9");
      if (!readRadix(value, &options->radix)) return refuse("radix must be 3 to 9, not ", value);
    } else {
      return refuse("unknown option: ", arg);
    }
  }
  // A line per value keeps its shape only while no text holds a tab, a line feed or a byte that
  // JSON cannot carry; TXT's bytes themselves may be any of them.
  if (options->raw && options->format != Format::Lines && printsTxt(*options))
    return refuse("--raw TXT may hold any byte, which --format tsv and jsonl cannot carry: print TXT escaped, or "
                  "leave it out of --fields");
  return Request::Run;
}
