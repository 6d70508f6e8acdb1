// The judge of equation answers, independent of every solver, with exact arithmetic for any
// modulus up to 2^64 − 1: the digits in order with at most one operator of the allowed set in
// each gap, exactly k "=", and all sides equal modulo p ("*" before "+" before "="). Also an
// exhaustive search for whether any valid candidate exists, for small digit strings.
#pragma once

#include <algorithm>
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

// Every candidate for `digits`, in the order of an exhaustive search: per gap nothing, then each
// character of `operators` in its order, the first gap the slowest to change. visit(line) says
// whether to go on. 4^(n−1) candidates with three operators, so only for short digit strings.
template <class Visit>
void forEachCandidate(const std::string& digits, const std::string& operators, Visit visit) {
  if (digits.empty()) return;
  const std::string choices = " " + operators;  // ' ' stands for an empty gap
  std::vector<size_t> gap(digits.size() - 1, 0);
  while (true) {
    std::string line(1, digits[0]);
    for (size_t i = 0; i < gap.size(); ++i) {
      if (choices[gap[i]] != ' ') line += choices[gap[i]];
      line += digits[i + 1];
    }
    if (!visit(line)) return;
    size_t i = gap.size();
    while (i > 0 && gap[i - 1] + 1 == choices.size()) gap[--i] = 0;
    if (i == 0) return;
    ++gap[i - 1];
  }
}

// Whether any candidate with exactly k "=" is valid (lines with another count are not judged).
inline bool candidateExists(const std::string& digits, int64_t k, uint64_t p,
                            const std::string& operators) {
  if (digits.empty() || k < 0 || k > static_cast<int64_t>(digits.size()) - 1) return false;
  bool exists = false;
  forEachCandidate(digits, operators, [&](const std::string& line) {
    exists = std::count(line.begin(), line.end(), '=') == k &&
             judgeEquation(digits, k, p, operators, line).empty();
    return !exists;
  });
  return exists;
}

}  // namespace eqfix_judge
