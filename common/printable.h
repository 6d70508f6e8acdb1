// Text from a file, made safe to show on one line of a message: control characters and bytes
// outside printable ASCII appear as escapes (\r, \t, \n, \xNN), never raw. A token is shown cut
// to kShownLength characters, so that a message stays short whatever the file holds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace common {

// Characters of a token a message shows, escapes counted; the rest is "..." and its length.
constexpr size_t kShownLength = 60;

// A verdict or rejection line is cut after this many characters, whatever its parts.
constexpr size_t kLineLength = 190;

inline std::string escaped(unsigned char c) {
  if (c == '\r') return "\\r";
  if (c == '\t') return "\\t";
  if (c == '\n') return "\\n";
  if (c == '\\') return "\\\\";
  if (c < 0x20 || c >= 0x7f) {
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", c);
    return escape;
  }
  return std::string(1, static_cast<char>(c));
}

inline std::string printable(const std::string& text) {
  std::string result;
  for (char c : text) result += escaped(static_cast<unsigned char>(c));
  return result;
}

// A token as a reader saw it: its first bytes and how many it read. A reader stops a token at its
// first fault (a little later, to have enough to show), so a runaway token costs neither memory
// nor time; `whole` then says the token may go on unread.
struct Token {
  std::string head;     // the first bytes read, as many as the reader kept
  uint64_t length = 0;  // bytes read
  bool whole = true;    // read up to its end
};

// The token for a message, escaped and cut: `"12345..." (1048576 bytes)` when it is long, the
// length left out when the token was not read to its end.
inline std::string shown(const Token& token, bool quoted = true) {
  std::string text;
  size_t used = 0;
  for (; used < token.head.size(); ++used) {
    std::string piece = escaped(static_cast<unsigned char>(token.head[used]));
    if (text.size() + piece.size() > kShownLength) break;
    text += piece;
  }
  bool cut = used < token.length || !token.whole;
  if (cut) text += "...";
  if (quoted) text = "\"" + text + "\"";
  if (cut && token.whole) text += " (" + std::to_string(token.length) + " bytes)";
  return text;
}

// A message kept to one line of at most kLineLength characters (its parts are printable).
inline std::string boundedLine(const std::string& message) {
  if (message.size() <= kLineLength) return message;
  return message.substr(0, kLineLength - 3) + "...";
}

}  // namespace common
