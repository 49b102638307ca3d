#include "tests/process/settings_text.h"

namespace {
std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string lowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}
}  // namespace

std::string optionsFile(const std::vector<Option>& options) {
  std::string file = "[options]\r\n";
  for (const Option& option : options) file += option.first + "=" + option.second + "\r\n";
  return file;
}

std::vector<Option> readOptions(const std::string& fileBytes) {
  std::vector<Option> options;
  bool inOptions = false;
  size_t start = 0;
  while (start < fileBytes.size()) {
    size_t end = fileBytes.find('\n', start);
    if (end == std::string::npos) end = fileBytes.size();
    const std::string line = trimmed(fileBytes.substr(start, end - start));
    start = end + 1;
    if (!line.empty() && line.front() == '[') {
      // Section names are not case-sensitive for the profile functions.
      inOptions = lowerCase(line) == "[options]";
    } else if (inOptions) {
      size_t equals = line.find('=');
      if (equals != std::string::npos) options.emplace_back(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
  }
  return options;
}

std::map<std::string, std::string> optionMap(const std::string& fileBytes) {
  std::map<std::string, std::string> map;
  for (const Option& option : readOptions(fileBytes)) map[lowerCase(option.first)] = option.second;
  return map;
}
