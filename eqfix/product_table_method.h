// answerWithProducts, eqfix-b's table method for tests with "*": the residues every stretch can
// take as a product of numbers (termSets, with where the last "*" of each residue stands and the
// value left of it), then as a sum of such products (sideSets), as 500-bit sets; then the
// smallest common side value, "+" signs split off from the right inside each side, and "*" signs
// read back inside each term from the right.
// Cost: about n³/6 · p multiplications for the term sets and n³/6 · p shift-and-union operations
// on 500-bit sets for the side sets (fewer once a set holds every residue); n² · (136 + 8p)
// bytes of tables; the side cut of up to p · n² · (k + 1) steps. Exact for p up to 500.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "side_tables.h"

using ProductSet = std::bitset<500>;

// termSets[i][j]: the residues of all fillings of s[i..j]'s gaps with "*" or nothing. For each
// residue r, lastTimes[i][j][r] is the digit after which the last "*" stands (−1: s[i..j] is one
// number) and leftProduct[i][j][r] the value of the product before it; the latest split point,
// and for it the largest left value, wins.
struct TermTables {
  std::vector<ProductSet> termSets;
  std::vector<int32_t> lastTimes, leftProduct;  // p entries per stretch
};

inline TermTables termTables(int32_t n, int32_t p, const std::vector<int64_t>& factorValue) {
  const size_t cells = stretchCount(n) * static_cast<size_t>(p);
  TermTables tables{std::vector<ProductSet>(stretchCount(n)), std::vector<int32_t>(cells, -1),
                    std::vector<int32_t>(cells, 0)};
  for (int32_t length = 0; length < n; ++length) {
    for (int32_t a = 0; a + length < n; ++a) {
      const int32_t e = a + length;
      const size_t here = stretch(a, e, n);
      ProductSet& set = tables.termSets[here];
      const int64_t whole = factorValue[here];
      set.set(whole);
      tables.lastTimes[here * p + whole] = -1;
      for (int32_t q = a + 1; q <= e; ++q) {
        const ProductSet& left = tables.termSets[stretch(a, q - 1, n)];
        const int64_t factor = factorValue[stretch(q, e, n)];
        for (int32_t x = 0; x < p; ++x) {
          if (!left[x]) continue;
          const int64_t r = x * factor % p;
          set.set(r);
          tables.lastTimes[here * p + r] = q - 1;
          tables.leftProduct[here * p + r] = x;
        }
      }
    }
  }
  return tables;
}

// sideSets[i][j]: the residues of all fillings of s[i..j]'s gaps with "+", "*" or nothing, each
// a side s[i..q−1] followed by "+" and a product over s[q..j].
inline std::vector<ProductSet> productSideSets(int32_t n, int32_t p,
                                               const std::vector<ProductSet>& termSets) {
  const ProductSet mask = fullMask<500>(p);
  std::vector<ProductSet> sideSets(stretchCount(n));
  for (int32_t length = 0; length < n; ++length) {
    for (int32_t a = 0; a + length < n; ++a) {
      const int32_t e = a + length;
      ProductSet& set = sideSets[stretch(a, e, n)];
      set = termSets[stretch(a, e, n)];
      // Once every residue is in the set, no further split can add one.
      for (int32_t q = a + 1; q <= e && set != mask; ++q) {
        const ProductSet& left = sideSets[stretch(a, q - 1, n)];
        const ProductSet& term = termSets[stretch(q, e, n)];
        for (int32_t x = 0; x < p; ++x)
          if (left[x]) set |= addedModulo(term, x, p, mask);
      }
    }
  }
  return sideSets;
}

// "*" signs inside the term s[first..last] of value r, read back from lastTimes.
inline void markFactors(int32_t first, int32_t last, int32_t r, int32_t n, int32_t p,
                        const TermTables& tables, OperatorMarks& marks) {
  while (true) {
    const size_t cell = stretch(first, last, n) * p + r;
    const int32_t times = tables.lastTimes[cell];
    if (times == -1) return;
    r = tables.leftProduct[cell];
    marks.times[times] = true;
    last = times;
  }
}

// "+" signs inside the side s[first..last] of value v, and the "*" signs of each of its terms:
// walking left, a "+" goes after digit l when some value of s[first..l] and some product of
// s[l+1..] make up what the side still lacks, the largest such value of s[first..l] chosen.
inline void markSideTerms(int32_t first, int32_t last, int32_t v, int32_t n, int32_t p,
                          const TermTables& tables, const std::vector<ProductSet>& sideSets,
                          OperatorMarks& marks) {
  int32_t owed = v, termEnd = last;
  for (int32_t l = last - 1; l >= first; --l) {
    const ProductSet& left = sideSets[stretch(first, l, n)];
    const ProductSet& term = tables.termSets[stretch(l + 1, termEnd, n)];
    for (int32_t x = p - 1; x >= 0; --x) {
      const int32_t termValue = (p + owed - x) % p;
      if (!left[x] || !term[termValue]) continue;
      markFactors(l + 1, termEnd, termValue, n, p, tables, marks);
      marks.plus[l] = true;
      owed = x;
      termEnd = l;
      break;
    }
  }
  markFactors(first, termEnd, owed, n, p, tables, marks);
}

// The line for test number `test`, without its newline.
inline std::string answerWithProducts(size_t test, int32_t n, int32_t k, int32_t p,
                                      const std::string& s) {
  const uint64_t bytesPerStretch =
      sizeof(int64_t) + 2 * sizeof(ProductSet) + 2 * sizeof(int32_t) * static_cast<uint64_t>(p);
  if (!tablesCanAnswer(test, n, k, p, s, 500, bytesPerStretch)) return "Fail";
  const std::vector<int64_t> factorValue = factorValues<int64_t>(n, p, s);
  const TermTables tables = termTables(n, p, factorValue);
  const std::vector<ProductSet> sideSets = productSideSets(n, p, tables.termSets);
  auto canBeSide = [&](int32_t a, int32_t e, int32_t v) { return sideSets[stretch(a, e, n)][v]; };
  SideCuts cuts;
  const std::optional<int32_t> v = smallestCommonValue(n, k, p, canBeSide, cuts);
  if (!v) return "Fail";
  const std::vector<int32_t> boundaries = sideBoundaries(cuts, n, k);
  OperatorMarks marks(n);
  markEquals(boundaries, marks);
  for (size_t side = 0; side + 1 < boundaries.size(); ++side)
    markSideTerms(boundaries[side], boundaries[side + 1] - 1, *v, n, p, tables, sideSets, marks);
  return markedLine(s, n, marks);
}
