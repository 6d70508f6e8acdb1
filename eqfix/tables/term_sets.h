// The term sets of the table solvers with products (eqfix-d, eqfix-e, and eqfix-b's method for
// tests with "*"): for every stretch of digits, the residues it can take as a term (a product of
// factors), and for each such residue where the last "*" of the way the rebuild follows stands
// (`lastTimes`) and the product left of it (`leftProduct`); rebuild_terms.h reads the "*" signs
// back from those two tables.
//
//   fillTermSets(test, factorValue, termSets)   fills termSets and gives TimesTables
// Cost: n³ · p / 6 steps with products (t = 2), n² · p without; 8 · n² · p bytes for
// `lastTimes` and `leftProduct`. Residues are below p <= 2^30, so a product of two fits 64 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "factor_residues.h"
#include "solver_test.h"
#include "stretch_sets.h"

namespace eqfix {

// Where the last "*" of a term value's way stands (−1: one factor), and the product left of it.
struct TimesTables {
  ResidueTable lastTimes, leftProduct;
};

// By increasing length: the stretch as one factor, then (t = 2 only) each split before its last
// factor s[m..r], multiplied into every term value of s[l..m-1]. Later writes replace earlier
// ones, so a value keeps its split furthest right and, there, its largest left product.
template <class Sets>
TimesTables fillTermSets(const SolverTest& test, const FactorResidues<int64_t>& factorValue,
                         Sets& termSets) {
  const int32_t n = test.n, p = test.p;
  TimesTables times{ResidueTable(n, p), ResidueTable(n, p)};
  for (int32_t length = 1; length <= n; ++length) {
    for (int32_t l = 0; l + length <= n; ++l) {
      const int32_t r = l + length - 1;
      const auto& row = factorValue[static_cast<size_t>(l)];
      const int32_t whole = static_cast<int32_t>(row[static_cast<size_t>(r)]);
      termSets.add(l, r, whole);
      times.lastTimes(l, r, whole) = -1;
      if (test.t != 2) continue;
      for (int32_t m = l + 1; m <= r; ++m) {
        const int64_t last = factorValue[static_cast<size_t>(m)][static_cast<size_t>(r)];
        for (int32_t u = 0; u < p; ++u) {
          if (!termSets.has(l, m - 1, u)) continue;
          const int32_t w = static_cast<int32_t>(u * last % p);
          termSets.add(l, r, w);
          times.lastTimes(l, r, w) = m - 1;
          times.leftProduct(l, r, w) = u;
        }
      }
    }
  }
  return times;
}

}  // namespace eqfix
