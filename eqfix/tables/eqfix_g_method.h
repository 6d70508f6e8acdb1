// eqfix-g's whole method, which eqfix-b's table method for tests without "*" also uses, so the
// two print the same line: the equation with "=" and "+" only from 1000-bit residue sets.
// eqfixGLine makes one call per stage, in this order:
//   factor residues      factorValues<int32_t>                       factor_residues.h
//   side sets            fillSideSetsByShiftingSides: each stretch's side values a 1000-bit
//                        set, filled by adding the last factor's value to a whole side set with
//                        two shifts (below; shifts in bit_sets.h)
//   common value         findCommonValue                               common_value.h
//   rebuild: "=", "+"    markEqualsAndPluses, "+" signs found from right to left by testing
//                        whether the part left of a gap can take what remains (lastSumPlus,
//                        below), each term as short as the rest of the side allows; no table of
//                        "+" positions                                 rebuild_sides.h
//   output line          equationLine                                  equation_line.h
// Cost: n³/6 shift pairs on 1000-bit sets whatever p is, up to p · n² · (k + 1) steps for the
// common-value search; about 132 · n² bytes of tables. Exact for p up to 1000. 32-bit residues.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "bit_sets.h"
#include "common_value.h"
#include "equation_line.h"
#include "factor_residues.h"
#include "rebuild_sides.h"
#include "solver_test.h"
#include "stretch_sets.h"

namespace eqfix {

// eqfix-g's residue sets, a 1000-bit set per stretch: the values s[l..r] takes as a side.
constexpr int32_t kEqfixGSetBits = 1000;
using EqfixGSets = FixedStretchSets<kEqfixGSetBits>;

// Bytes per stretch of the tables: a side set and its factor residue.
constexpr uint64_t kEqfixGTableBytesPerStretch =
    sizeof(std::bitset<kEqfixGSetBits>) + sizeof(int32_t);

// Side sets, by increasing length: the stretch as one factor, then for each split before the
// last factor s[m..r], the side values of s[l..m-1] plus that factor's value, modulo p.
inline EqfixGSets fillSideSetsByShiftingSides(const SolverTest& test,
                                              const FactorResidues<int32_t>& factorValue) {
  const int32_t n = test.n, p = test.p;
  const std::bitset<kEqfixGSetBits> mask = fullMask<kEqfixGSetBits>(p);
  EqfixGSets sides(n);
  for (int32_t length = 1; length <= n; ++length) {
    for (int32_t l = 0; l + length <= n; ++l) {
      const int32_t r = l + length - 1;
      const size_t column = static_cast<size_t>(r);
      sides.add(l, r, factorValue[static_cast<size_t>(l)][column]);
      for (int32_t m = l + 1; m <= r; ++m)
        orAddedModulo(sides.at(l, r), sides.at(l, m - 1),
                      factorValue[static_cast<size_t>(m)][column], p, mask);
    }
  }
  return sides;
}

// The last "+" of s[a..r] as a side of value v: the gaps from right to left, the first where the
// part left of the gap can take the value that remains after the factor right of it.
inline std::optional<LastPlus> lastSumPlus(const EqfixGSets& sides,
                                           const FactorResidues<int32_t>& factorValue, int32_t p,
                                           int32_t a, int32_t r, int32_t v) {
  for (int32_t i = r - 1; i >= a; --i) {
    const int32_t u = (v - factorValue[static_cast<size_t>(i + 1)][static_cast<size_t>(r)] + p) % p;
    if (sides.has(a, i, u)) return LastPlus{i, u};
  }
  return std::nullopt;
}

// The line for a test with 0 <= k < n, 1 <= p <= 1000 and n digits at the start of s, whose
// tables were checked to fit in memory.
inline std::string eqfixGLine(const SolverTest& test) {
  const FactorResidues<int32_t> factorValue = factorValues<int32_t>(test);
  const EqfixGSets sides = fillSideSetsByShiftingSides(test, factorValue);
  const std::optional<SideSplit> split = findCommonValue(test, sides);
  if (!split) return "Fail";
  const MarkedSides marked =
      markEqualsAndPluses(test, *split, [&](int32_t a, int32_t r, int32_t v) {
        return lastSumPlus(sides, factorValue, test.p, a, r, v);
      });
  return equationLine(test, marked.marks);
}

}  // namespace eqfix
