#pragma once
// CF_TEXT blocks as another program may write them: exactly the bytes of the text, without a
// terminating zero byte. Each is made so that a reader that goes past its end cannot go unnoticed:
//  - a short block is followed in memory by filler bytes that would change what a paste makes of
//    it (the block is allocated longer, filled, then shrunk in place to the text);
//  - a huge block ends exactly where the committed memory of its region ends, and the addresses
//    after it are reserved inaccessible for as long as the block lives (else the next allocation
//    may be placed right there), so that reading one byte beyond it faults.
// The tests own the blocks (they are never handed to the clipboard) and free them at the end.
#include <windows.h>
#include <cstddef>
#include <string>

// Blocks of Unicode text (CF_UNICODETEXT) are made the same way from the bytes of their UTF-16 code
// units (unicodeBytes); their filler and tail are then a code unit's two bytes.
class TextBlock {
 public:
  // The text, then `filler` bytes beyond the block's end.
  static TextBlock followedBy(const std::string& text, char filler);
  // The text, then `filler` repeated beyond the block's end.
  static TextBlock followedBy(const std::string& text, const std::string& filler);
  // At least minimumSize bytes of `head` and then `tail` repeated, ending where committed memory
  // ends; `ending` overwrites the last bytes.
  static TextBlock atEndOfMemory(size_t minimumSize, const std::string& head, char tail, const std::string& ending = "");
  static TextBlock atEndOfMemory(size_t minimumSize, const std::string& head, const std::string& tail,
                                 const std::string& ending = "");

  TextBlock(TextBlock&& other) noexcept;
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;
  ~TextBlock();

  HGLOBAL handle() const { return handle_; }
  size_t size() const { return GlobalSize(handle_); }
  // The block's bytes, as a text (the reference a bounded reader must match).
  std::string text() const;
  // The block's bytes read as UTF-16 code units.
  std::wstring unicodeText() const;
  // Why the block does not have the shape promised above; empty when it does.
  const std::string& flaw() const { return flaw_; }

 private:
  TextBlock() = default;
  HGLOBAL handle_ = nullptr;
  void* guard_ = nullptr;  // the reserved addresses after a huge block
  std::string flaw_;
};

// The bytes of a text's UTF-16 code units, as a CF_UNICODETEXT block holds them.
std::string unicodeBytes(const std::wstring& text);
