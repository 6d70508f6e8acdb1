// Text helpers the tests share.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// The lines of `text` without their "\n"; a last line without one is kept, so a cut-off line
// still shows up in a comparison.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}
