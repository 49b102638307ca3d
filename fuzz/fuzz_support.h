#pragma once
// Shared by the fuzz targets: the input as a zero-terminated text, and a check that stops the
// run with a message when an invariant breaks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The fuzzer's bytes up to the first zero byte, the way a control or the command line holds them.
inline std::string fuzzText(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  return text.substr(0, text.find('\0'));
}

inline void require(bool ok, const char* invariant, const std::string& text) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s\ninput: \"%s\"\n", invariant, text.c_str());
  std::abort();
}
