#include "tools/numvue_cli/system_io.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

void prepareStandardStreams() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#else
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

long readInput(char* buffer, size_t size) {
  for (;;) {
#ifdef _WIN32
    const long n = _read(0, buffer, static_cast<unsigned>(size));
#else
    const long n = static_cast<long>(read(0, buffer, size));
#endif
    if (n >= 0 || errno != EINTR) return n;
  }
}

long writeOutput(const char* data, size_t size) {
  for (;;) {
#ifdef _WIN32
    const long n = _write(1, data, static_cast<unsigned>(size));
#else
    const long n = static_cast<long>(write(1, data, size));
#endif
    if (n >= 0 || errno != EINTR) return n;
  }
}
