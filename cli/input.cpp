#include "cli/input.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/system_io.h"

Input::Input() : buffer_(static_cast<char*>(std::malloc(CAPACITY))) {
  if (buffer_ == nullptr) error_ = ENOMEM;
}

Input::~Input() { std::free(buffer_); }

bool Input::nextLine(Line* line) {
  if (error_ != 0) return false;
  const char* feed = static_cast<const char*>(std::memchr(buffer_ + scanned_, '\n', end_ - scanned_));
  if (feed == nullptr) {
    scanned_ = end_;
    if (!ended_ || ended()) return false;  // wait for the rest of the line, or nothing is left
  }
  const size_t lineEnd = feed != nullptr ? static_cast<size_t>(feed - buffer_) : end_;
  size_t kept = lineEnd - begin_;
  if (dropped_ == 0 && kept > 0 && buffer_[lineEnd - 1] == '\r') --kept;
  line->text = buffer_ + begin_;
  line->length = kept + dropped_;
  line->number = ++number_;
  begin_ = scanned_ = feed != nullptr ? lineEnd + 1 : end_;
  dropped_ = 0;
  return true;
}

bool Input::fill() {
  if (error_ != 0) return false;
  if (begin_ > 0) {  // the current line moves to the front
    std::memmove(buffer_, buffer_ + begin_, end_ - begin_);
    end_ -= begin_;
    scanned_ -= begin_;
    begin_ = 0;
  }
  if (end_ == CAPACITY) {  // a line longer than the buffer: keep its start, count the rest
    dropped_ += end_ - KEPT_BYTES;
    end_ = scanned_ = KEPT_BYTES;
  }
  const long n = readInput(buffer_ + end_, CAPACITY - end_);
  if (n < 0) {
    error_ = errno;
    return false;
  }
  if (n == 0) ended_ = true;
  end_ += static_cast<size_t>(n);
  return true;
}

const char* Input::failure() const { return std::strerror(error_); }
