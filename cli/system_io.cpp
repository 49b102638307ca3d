#include "cli/system_io.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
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

namespace {

#ifdef _WIN32
long systemRead(char* buffer, size_t size) { return _read(0, buffer, static_cast<unsigned>(size)); }
// The codes the system gives a write to a pipe whose reader has gone: Windows says the pipe is
// being closed (ERROR_NO_DATA) or broken, Wine that nothing is on its other end. The C library
// makes them all EINVAL.
bool pipeWithoutReader(DWORD error) {
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
}
long systemWrite(const char* data, size_t size) {
  const long n = _write(1, data, static_cast<unsigned>(size));
  if (n < 0 && pipeWithoutReader(GetLastError())) errno = EPIPE;
  return n;
}
#else
long systemRead(char* buffer, size_t size) { return static_cast<long>(read(0, buffer, size)); }
long systemWrite(const char* data, size_t size) { return static_cast<long>(write(1, data, size)); }
#endif

// A call that a signal interrupted before it moved any byte is made again.
template <typename Call>
long uninterrupted(Call call) {
  for (;;) {
    const long n = call();
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

long readInput(char* buffer, size_t size) {
  return uninterrupted([=] { return systemRead(buffer, size); });
}

long writeOutput(const char* data, size_t size) {
  return uninterrupted([=] { return systemWrite(data, size); });
}
