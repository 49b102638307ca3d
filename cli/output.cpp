#include "cli/output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/system_io.h"

Output::Output() : buffer_(static_cast<char*>(std::malloc(CAPACITY))) {
  if (buffer_ == nullptr) error_ = ENOMEM;
}

Output::~Output() { std::free(buffer_); }

char* Output::room(size_t size) {
  if (error_ != 0 || (CAPACITY - used_ < size && !flush())) return nullptr;
  return buffer_ + used_;
}

bool Output::append(const char* text, size_t length) {
  char* at = room(length);
  if (at == nullptr) return false;
  std::memcpy(at, text, length);
  commit(length);
  return true;
}

bool Output::flush() {
  size_t written = 0;
  while (error_ == 0 && written < used_) {
    const long n = writeOutput(buffer_ + written, used_ - written);
    if (n <= 0) error_ = n < 0 ? errno : EIO;
    else written += static_cast<size_t>(n);
  }
  used_ = 0;
  return error_ == 0;
}

const char* Output::failure() const { return std::strerror(error_); }

bool Output::closedByReader() const { return error_ == EPIPE; }
