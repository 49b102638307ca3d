#include "tests/process/crash_record_lines.h"
#include <cstdio>
#include <regex>
#include <vector>

namespace {
const std::string ANY_HEX = "[0-9A-F]{8}";

std::string hex(uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
  return text;
}
std::string hexOrAny(std::optional<uint32_t> value) { return value ? hex(*value) : ANY_HEX; }

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(text.substr(from, end - from));
  lines.push_back(text.substr(from));
  return lines;
}

// The ten lines of a record as patterns; the names and words hold no pattern characters.
std::vector<std::string> linePatterns(const ExpectedRecord& e) {
  std::optional<uint32_t> eax, ebx, ecx, edx, ebp, esi, edi;
  if (e.registers) {
    eax = e.registers->eax, ebx = e.registers->ebx, ecx = e.registers->ecx, edx = e.registers->edx;
    ebp = e.registers->ebp, esi = e.registers->esi, edi = e.registers->edi;
  }
  return {
      "Exception addr: " + hexOrAny(e.address) + "h",
      "Exception code: " + hex(e.code) + "h = " + e.name,
      "",
      "Information:",
      std::string("Continuable = ") + (e.continuable ? "true" : "false") +
          ", NumberParameters = " + (e.parameterCount ? std::to_string(*e.parameterCount) : "(0|[1-9][0-9]*)") +
          ", ReadWrite = " + (e.readWrite.empty() ? "(read|write|other)" : e.readWrite),
      "",
      "Registers:",
      "EAX=" + hexOrAny(eax) + "h, EBX=" + hexOrAny(ebx) + "h, ECX=" + hexOrAny(ecx) + "h, EDX=" + hexOrAny(edx) + "h",
      "ESP=" + hexOrAny(e.esp) + "h, EBP=" + hexOrAny(ebp) + "h, ESI=" + hexOrAny(esi) + "h, EDI=" + hexOrAny(edi) + "h",
      "",
  };
}
}  // namespace

std::string recordMismatches(const std::string& record, const ExpectedRecord& expected) {
  // Ten lines, each ended by "\r\n": the split leaves an empty piece after the last line end.
  const std::vector<std::string> lines = splitLines(record);
  if (lines.size() != 11 || !lines.back().empty()) return "not ten lines each ended by \\r\\n\n";
  const std::vector<std::string> patterns = linePatterns(expected);
  std::string mismatches;
  for (size_t i = 0; i < patterns.size(); ++i)
    if (!std::regex_match(lines[i], std::regex(patterns[i])))
      mismatches +=
          "line " + std::to_string(i + 1) + " is \"" + lines[i] + "\", expected the form \"" + patterns[i] + "\"\n";
  return mismatches;
}
