// eqfix-e's whole method, which eqfix-b's table method for tests with "*" also uses, so the two
// print the same line: the equation with "=", "+" and, when t = 2, "*" from 500-bit residue sets.
// eqfixELine makes one call per stage, in this order:
//   factor residues      factorValues<int64_t>                       factor_residues.h
//   term sets            fillTermSets, on 500-bit sets                 term_sets.h
//   side sets            fillSideSetsByShiftingTerms: a side set grows by adding a whole term
//                        set, shifted, per left side value (below; shifts in bit_sets.h)
//   common value         findCommonValue                               common_value.h
//   rebuild: "=", "+"    markEqualsAndPluses, each side's "+" signs found from right to left,
//                        the part left of a gap taking the largest value that works
//                        (lastProductPlus, below)                      rebuild_sides.h
//   rebuild: "*"         markTimes, read back inside each term         rebuild_terms.h
//   output line          equationLine                                  equation_line.h
// Cost: n³ · p / 6 multiplications for the term sets and at most n³ · p / 6 shift pairs on
// 500-bit sets for the side sets (fewer once a set holds every residue); up to p · n² · (k + 1)
// steps for the common-value search; p steps per gap in the rebuild; memory about
// n² · (8p + 136) bytes. Exact for p up to 500.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "bit_sets.h"
#include "common_value.h"
#include "equation_line.h"
#include "factor_residues.h"
#include "rebuild_sides.h"
#include "rebuild_terms.h"
#include "solver_test.h"
#include "stretch_sets.h"
#include "term_sets.h"

namespace eqfix {

// eqfix-e's residue sets, a 500-bit set per stretch: its term sets and its side sets alike.
constexpr int32_t kEqfixESetBits = 500;
using EqfixESets = FixedStretchSets<kEqfixESetBits>;

// Bytes per stretch of the tables: the term and side sets, lastTimes and leftProduct, and the
// factor residue.
inline uint64_t eqfixETableBytesPerStretch(int32_t p) {
  return 2 * sizeof(std::bitset<kEqfixESetBits>) + 2 * residueTableBytes(p) + sizeof(int64_t);
}

// Side sets, by increasing length: the stretch as one term, then for each split before its last
// term s[m..r], that whole term set added to each side value u of s[l..m-1], modulo p. Once a
// set holds every residue, no further split can add one.
inline void fillSideSetsByShiftingTerms(const SolverTest& test, const EqfixESets& termSets,
                                        EqfixESets& sideSets) {
  const int32_t n = test.n, p = test.p;
  const std::bitset<kEqfixESetBits> mask = fullMask<kEqfixESetBits>(p);
  for (int32_t length = 1; length <= n; ++length) {
    for (int32_t l = 0; l + length <= n; ++l) {
      const int32_t r = l + length - 1;
      std::bitset<kEqfixESetBits>& set = sideSets.at(l, r);
      set |= termSets.at(l, r);
      for (int32_t m = l + 1; m <= r && set != mask; ++m)
        for (int32_t u = 0; u < p; ++u)
          if (sideSets.has(l, m - 1, u)) orAddedModulo(set, termSets.at(m, r), u, p, mask);
    }
  }
}

// The last "+" of s[a..r] as a side of value v: the gaps from right to left, the first where the
// part left of the gap can take some value u with the rest a term of the part right of it, the
// largest such u winning.
inline std::optional<LastPlus> lastProductPlus(const EqfixESets& termSets,
                                               const EqfixESets& sideSets, int32_t p, int32_t a,
                                               int32_t r, int32_t v) {
  for (int32_t i = r - 1; i >= a; --i)
    for (int32_t u = p - 1; u >= 0; --u)
      if (sideSets.has(a, i, u) && termSets.has(i + 1, r, (v + p - u) % p)) return LastPlus{i, u};
  return std::nullopt;
}

// The line for a test with 0 <= k < n, 1 <= p <= 500 and n digits at the start of s, whose
// tables were checked to fit in memory.
inline std::string eqfixELine(const SolverTest& test) {
  const FactorResidues<int64_t> factorValue = factorValues<int64_t>(test);
  EqfixESets termSets(test.n), sideSets(test.n);
  const TimesTables times = fillTermSets(test, factorValue, termSets);
  fillSideSetsByShiftingTerms(test, termSets, sideSets);
  const std::optional<SideSplit> split = findCommonValue(test, sideSets);
  if (!split) return "Fail";
  MarkedSides marked = markEqualsAndPluses(test, *split, [&](int32_t a, int32_t r, int32_t v) {
    return lastProductPlus(termSets, sideSets, test.p, a, r, v);
  });
  markTimes(times, marked.termList, marked.marks);
  return equationLine(test, marked.marks);
}

}  // namespace eqfix
