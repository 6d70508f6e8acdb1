// The rebuild's "=" and "+" signs, for every table solver: from the common value and its cut
// points, "=" after every side but the last, and the "+" signs of each side from its right end
// (the solver says where the last "+" of a part of a side stands). The printed terms it gives
// are where the rebuild of "*" (rebuild_terms.h) starts.
//
//   markEqualsAndPluses(test, split, lastPlusOf)   the "=" and "+" signs and the printed terms
//   equalsMarks(split, n), markPluses(split, p, marks, lastPlusOf)   its two steps
// Cost: one lastPlusOf per printed "+" and per side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common_value.h"
#include "solver_test.h"

namespace eqfix {

// Operator marks: for each digit, the character written after it, or '\0' for none.
using OperatorMarks = std::vector<char>;

// One term of the printed equation: the digits start..end, and the value they take as a term.
struct Term {
  int32_t start, end, value;
};

// The last "+" of a part of a side: the digit it follows, and the value of the part left of it.
struct LastPlus {
  int32_t after, leftValue;
};

// "+" signs: in each side, from its right end, lastPlusOf(a, r, v) gives the last "+" of the
// part s[a..r] of value v (nothing: that part is one term); the part left of it becomes the
// value still to be reached. Gives the printed terms, each with its value.
template <class LastPlusOf>
std::vector<Term> markPluses(const SideSplit& split, int32_t p, OperatorMarks& marks,
                             LastPlusOf lastPlusOf) {
  std::vector<Term> termList;
  for (size_t j = 1; j < split.cuts.size(); ++j) {
    const int32_t a = split.cuts[j - 1];
    int32_t r = split.cuts[j] - 1, v = split.commonValue;
    while (const std::optional<LastPlus> plus = lastPlusOf(a, r, v)) {
      const int64_t termValue = (int64_t{v} - plus->leftValue + p) % p;
      termList.push_back({plus->after + 1, r, static_cast<int32_t>(termValue)});
      marks[static_cast<size_t>(plus->after)] = '+';
      v = plus->leftValue;
      r = plus->after;
    }
    termList.push_back({a, r, v});
  }
  return termList;
}

// "=" signs: after the last digit of every side but the last.
inline OperatorMarks equalsMarks(const SideSplit& split, int32_t n) {
  OperatorMarks marks(static_cast<size_t>(n), '\0');
  for (size_t j = 1; j + 1 < split.cuts.size(); ++j)
    marks[static_cast<size_t>(split.cuts[j] - 1)] = '=';
  return marks;
}

// The "=" and "+" signs of a test, and the printed terms (for the "*" signs, where there are any).
struct MarkedSides {
  OperatorMarks marks;
  std::vector<Term> termList;
};

template <class LastPlusOf>
MarkedSides markEqualsAndPluses(const SolverTest& test, const SideSplit& split,
                                LastPlusOf lastPlusOf) {
  MarkedSides marked{equalsMarks(split, test.n), {}};
  marked.termList = markPluses(split, test.p, marked.marks, lastPlusOf);
  return marked;
}

}  // namespace eqfix
