#pragma once
#include <cstddef>

// numvue-cli's standard output: its own buffer, written with the system's write call, so that the
// program knows when the output fails (a full disk, a closed pipe) and can say so.
class Output {
 public:
  Output();
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // Room for at least size bytes at the end of the buffer (size at most CAPACITY); writes out
  // what is buffered first when needed. Returns nullptr when that write fails.
  char* room(size_t size);
  void commit(size_t size) { used_ += size; }
  bool append(const char* text, size_t length);
  // Writes out what is buffered. False when the output has failed, now or before.
  bool flush();
  // Why the output failed, as the system says it.
  const char* failure() const;
  // Whether it failed because its reader closed it (a pipe to a program that has ended).
  bool closedByReader() const;

  static constexpr size_t CAPACITY = 1 << 16;

 private:
  char* buffer_;  // CAPACITY bytes from malloc: the C++ runtime's new would double the program
  size_t used_ = 0;
  int error_ = 0;
};
