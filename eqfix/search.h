// The exhaustive equation search shared by eqfix-a and eqfix-b's brute-force branch: every
// placement of operators between the digits, visited in a fixed depth-first order (per gap:
// nothing, then the operator string's characters in its order, the first gap the slowest to
// change), each candidate judged from scratch once complete; the first valid one is the answer.
// Cost: (1 + operators)^(n − 1) candidates, each split into sides, terms and factors and valued
// in O(n); no pruning, no memory of earlier results. Memory O(n).
// Residues are signed 64-bit and wrap around: for a modulus whose (p − 1)² leaves the signed
// 64-bit range, products of residues wrap and remainders keep the dividend's sign, so the judge
// may then accept an invalid candidate or miss a valid one. Remainders truncate toward zero, so
// a negative modulus gives residues of the dividend's sign too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fail.h"
#include "wrap.h"

namespace eqfix {

// Sums and products wrap around at 64 bits (wrap.h). No remainder below can overflow: only a
// divisor of −1 could, and with p = −1 every residue is 0, so no dividend ever reaches the most
// negative value.

// The operator string a test searches with: t = 1 and t = 2 set it (`withTimes` is the order for
// t = 2); any other t keeps the string of the previous test, empty before any.
inline void chooseOperators(std::string& operators, int32_t t, const char* withTimes) {
  if (t == 1) operators = "=+";
  if (t == 2) operators = withTimes;
}

// Hands each piece of `text` between `separator`s to `visit`, in order, empty pieces left out.
// The pieces are views into `text`: judging a candidate allocates nothing.
template <class Visit>
void splitBy(std::string_view text, char separator, Visit visit) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) visit(text.substr(start, end - start));
    start = end + 1;
  }
}

// A product of factors, each valued by Horner's rule; characters are valued as their code minus
// the code of '0', whatever they are.
inline int64_t termValue(std::string_view term, int64_t p) {
  int64_t result = 1;
  splitBy(term, '*', [&](std::string_view factor) {
    int64_t value = 0;
    for (char c : factor) value = common::wrapAdd(common::wrapMul(value, 10), c - '0') % p;
    result = common::wrapMul(result, value) % p;
  });
  return result;
}

inline int64_t sideValue(std::string_view side, int64_t p) {
  int64_t result = 0;
  splitBy(side, '+',
          [&](std::string_view term) { result = common::wrapAdd(result, termValue(term, p)) % p; });
  return result;
}

// The number of sides of a candidate: its pieces between "=" signs.
inline int64_t sideCount(std::string_view candidate) {
  int64_t sides = 0;
  splitBy(candidate, '=', [&](std::string_view) { ++sides; });
  return sides;
}

// Exactly k + 1 sides, all of one value. No side is valued when the count is wrong; valuing
// has no effect, so the comparison may stop at the first side that differs from the first.
inline bool isValidEquation(std::string_view candidate, int32_t k, int64_t p) {
  if (sideCount(candidate) != int64_t{k} + 1) return false;
  if (k <= 0) return true;
  std::optional<int64_t> firstValue;
  bool equal = true;
  splitBy(candidate, '=', [&](std::string_view side) {
    if (!equal) return;
    const int64_t value = sideValue(side, p);
    if (!firstValue) firstValue = value;
    equal = value == *firstValue;
  });
  return equal;
}

// The first candidate in search order that `accepts` takes, or "" when there is none. The order
// is that of a recursion over the digits (first no operator, then each operator in turn, before
// the next digit), walked here with an explicit choice per gap so that a long digit string cannot
// exhaust the call stack: the next candidate changes the last gap that still has a further choice
// and empties every gap after it.
template <class Accepts>
std::string searchPlacements(const std::string& s, const std::string& operators, Accepts accepts) {
  const size_t gaps = s.empty() ? 0 : s.size() - 1;
  std::vector<size_t> choice(gaps, 0);  // 0: nothing; c: operators[c − 1]
  std::string current = s;
  while (true) {
    if (accepts(current)) return current;
    size_t gap = gaps;
    while (gap > 0 && choice[gap - 1] == operators.size()) --gap;
    if (gap == 0) return "";
    --gap;
    // Every gap after this one holds its last operator (one character), so the text from this
    // gap on is: its own operator if any, then 2 characters per later gap and the final digit.
    size_t tail = (choice[gap] == 0 ? 0 : 1) + 2 * (gaps - 1 - gap) + 1;
    current.resize(current.size() - tail);
    ++choice[gap];
    current += operators[choice[gap] - 1];
    current.append(s, gap + 1, std::string::npos);
    for (size_t later = gap + 1; later < gaps; ++later) choice[later] = 0;
  }
}

// The line of a test, or the stop when valuing a side would divide by zero. With p = 0 every
// candidate of k + 1 sides gets its sides valued, so the run stops exactly when one exists;
// otherwise (k < 0, k at least the length of s, or no "=" to make more sides) nothing is valued
// and the search ends in "Fail".
inline std::string restoreEquation(size_t test, const std::string& s, int32_t k, int64_t p,
                                   const std::string& operators) {
  if (p == 0) {
    const std::string valued = searchPlacements(s, operators, [k](std::string_view candidate) {
      return sideCount(candidate) == int64_t{k} + 1;
    });
    if (!valued.empty())
      common::stop("test " + std::to_string(test) + ": the modulus must be at least 1");
    return "Fail";
  }
  const std::string found = searchPlacements(s, operators, [k, p](std::string_view candidate) {
    return isValidEquation(candidate, k, p);
  });
  return found.empty() ? "Fail" : found;
}

}  // namespace eqfix
