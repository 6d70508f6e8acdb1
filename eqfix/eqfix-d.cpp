// eqfix-d: residue tables with products: complete, slow in n^3 p^2
//
// Answers: T, then per test n k p t s; prints per test the equation with "=", "+" and, when
//   t = 2, "*" (any other t: "=" and "+" only, and then the line of eqfix-f), or "Fail" exactly
//   when no such candidate is valid.
// Method: factor residues, term sets with `lastTimes`/`leftProduct`, side sets of p bits with
//   `lastPlus`/`leftSum` built by visiting every residue of a last term for each side value of
//   the part left of it, the common-value search, and all signs read back from the tables
//   without a search.
// Cost: n³ · p² / 6 steps for the side sets at most, fewer where the left parts or the last
//   terms take few values (the slow variant: for short strings and small moduli); memory about
//   n² · (16p + p/4 + 8) bytes.
// Right on: every test with p up to 2^30, where a sum of two residues still fits 32 bits.
// Wrong or stops on: k outside 0 … n − 1 or a test the input ends before or inside prints
//   "Fail". Stops on p below 1 or above 2^30, fewer than n characters in s, a non-digit among
//   them, tables that do not fit in memory, and a failed allocation ("out of memory").
#include <cstdint>
#include <optional>
#include <string>

#include "tables/bit_sets.h"
#include "tables/common_value.h"
#include "tables/equation_line.h"
#include "tables/factor_residues.h"
#include "tables/rebuild_sides.h"
#include "tables/rebuild_terms.h"
#include "tables/solver_test.h"
#include "tables/stretch_sets.h"
#include "tables/table_memory.h"
#include "tables/table_test_loop.h"
#include "tables/term_sets.h"

namespace {

using namespace eqfix;

constexpr int32_t kLargestModulus = int32_t(1) << 30;

// Where the last "+" of a side value's way stands (−1: one term), and the sum left of it.
struct PlusTables {
  ResidueTable lastPlus, leftSum;
};

// The term and side sets, the four residue tables and the factor residue.
uint64_t bytesPerStretch(int32_t p) {
  return 2 * stretchSetBytes(p) + 4 * residueTableBytes(p) + sizeof(int64_t);
}

// Side sets, by increasing length: the stretch as one term, then for each split before its last
// term s[m..r], every pair of a side value u of s[l..m-1] and a term value of s[m..r], u the
// slower to change. Only the values in the sets are walked, lowest first, so the writes come in
// the order of a walk over every pair. Later writes replace earlier ones, so a value keeps its
// split furthest right and, there, its largest left sum.
PlusTables fillSideSetsByPairingTerms(const SolverTest& test, const StretchSets& termSets,
                                      StretchSets& sideSets) {
  const int32_t n = test.n, p = test.p;
  PlusTables plus{ResidueTable(n, p), ResidueTable(n, p)};
  for (int32_t length = 1; length <= n; ++length) {
    for (int32_t l = 0; l + length <= n; ++l) {
      const int32_t r = l + length - 1;
      forEachSetBit(termSets.wordsOf(l, r), termSets.words, [&](int32_t u) {
        sideSets.add(l, r, u);
        plus.lastPlus(l, r, u) = -1;
      });
      for (int32_t m = l + 1; m <= r; ++m) {
        forEachSetBit(sideSets.wordsOf(l, m - 1), sideSets.words, [&](int32_t u) {
          forEachSetBit(termSets.wordsOf(m, r), termSets.words, [&](int32_t v) {
            const int32_t w = (u + v) % p;
            sideSets.add(l, r, w);
            plus.lastPlus(l, r, w) = m - 1;
            plus.leftSum(l, r, w) = u;
          });
        });
      }
    }
  }
  return plus;
}

// The last "+" of s[a..r] as a side of value v and the sum left of it, from lastPlus and leftSum.
std::optional<LastPlus> lastPlusOf(const PlusTables& plus, int32_t a, int32_t r, int32_t v) {
  const int32_t i = plus.lastPlus(a, r, v);
  if (i == -1) return std::nullopt;
  return LastPlus{i, plus.leftSum(a, r, v)};
}

// The method, one call per stage.
std::string answerTest(const SolverTest& test) {
  requireStretchTables(test, bytesPerStretch(test.p));
  const FactorResidues<int64_t> factorValue = factorValues<int64_t>(test);
  StretchSets termSets(test.n, test.p), sideSets(test.n, test.p);
  const TimesTables times = fillTermSets(test, factorValue, termSets);
  const PlusTables plus = fillSideSetsByPairingTerms(test, termSets, sideSets);
  const std::optional<SideSplit> split = findCommonValue(test, sideSets);
  if (!split) return "Fail";
  MarkedSides marked = markEqualsAndPluses(
      test, *split, [&plus](int32_t a, int32_t r, int32_t v) { return lastPlusOf(plus, a, r, v); });
  markTimes(times, marked.termList, marked.marks);
  return equationLine(test, marked.marks);
}

}  // namespace

int main() { return answerEachTest(kLargestModulus, answerTest); }
