// answerWithSums, eqfix-b's table method for tests without "*": the residues every stretch can
// take as a sum of "+"-separated numbers, as 1000-bit sets, then the smallest common side value
// and, inside each side, "+" signs split off from the right, each term as short as the rest of
// the side allows (an operator is preferred to joining digits).
// Cost: about n³/6 shift-and-union operations on 1000-bit sets to fill the side sets, n² · 132
// bytes of tables, and the side cut of up to p · n² · (k + 1) steps. Exact for p up to 1000.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "side_tables.h"

using SumSet = std::bitset<1000>;

// sideSets[i][j]: the residues of all fillings of s[i..j]'s gaps with "+" or nothing, each the
// fillings of a shorter stretch s[i..m] followed by "+" and the number s[m+1..j].
inline std::vector<SumSet> sumSideSets(int32_t n, int32_t p,
                                       const std::vector<int32_t>& factorValue) {
  const SumSet mask = fullMask<1000>(p);
  std::vector<SumSet> sideSets(stretchCount(n));
  for (int32_t length = 0; length < n; ++length) {
    for (int32_t i = 0; i + length < n; ++i) {
      const int32_t j = i + length;
      SumSet& set = sideSets[stretch(i, j, n)];
      set.set(factorValue[stretch(i, j, n)]);
      for (int32_t m = i; m < j; ++m)
        set |= addedModulo(sideSets[stretch(i, m, n)], factorValue[stretch(m + 1, j, n)], p, mask);
    }
  }
  return sideSets;
}

// "+" signs inside the side s[first..last] of value v: walking left, a "+" goes after digit l
// whenever the rest s[first..l] can make up what the side still lacks.
inline void markSumTerms(int32_t first, int32_t last, int32_t v, int32_t n, int32_t p,
                         const std::vector<int32_t>& factorValue,
                         const std::vector<SumSet>& sideSets, OperatorMarks& marks) {
  int32_t owed = v, termEnd = last;
  for (int32_t l = last - 1; l >= first; --l) {
    const int32_t rest = (p + owed - factorValue[stretch(l + 1, termEnd, n)]) % p;
    if (!sideSets[stretch(first, l, n)][rest]) continue;
    marks.plus[l] = true;
    owed = rest;
    termEnd = l;
  }
}

// The line for test number `test`, without its newline.
inline std::string answerWithSums(size_t test, int32_t n, int32_t k, int32_t p,
                                  const std::string& s) {
  if (!tablesCanAnswer(test, n, k, p, s, 1000, sizeof(int32_t) + sizeof(SumSet))) return "Fail";
  const std::vector<int32_t> factorValue = factorValues<int32_t>(n, p, s);
  const std::vector<SumSet> sideSets = sumSideSets(n, p, factorValue);
  auto canBeSide = [&](int32_t a, int32_t e, int32_t v) { return sideSets[stretch(a, e, n)][v]; };
  SideCuts cuts;
  const std::optional<int32_t> v = smallestCommonValue(n, k, p, canBeSide, cuts);
  if (!v) return "Fail";
  const std::vector<int32_t> boundaries = sideBoundaries(cuts, n, k);
  OperatorMarks marks(n);
  markEquals(boundaries, marks);
  for (size_t side = 0; side + 1 < boundaries.size(); ++side)
    markSumTerms(boundaries[side], boundaries[side + 1] - 1, *v, n, p, factorValue, sideSets,
                 marks);
  return markedLine(s, n, marks);
}
