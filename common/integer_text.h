// Decimal integers as the problems' formats write them: an optional "-", digits, no "+", no
// leading zero, no "-0", within signed 64 bits. Shared by the validators and the checkers.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace common {

// Why the text is not an integer as the format writes one (empty when it is), with its value.
inline std::string integerFault(const std::string& text, int64_t& value) {
  bool negative = !text.empty() && text[0] == '-';
  std::string digits = text.substr(negative ? 1 : 0);
  if (!text.empty() && text[0] == '+') return "has a \"+\" sign";
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
    return "is not an integer";
  if (digits.size() > 1 && digits[0] == '0') return "has a leading zero";
  if (negative && digits == "0") return "has a \"-\" sign on zero";
  // Magnitudes up to 2^63 are gathered unsigned; only a negative value may reach 2^63.
  const uint64_t largest = std::numeric_limits<int64_t>::max();
  const uint64_t limit = largest + (negative ? 1 : 0);
  uint64_t magnitude = 0;
  for (char c : digits) {
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (magnitude > (limit - digit) / 10) return "does not fit in 64 bits";
    magnitude = magnitude * 10 + digit;
  }
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return "";
}

}  // namespace common
