// An exhaustive search over every candidate equation, judged by eqfix/judge.h: whether any valid
// candidate exists, for the short digit strings of the tests. Only the tests need it, so it stays
// out of the checker the package ships.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "eqfix/judge.h"

namespace eqfix_judge {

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
