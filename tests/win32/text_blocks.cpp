#include "tests/win32/text_blocks.h"
#include <cstring>
#include <utility>
#include <vector>

namespace {
constexpr size_t FILLER_LENGTH = 64;
constexpr size_t GUARD_SIZE = 64 * 1024;  // the granularity of address space reservations
constexpr int GUARD_ATTEMPTS = 8;

// One past the last committed byte of the region that holds `at`, and whether the byte there is
// committed too.
const char* committedEnd(const char* at, bool* nextCommitted) {
  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(at, &region, sizeof region);
  const char* end = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
  MEMORY_BASIC_INFORMATION next{};
  *nextCommitted = VirtualQuery(end, &next, sizeof next) != 0 && next.State == MEM_COMMIT;
  return end;
}

// `pattern` repeated over `size` bytes from `bytes` on (the pattern's length divides `size`).
void fillWith(char* bytes, size_t size, const std::string& pattern) {
  for (size_t at = 0; at + pattern.size() <= size; at += pattern.size()) std::memcpy(bytes + at, pattern.data(), pattern.size());
}
}  // namespace

TextBlock TextBlock::followedBy(const std::string& text, char filler) { return followedBy(text, std::string(1, filler)); }

TextBlock TextBlock::followedBy(const std::string& text, const std::string& filler) {
  TextBlock block;
  block.handle_ = GlobalAlloc(GMEM_MOVEABLE, text.size() + FILLER_LENGTH);
  auto* bytes = static_cast<char*>(GlobalLock(block.handle_));
  std::memcpy(bytes, text.data(), text.size());
  fillWith(bytes + text.size(), FILLER_LENGTH, filler);
  GlobalUnlock(block.handle_);
  if (GlobalReAlloc(block.handle_, text.size(), GMEM_MOVEABLE) != block.handle_ || block.size() != text.size()) {
    block.flaw_ = "the block was not shrunk in place to the text";
    return block;
  }
  // The filler is read back from just beyond the block: the bytes a reader that overruns meets.
  const auto* shrunk = static_cast<const char*>(GlobalLock(block.handle_));
  if (std::memcmp(shrunk + text.size(), filler.data(), filler.size()) != 0) block.flaw_ = "no filler beyond the shrunk block";
  GlobalUnlock(block.handle_);
  return block;
}

TextBlock TextBlock::atEndOfMemory(size_t minimumSize, const std::string& head, char tail, const std::string& ending) {
  return atEndOfMemory(minimumSize, head, std::string(1, tail), ending);
}

TextBlock TextBlock::atEndOfMemory(size_t minimumSize, const std::string& head, const std::string& tail,
                                   const std::string& ending) {
  // A block this large gets a region of its own; the first one shows how far the region reaches
  // beyond the text, the second is that much longer and so ends where the region's pages end.
  HGLOBAL probe = GlobalAlloc(GMEM_MOVEABLE, minimumSize);
  const auto* probeBytes = static_cast<const char*>(GlobalLock(probe));
  bool nextCommitted = false;
  const size_t exactSize = static_cast<size_t>(committedEnd(probeBytes, &nextCommitted) - probeBytes);
  GlobalUnlock(probe);
  GlobalFree(probe);

  // The addresses after the block must be free to be reserved; blocks whose neighbour is taken
  // are kept until the end, so that the next try lands elsewhere.
  TextBlock block;
  std::vector<HGLOBAL> tried;
  for (int attempt = 0; attempt < GUARD_ATTEMPTS && !block.guard_; ++attempt) {
    if (block.handle_) tried.push_back(block.handle_);
    block.handle_ = GlobalAlloc(GMEM_MOVEABLE, exactSize);
    auto* bytes = static_cast<char*>(GlobalLock(block.handle_));
    if (committedEnd(bytes + exactSize - 1, &nextCommitted) == bytes + exactSize)
      block.guard_ = VirtualAlloc(bytes + exactSize, GUARD_SIZE, MEM_RESERVE, PAGE_NOACCESS);
    GlobalUnlock(block.handle_);
  }
  for (HGLOBAL other : tried) GlobalFree(other);
  if (!block.guard_) {
    block.flaw_ = "no block that ends where committed memory ends, with free addresses after it";
    return block;
  }
  auto* bytes = static_cast<char*>(GlobalLock(block.handle_));
  fillWith(bytes, exactSize, tail);
  std::memcpy(bytes, head.data(), head.size());
  std::memcpy(bytes + exactSize - ending.size(), ending.data(), ending.size());
  GlobalUnlock(block.handle_);
  return block;
}

TextBlock::TextBlock(TextBlock&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), guard_(std::exchange(other.guard_, nullptr)),
      flaw_(std::move(other.flaw_)) {}

TextBlock::~TextBlock() {
  if (handle_) GlobalFree(handle_);
  if (guard_) VirtualFree(guard_, 0, MEM_RELEASE);
}

std::string TextBlock::text() const {
  const auto* bytes = static_cast<const char*>(GlobalLock(handle_));
  std::string copy(bytes, size());
  GlobalUnlock(handle_);
  return copy;
}

std::wstring TextBlock::unicodeText() const {
  const std::string bytes = text();
  std::wstring units(bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(units.data(), bytes.data(), units.size() * sizeof(wchar_t));
  return units;
}

std::string unicodeBytes(const std::wstring& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}
