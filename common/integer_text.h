// Decimal integers as the problems' formats write them: an optional "-", digits, no "+", no
// leading zero, no "-0", within signed 64 bits. Read a character at a time, so a reader can stop
// at the first character that rules the text out, however long the text goes on. Shared by the
// validators and the checkers.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace common {

// The longest integer of 64 bits, "-9223372036854775808", in bytes.
constexpr uint64_t kLongestInteger = 20;

// One integer's text, fed in order. The form (sign, digits, no leading zero) and the width are
// told apart: an integer of the format's form beyond 64 bits is still an integer, of a value no
// 64-bit field holds, which a checker judges as a wrong value and a validator as a fault.
class IntegerText {
 public:
  // Whether the text may still be an integer of the format's form, of any size.
  bool add(char c) {
    if (!formFault_.empty()) return false;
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
    fits_ = fits_ && magnitude_ <= (limit - value) / 10;
    if (fits_) magnitude_ = magnitude_ * 10 + value;
    return true;
  }

  // add() for a reader that stops at the first character that rules out a 64-bit integer.
  bool addFitting(char c) { return add(c) && fits_; }

  // After the last character: why the text is not an integer of the format's form, of any size,
  // or empty when it is one.
  std::string formFault() const {
    if (!formFault_.empty()) return formFault_;
    if (digits_ == 0) return "is not an integer";
    if (negative_ && magnitude_ == 0) return "has a \"-\" sign on zero";
    return "";
  }

  // After the last character: why the text is not a 64-bit integer, or empty when it is one.
  std::string fault() const {
    std::string form = formFault();
    return form.empty() && !fits_ ? "does not fit in 64 bits" : form;
  }

  int64_t value() const {
    return negative_ ? static_cast<int64_t>(0 - magnitude_) : static_cast<int64_t>(magnitude_);
  }

 private:
  bool stop(const char* why) {
    formFault_ = why;
    return false;
  }

  uint64_t size_ = 0, digits_ = 0, magnitude_ = 0;
  bool negative_ = false, firstZero_ = false, fits_ = true;
  std::string formFault_;
};

// Why the text is not an integer as the format writes one (empty when it is), with its value.
inline std::string integerFault(const std::string& text, int64_t& value) {
  IntegerText integer;
  for (char c : text)
    if (!integer.addFitting(c)) break;
  value = integer.value();
  return integer.fault();
}

}  // namespace common
