// The judge of equation answers, independent of every solver, with exact arithmetic for any
// modulus up to 2^64 − 1: the digits in order with at most one operator of the allowed set in
// each gap, exactly k "=", and all sides equal modulo p ("*" before "+" before "=").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eqfix_judge {

using Wide = unsigned __int128;

inline bool isOperator(char c) { return c == '=' || c == '+' || c == '*'; }

// Value of one side ("+" separated terms of "*" separated factors) modulo p, exact in 128 bits
// where the solvers wrap: the judge must not share their overflow.
inline uint64_t exactSideValue(const std::string& side, uint64_t p) {
  Wide sum = 0, term = 1, factor = 0;
  for (char c : side) {
    if (c == '+' || c == '*') {
      term = term * factor % p;
      factor = 0;
      if (c == '+') {
        sum = (sum + term) % p;
        term = 1;
      }
    } else {
      factor = (factor * 10 + Wide(c - '0')) % p;
    }
  }
  term = term * factor % p;
  return static_cast<uint64_t>((sum + term) % p);
}

// Empty when `line` is a valid equation for the test; otherwise what is wrong with it.
// `operators` is the allowed set besides nothing ("=+" or "=+*").
inline std::string judgeEquation(const std::string& digits, int64_t k, uint64_t p,
                                 const std::string& operators, const std::string& line) {
  if (p == 0) return "the modulus is 0";
  std::string seen;
  bool lastWasOperator = true;  // nothing may stand before the first digit
  int64_t equals = 0;
  for (char c : line) {
    if (c >= '0' && c <= '9') {
      seen += c;
      lastWasOperator = false;
    } else if (isOperator(c)) {
      if (operators.find(c) == std::string::npos)
        return std::string("operator ") + c + " not allowed";
      if (lastWasOperator) return "an operator without a digit before it";
      lastWasOperator = true;
      equals += c == '=';
    } else {
      return std::string("stray character '") + c + "'";
    }
  }
  if (lastWasOperator) return "ends without a digit";
  if (seen != digits) return "digits " + seen + " instead of " + digits;
  if (equals != k) return std::to_string(equals) + " signs '=' instead of " + std::to_string(k);
  std::vector<uint64_t> values;
  size_t start = 0;
  for (size_t end = 0; end <= line.size(); ++end) {
    if (end == line.size() || line[end] == '=') {
      values.push_back(exactSideValue(line.substr(start, end - start), p));
      start = end + 1;
    }
  }
  for (uint64_t value : values)
    if (value != values[0]) return "sides differ modulo " + std::to_string(p);
  return "";
}

}  // namespace eqfix_judge
