#pragma once
#include <cstddef>

// Standard input line by line, without waiting for more input while a whole line is buffered,
// so that an answer can go out before the program blocks for the next line.
// A line ends at a line feed (a carriage return before it is dropped) or at the end of the input.
// Lines of any length are counted in full, but only their first KEPT_BYTES bytes are kept: more
// than any field reads.
struct Line {
  const char* text;
  size_t length;  // the whole line's length; text holds min(length, KEPT_BYTES) bytes
  unsigned long number;
};

class Input {
 public:
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  // The next whole line, if one is buffered (or the input has ended with an unfinished line).
  bool nextLine(Line* line);
  bool ended() const { return ended_ && begin_ == end_ && dropped_ == 0; }
  // Waits for more input. False when the read fails; failure() says why.
  bool fill();
  const char* failure() const;

  static constexpr size_t KEPT_BYTES = 256;
  static constexpr size_t CAPACITY = 1 << 16;

 private:
  char* buffer_;  // CAPACITY bytes from malloc: the C++ runtime's new would double the program
  size_t begin_ = 0, end_ = 0;  // the buffered input not yet handed out
  size_t scanned_ = 0;          // up to here the current line holds no line feed
  size_t dropped_ = 0;          // bytes of the current line beyond KEPT_BYTES, not kept
  unsigned long number_ = 0;
  bool ended_ = false;
  int error_ = 0;
};
