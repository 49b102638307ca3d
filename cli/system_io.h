#pragma once
#include <cstddef>

// The few system calls numvue-cli makes, the same on Linux and Windows: the standard streams as
// bytes (no line-end translation on Windows, so every line ends with a line feed alone, on
// standard error too), and no SIGPIPE, so that a closed pipe is a failed write (EPIPE on both
// systems) after which the program ends in its own way.
void prepareStandardStreams();
// Like read(2) and write(2) on standard input and output, retried when interrupted. A result
// below 0 is a failure with errno set; a pipe whose reader has gone gives EPIPE also on Windows.
long readInput(char* buffer, size_t size);
long writeOutput(const char* data, size_t size);
