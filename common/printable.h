// Text from a file, made safe to show on one line of a message: control characters and bytes
// outside printable ASCII appear as escapes (\r, \t, \n, \xNN), never raw.
#pragma once

#include <cstdio>
#include <string>

namespace common {

inline std::string printable(const std::string& text) {
  std::string result;
  for (unsigned char c : text) {
    if (c == '\r') {
      result += "\\r";
    } else if (c == '\t') {
      result += "\\t";
    } else if (c == '\n') {
      result += "\\n";
    } else if (c == '\\') {
      result += "\\\\";
    } else if (c < 0x20 || c >= 0x7f) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      result += escape;
    } else {
      result += static_cast<char>(c);
    }
  }
  return result;
}

}  // namespace common
