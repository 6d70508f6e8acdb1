// The common-value search of every table solver (eqfix-d, eqfix-e, eqfix-f, eqfix-g, and
// eqfix-b's table methods): the smallest value v from 0 upwards for which the digits cut into
// k + 1 sides that can each take v, each side starting as far right as it can. A solver brings
// its filled side sets (anything with has(first, last, value)); nothing here knows about "+"
// or "*".
//
//   findCommonValue(test, sideSets)     {commonValue, cuts}, or nothing ("Fail")
//   splitIntoSides, sideBoundaries      its two steps for one value: fill cutReach and cutFrom,
//                                       then read the cut points back
// Cost per value: the loops run a, then j where cutReach(a, j − 1), then b, so a value that cuts
// few prefixes costs little; at most n² · (k + 1) look-ups, p · n² · (k + 1) over all values,
// all p values on "Fail". Memory: (n + 1) · (k + 2) cut cells of kCutCellBytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver_test.h"

namespace eqfix {

struct SideSplit {
  int32_t commonValue;
  std::vector<int32_t> cuts;  // 0 = b0 < b1 < ... < bK = n; side j is s[b(j-1) .. b(j) - 1]
};

// For one target value: cutReach(b, j) says whether s[0..b-1] can be cut into j sides of that
// value, cutFrom(b, j) where the last of them starts, the largest start winning.
struct CutTables {
  size_t width;  // sides + 1 columns per prefix length
  std::vector<char> cutReach;
  std::vector<int32_t> cutFrom;
  CutTables(int32_t n, int32_t sides)
      : width(static_cast<size_t>(sides) + 1),
        cutReach((static_cast<size_t>(n) + 1) * width),
        cutFrom(cutReach.size()) {}
  size_t cell(int32_t b, int32_t j) const {
    return static_cast<size_t>(b) * width + static_cast<size_t>(j);
  }
};

// Bytes of one cut-table cell: a cutFrom entry and a cutReach flag.
constexpr uint64_t kCutCellBytes = sizeof(int32_t) + 1;

// Fills the cut tables for `value`; true when all n digits cut into k + 1 sides of it.
template <class SideSets>
bool splitIntoSides(int32_t n, int32_t k, int32_t value, const SideSets& sideSets,
                    CutTables& cuts) {
  const int32_t sides = k + 1;
  std::fill(cuts.cutReach.begin(), cuts.cutReach.end(), 0);
  std::fill(cuts.cutFrom.begin(), cuts.cutFrom.end(), 0);
  cuts.cutReach[cuts.cell(0, 0)] = 1;
  cuts.cutFrom[cuts.cell(0, 0)] = -1;
  // a increases, so a later write to (b, j) is a larger start: the largest start wins. Only
  // side counts that a prefix of length a reaches are extended, so a value that cuts few
  // prefixes costs little.
  for (int32_t a = 0; a < n; ++a) {
    for (int32_t j = 1; j <= sides; ++j) {
      if (!cuts.cutReach[cuts.cell(a, j - 1)]) continue;
      for (int32_t b = a + 1; b <= n; ++b) {
        if (!sideSets.has(a, b - 1, value)) continue;
        cuts.cutReach[cuts.cell(b, j)] = 1;
        cuts.cutFrom[cuts.cell(b, j)] = a;
      }
    }
  }
  return cuts.cutReach[cuts.cell(n, sides)];
}

// The cut points 0 = b0 < b1 < ... < b(k+1) = n, read back from cutFrom.
inline std::vector<int32_t> sideBoundaries(const CutTables& cuts, int32_t n, int32_t k) {
  const int32_t sides = k + 1;
  std::vector<int32_t> boundaries(static_cast<size_t>(sides) + 1);
  boundaries[static_cast<size_t>(sides)] = n;
  for (int32_t j = sides; j >= 1; --j)
    boundaries[static_cast<size_t>(j - 1)] =
        cuts.cutFrom[cuts.cell(boundaries[static_cast<size_t>(j)], j)];
  return boundaries;
}

// The smallest common value from 0 upwards for which the digits split into k + 1 sides, and
// that split. Needs 0 <= k < n (every caller answers "Fail" before otherwise).
template <class SideSets>
std::optional<SideSplit> findCommonValue(const SolverTest& test, const SideSets& sideSets) {
  const int32_t n = test.n, k = test.k;
  CutTables cuts(n, k + 1);
  for (int32_t value = 0; value < test.p; ++value) {
    if (splitIntoSides(n, k, value, sideSets, cuts))
      return SideSplit{value, sideBoundaries(cuts, n, k)};
  }
  return std::nullopt;
}

}  // namespace eqfix
