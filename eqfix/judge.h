// The judge of equation answers, independent of every solver, with exact arithmetic for any
// modulus up to 2^64 − 1: the digits in order with at most one operator of the allowed set in
// each gap, exactly k "=", and all sides equal modulo p ("*" before "+" before "="). It judges a
// line as it streams by, a character at a time, keeping nothing of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eqfix_judge {

using Wide = unsigned __int128;

inline bool isOperator(char c) { return c == '=' || c == '+' || c == '*'; }

// A message quotes at most this many digits of a digit string: more never fit on a verdict line.
constexpr size_t kQuotedDigits = 200;

// The value of one side ("+" separated terms of "*" separated factors) modulo p, its characters
// fed in order; exact in 128 bits where the solvers wrap: the judge must not share their
// overflow.
class SideValue {
 public:
  explicit SideValue(uint64_t p) : p_(p) {}

  void add(char c) {
    if (c == '+' || c == '*') {
      term_ = term_ * factor_ % p_;
      factor_ = 0;
      if (c == '+') {
        sum_ = (sum_ + term_) % p_;
        term_ = 1;
      }
    } else {
      factor_ = (factor_ * 10 + Wide(c - '0')) % p_;
    }
  }

  uint64_t value() const { return static_cast<uint64_t>((sum_ + term_ * factor_ % p_) % p_); }

 private:
  Wide p_, sum_ = 0, term_ = 1, factor_ = 0;
};

inline uint64_t exactSideValue(const std::string& side, uint64_t p) {
  SideValue value(p);
  for (char c : side) value.add(c);
  return value.value();
}

// One line judged as a candidate equation of the test, a character at a time, in constant memory
// beyond the test's digits, so that an answer of any length is judged as it streams by. The
// first fault in this order is the line's: a character out of place (an operator not allowed or
// without a digit before it, a stray character), the line ending on an operator, the digits
// differing from the test's, a count of "=" other than k, sides differing modulo p.
class EquationJudge {
 public:
  // `operators` is the allowed set besides nothing ("=+" or "=+*"); `digits` and `operators`
  // must outlive the judge.
  EquationJudge(const std::string& digits, int64_t k, uint64_t p, const std::string& operators)
      : digits_(digits), operators_(operators), k_(k), p_(p), side_(p) {}

  // Feeds the next character; false once a character has ruled the line out, after which the
  // characters fed change nothing.
  bool add(char c) {
    if (!fault_.empty() || p_ == 0) return false;
    if (c >= '0' && c <= '9') {
      digitsDiffer_ = digitsDiffer_ || seen_ >= digits_.size() || digits_[seen_] != c;
      ++seen_;
      if (seenHead_.size() < kQuotedDigits) seenHead_ += c;
      lastWasOperator_ = false;
      side_.add(c);
    } else if (isOperator(c)) {
      if (operators_.find(c) == std::string::npos)
        return fail(std::string("operator ") + c + " not allowed");
      if (lastWasOperator_) return fail("an operator without a digit before it");
      lastWasOperator_ = true;
      if (c == '=')
        endSide();
      else
        side_.add(c);
    } else {
      return fail(std::string("stray character '") + c + "'");
    }
    return true;
  }

  // After the last character: empty when the line is a valid equation for the test, otherwise
  // what is wrong with it.
  std::string problem() const {
    if (p_ == 0) return "the modulus is 0";
    if (!fault_.empty()) return fault_;
    if (lastWasOperator_) return "ends without a digit";
    if (digitsDiffer_ || seen_ != digits_.size())
      return "digits " + quoted(seenHead_, seen_) + " instead of " +
             quoted(digits_.substr(0, kQuotedDigits), digits_.size());
    if (k_ < 0 || equals_ != static_cast<uint64_t>(k_))
      return std::to_string(equals_) + " signs '=' instead of " + std::to_string(k_);
    if (sidesDiffer_ || (equals_ > 0 && side_.value() != firstSide_))
      return "sides differ modulo " + std::to_string(p_);
    return "";
  }

 private:
  bool fail(const std::string& fault) {
    fault_ = fault;
    return false;
  }

  void endSide() {
    uint64_t value = side_.value();
    if (equals_++ == 0) firstSide_ = value;
    sidesDiffer_ = sidesDiffer_ || value != firstSide_;
    side_ = SideValue(p_);
  }

  static std::string quoted(const std::string& head, size_t size) {
    return head + (size > head.size() ? "..." : "");
  }

  const std::string& digits_;
  const std::string& operators_;
  int64_t k_;
  uint64_t p_;
  std::string fault_, seenHead_;
  bool lastWasOperator_ = true;  // nothing may stand before the first digit
  bool digitsDiffer_ = false, sidesDiffer_ = false;
  size_t seen_ = 0;
  uint64_t equals_ = 0, firstSide_ = 0;
  SideValue side_;
};

// Empty when `line` is a valid equation for the test; otherwise what is wrong with it.
// `operators` is the allowed set besides nothing ("=+" or "=+*").
inline std::string judgeEquation(const std::string& digits, int64_t k, uint64_t p,
                                 const std::string& operators, const std::string& line) {
  EquationJudge judge(digits, k, p, operators);
  for (char c : line)
    if (!judge.add(c)) break;
  return judge.problem();
}

}  // namespace eqfix_judge
