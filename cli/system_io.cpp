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
// The output is written with the system's own call, whose error code says why a write failed:
// the C library's _write turns a pipe without a reader into EINVAL, and under Wine its error code
// is sometimes gone by the time _write returns. Windows says such a pipe is being closed
// (ERROR_NO_DATA) or broken, Wine that nothing is on its other end: EPIPE, as on Linux.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
    case ERROR_PIPE_NOT_CONNECTED: return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_ACCESS_DENIED: return EACCES;
    default: return EIO;
  }
}
long systemWrite(const char* data, size_t size) {
  DWORD written = 0;
  if (WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), data, static_cast<DWORD>(size), &written, nullptr))
    return static_cast<long>(written);
  errno = errnoOf(GetLastError());
  return -1;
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
