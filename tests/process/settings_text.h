#pragma once
// Settings files as the tests write and read them: one [options] section of key=value lines.
#include <map>
#include <string>
#include <utility>
#include <vector>

using Option = std::pair<std::string, std::string>;

// "[options]" and one line per key, in the order given (CR LF line ends, as Windows writes them).
std::string optionsFile(const std::vector<Option>& options);

// The key=value lines of the [options] section, in file order. Lines of other sections and lines
// without "=" are left out.
std::vector<Option> readOptions(const std::string& fileBytes);
// The same as a map, for looking keys up.
std::map<std::string, std::string> optionMap(const std::string& fileBytes);
