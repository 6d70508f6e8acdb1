// The rebuild of every table solver: from the common value and its cut points back to the
// printed line. "=" after every side but the last, the "+" signs of each side from its right
// end (the solver says where the last "+" of a part of a side stands), and the line itself; the
// "*" signs, where there are any, come from term_sets.h.
//
//   markSides(test, sideSets, lastPlusOf)   the common-value search, then the "=" and "+" signs
//                                   and the printed terms; nothing on "Fail"
//   equalsMarks(split, n), markPluses(split, p, marks, lastPlusOf)   its two sign steps
//   equationLine(test, marks)       the digits with each mark written after its digit
// Cost: one lastPlusOf per printed "+" and per side, n steps for the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common_value.h"
#include "test_loop.h"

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

// The common value on filled side sets (anything with has(first, last, v)), then the "=" and
// "+" signs; nothing when no common value exists ("Fail").
template <class SideSets, class LastPlusOf>
std::optional<MarkedSides> markSides(const EqfixTest& test, const SideSets& sideSets,
                                     LastPlusOf lastPlusOf) {
  const std::optional<SideSplit> split =
      findCommonValue(test.n, test.k, test.p, [&sideSets](int32_t first, int32_t last, int32_t v) {
        return sideSets.has(first, last, v);
      });
  if (!split) return std::nullopt;
  MarkedSides marked{equalsMarks(*split, test.n), {}};
  marked.termList = markPluses(*split, test.p, marked.marks, lastPlusOf);
  return marked;
}

// The line: each digit followed by its mark, if any.
inline std::string equationLine(const EqfixTest& test, const OperatorMarks& marks) {
  std::string line;
  line.reserve(2 * static_cast<size_t>(test.n));
  for (size_t i = 0; i < static_cast<size_t>(test.n); ++i) {
    line += test.s[i];
    if (marks[i] != '\0') line += marks[i];
  }
  return line;
}

}  // namespace eqfix
