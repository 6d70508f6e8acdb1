// eqfix-e: the line of eqfix-d for every modulus up to 500: equations with "=", "+" and, when
// t = 2, "*" (any other t: "=" and "+" only), "Fail" exactly when no such candidate is valid.
// Method: the term sets and "*" tables of eqfix-d, but every residue set a 500-bit set; a side
// set grows by adding a whole term set, shifted, per left side value, and no table of "+"
// positions is kept: each side's "+" signs are found from right to left by a scan over the
// values the part left of a gap can take.
// Cost: n³ · p / 6 shift pairs on 500-bit sets at most, and p steps per gap in the rebuild;
// memory about n² · (8p + 136) bytes. Limited to p <= 500 (stops with an error above).
#include <cstdint>
#include <string>
#include <vector>

#include "residue_stages.h"
#include "term_level.h"

namespace {

constexpr int32_t kSetBits = 500;
using ResidueSets = FixedStretchSets<kSetBits>;

// The term and side sets, lastTimes and leftProduct, and factorValue.
uint64_t bytesPerStretch(int32_t p) {
  return 2 * sizeof(std::bitset<kSetBits>) + 2 * residueTableBytes(p) + sizeof(int64_t);
}

// Stage 2b, by increasing length: the stretch as one term, then for each split before its last
// term s[m..r], that whole term set added to each side value u of s[l..m-1], modulo p.
void fillSideSets(const EqfixTest& test, const ResidueSets& termSets, ResidueSets& sideSets) {
  const int32_t n = test.n, p = test.p;
  const std::bitset<kSetBits> mask = fullMask<kSetBits>(p);
  for (int32_t length = 1; length <= n; ++length) {
    for (int32_t l = 0; l + length <= n; ++l) {
      const int32_t r = l + length - 1;
      sideSets.at(l, r) |= termSets.at(l, r);
      for (int32_t m = l + 1; m <= r; ++m)
        for (int32_t u = 0; u < p; ++u)
          if (sideSets.has(l, m - 1, u)) orAddedModulo(sideSets.at(l, r), termSets.at(m, r), u, p, mask);
    }
  }
}

// Stage 4, "+" signs and the printed terms: in each side, the gaps from right to left; a "+"
// goes where the part left of the gap can take some value u with the rest a term of the part
// right of it up to the previous "+", the largest such u winning.
std::vector<Term> markPluses(const ResidueSets& termSets, const ResidueSets& sideSets, int32_t p,
                             const SideSplit& split, OperatorMarks& marks) {
  std::vector<Term> termList;
  for (size_t j = 1; j < split.cuts.size(); ++j) {
    const int32_t a = split.cuts[j - 1], b = split.cuts[j];
    int32_t r = b - 1, v = split.commonValue;
    for (int32_t i = b - 2; i >= a; --i) {
      int32_t left = -1;
      for (int32_t u = 0; u < p; ++u)
        if (sideSets.has(a, i, u) && termSets.has(i + 1, r, (v + p - u) % p)) left = u;
      if (left == -1) continue;
      termList.push_back({i + 1, r, (p - left + v) % p});
      marks[i] = '+';
      v = left;
      r = i;
    }
    termList.push_back({a, r, v});
  }
  return termList;
}

std::string restoreEquation(const EqfixTest& test) {
  requireStretchTables(test, bytesPerStretch(test.p));
  const std::vector<std::vector<int64_t>> factorValue = factorValues<int64_t>(test);
  ResidueSets termSets(test.n), sideSets(test.n);
  const TimesTables times = termTables(test, factorValue, termSets);
  fillSideSets(test, termSets, sideSets);
  const std::optional<SideSplit> split =
      findCommonValue(test.n, test.k, test.p, [&sideSets](int32_t first, int32_t last, int32_t v) {
        return sideSets.has(first, last, v);
      });
  if (!split) return "Fail";
  OperatorMarks marks = equalsMarks(*split, test.n);
  markTimes(times, markPluses(termSets, sideSets, test.p, *split, marks), marks);
  return equationLine(test, marks);
}

}  // namespace

int main() { return answerEachTest(kSetBits, restoreEquation); }
