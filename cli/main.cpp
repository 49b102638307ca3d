// numvue-cli: reads 32-bit values with the reader of one of Numvue's fields and prints them as
// the dialog's fields show them, one ASCII line per field: the name, a tab, the text. The readers
// and formatters are the dialog's own (value/*_text.cpp); this program only moves text between
// them and the standard streams. `numvue-cli --help` says everything it does.
//
//   numvue-cli 41424344            ->  HEX 41424344, DEC 1094861636, TXT ABCD, ...
//   numvue-cli --from dec --signed -1
//   printf 'ff\n0x10\n' | numvue-cli --fields dec   ->  255 and (refused), "line 2: ..." on stderr,
//                                                     status 2
#include <cstdio>
#include <cstring>

#include "cli/input.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/printing.h"
#include "cli/reading.h"
#include "cli/system_io.h"

namespace {

constexpr int EXIT_IO_FAILURE = 1;
constexpr int EXIT_REFUSED = 2;
// The reader closed the output (numvue-cli ... | head -1): the program ends quietly, as Unix tools
// do, with the status a shell reports for one that a closed pipe ended (128 + SIGPIPE), so that a
// script sees the same on Linux and on Windows.
constexpr int EXIT_CLOSED_PIPE = 141;

// The standard streams, each with its buffer, for the whole run.
Output output;
Input input;

int outputFailed() {
  if (output.closedByReader()) return EXIT_CLOSED_PIPE;
  std::fprintf(stderr, "numvue-cli: cannot write the output: %s\n", output.failure());
  return EXIT_IO_FAILURE;
}

int answerText(const Options& options) {
  uint32_t value = 0;
  char reason[REASON_SIZE];
  if (!readText(options, options.text, std::strlen(options.text), &value, reason)) {
    std::fprintf(stderr, "numvue-cli: %s\n", reason);
    return EXIT_REFUSED;
  }
  if (!printValue(output, value, options) || !output.flush()) return outputFailed();
  return 0;
}

// One answer per line of standard input, in its place: a refused line is answered with the marker
// of printRefusal and named on standard error. The answers of the lines read so far go out
// before the program waits for more input, so that another program can talk to it line by line.
int answerLines(const Options& options) {
  int status = 0;
  for (;;) {
    Line line;
    if (!input.nextLine(&line)) {
      if (input.ended()) break;
      if (!output.flush()) return outputFailed();
      if (!input.fill()) {
        std::fprintf(stderr, "numvue-cli: cannot read the input: %s\n", input.failure());
        return EXIT_IO_FAILURE;
      }
      continue;
    }
    uint32_t value = 0;
    char reason[REASON_SIZE];
    if (readText(options, line.text, line.length, &value, reason)) {
      if (!printValue(output, value, options)) return outputFailed();
    } else {
      std::fprintf(stderr, "numvue-cli: line %lu: %s\n", line.number, reason);
      status = EXIT_REFUSED;
      if (!printRefusal(output, options)) return outputFailed();
    }
  }
  if (!output.flush()) return outputFailed();
  return status;
}

int print(const char* text) {
  if (!output.append(text, std::strlen(text)) || !output.flush()) return outputFailed();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  prepareStandardStreams();
  Options options;
  switch (readOptions(argc, argv, &options)) {
    case Request::Help: return print(USAGE);
    case Request::Version: return print(VERSION_LINE);
    case Request::Refused: return EXIT_REFUSED;
    case Request::Run: break;
  }
  return options.text != nullptr ? answerText(options) : answerLines(options);
}
