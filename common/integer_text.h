// Decimal integers as the problems' formats write them: an optional "-", digits, no "+", no
// leading zero, no "-0", within signed 64 bits. Read a character at a time, so a reader can stop
// at the first character that rules the text out, however long the text goes on. Shared by the
// validators and the checkers.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace common {

// One integer's text, fed in order; add() says whether the text may still be an integer.
class IntegerText {
 public:
  bool add(char c) {
    if (!fault_.empty()) return false;
    bool digit = c >= '0' && c <= '9';
    if (size_++ == 0 && c == '+') return stop("has a \"+\" sign");
    if (size_ == 1 && c == '-') {
      negative_ = true;
      return true;
    }
    if (!digit) return stop("is not an integer");
    if (digits_++ == 1 && firstZero_) return stop("has a leading zero");
    firstZero_ = digits_ == 1 && c == '0';
    // Magnitudes up to 2^63 are gathered unsigned; only a negative value may reach 2^63.
    const uint64_t limit = uint64_t{std::numeric_limits<int64_t>::max()} + (negative_ ? 1 : 0);
    uint64_t value = static_cast<uint64_t>(c - '0');
    if (magnitude_ > (limit - value) / 10) return stop("does not fit in 64 bits");
    magnitude_ = magnitude_ * 10 + value;
    return true;
  }

  // After the last character: why the text is not an integer, or empty when it is one.
  std::string fault() const {
    if (!fault_.empty()) return fault_;
    if (digits_ == 0) return "is not an integer";
    if (negative_ && magnitude_ == 0) return "has a \"-\" sign on zero";
    return "";
  }

  int64_t value() const {
    return negative_ ? static_cast<int64_t>(0 - magnitude_) : static_cast<int64_t>(magnitude_);
  }

 private:
  bool stop(const char* why) {
    fault_ = why;
    return false;
  }

  uint64_t size_ = 0, digits_ = 0, magnitude_ = 0;
  bool negative_ = false, firstZero_ = false;
  std::string fault_;
};

// Why the text is not an integer as the format writes one (empty when it is), with its value.
inline std::string integerFault(const std::string& text, int64_t& value) {
  IntegerText integer;
  for (char c : text)
    if (!integer.add(c)) break;
  value = integer.value();
  return integer.fault();
}

}  // namespace common
