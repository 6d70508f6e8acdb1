// eqfix-g's whole method, which eqfix-b's table method for tests without "*" also uses, so the
// two print the same line: the equation with "=" and "+" only from 1000-bit residue sets.
//   factor residues  factorValues<int32_t>                    factor_residues.h
//   side sets        fillSumSideSets: each stretch's side values a 1000-bit set, filled by
//                    adding the last factor's value to a whole set with two shifts
//   common value     findCommonValue, through markSides         common_value.h
//   rebuild          "+" signs found from right to left by testing whether the part left of a
//                    gap can take what remains (lastSumPlus), each term as short as the rest of
//                    the side allows; no table of "+" positions
// Cost: n³/6 shift pairs on 1000-bit sets whatever p is, up to p · n² · (k + 1) steps for the
// common-value search; about 132 · n² bytes of tables. Exact for p up to 1000. 32-bit residues.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bit_sets.h"
#include "factor_residues.h"
#include "rebuild.h"
#include "stretch_sets.h"
#include "test_loop.h"

namespace eqfix {

constexpr int32_t kSumSetBits = 1000;
using SumSets = FixedStretchSets<kSumSetBits>;  // values s[l..r] takes as a side

// Bytes per stretch of the tables: a side set and its factor residue.
constexpr uint64_t kSumTableBytesPerStretch = sizeof(std::bitset<kSumSetBits>) + sizeof(int32_t);

using FactorValues32 = std::vector<std::vector<int32_t>>;

// Side sets, by increasing length: the stretch as one factor, then for each split before the
// last factor s[m..r], the side values of s[l..m-1] plus that factor's value, modulo p.
inline SumSets fillSumSideSets(const FactorValues32& factorValue, int32_t n, int32_t p) {
  const std::bitset<kSumSetBits> mask = fullMask<kSumSetBits>(p);
  SumSets sides(n);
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
inline std::optional<LastPlus> lastSumPlus(const SumSets& sides,
                                           const FactorValues32& factorValue, int32_t p,
                                           int32_t a, int32_t r, int32_t v) {
  for (int32_t i = r - 1; i >= a; --i) {
    const int32_t u =
        (v - factorValue[static_cast<size_t>(i + 1)][static_cast<size_t>(r)] + p) % p;
    if (sides.has(a, i, u)) return LastPlus{i, u};
  }
  return std::nullopt;
}

// The line for a test with 0 <= k < n, 1 <= p <= 1000 and n digits at the start of s, whose
// tables were checked to fit in memory.
inline std::string eqfixGLine(const EqfixTest& test) {
  const FactorValues32 factorValue = factorValues<int32_t>(test);
  const SumSets sides = fillSumSideSets(factorValue, test.n, test.p);
  const std::optional<MarkedSides> marked =
      markSides(test, sides, [&](int32_t a, int32_t r, int32_t v) {
        return lastSumPlus(sides, factorValue, test.p, a, r, v);
      });
  if (!marked) return "Fail";
  return equationLine(test, marked->marks);
}

}  // namespace eqfix
