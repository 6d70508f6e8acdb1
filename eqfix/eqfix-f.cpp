// eqfix-f: residue tables for sums: never inserts "*"
//
// Answers: T, then per test n k p t s (t is read and ignored); prints per test the equation with
//   "=" and "+" only, or "Fail" exactly when no such candidate is valid.
// Method: factor residues; for every stretch the side sets (p bits) and, per residue, where its
//   last "+" stands (`lastPlus`); the common-value search; the "+" signs read back from
//   `lastPlus` without a search.
// Cost: n³ · p time for the side sets, up to p · n² · (k + 1) for the common-value search; memory
//   about n² · (4p + p/8 + 8) bytes. 64-bit residues.
// Right on: every test whose answer needs no "*", for any p from 1 up as far as memory allows.
// Wrong or stops on: wrong ("Fail" or another line) where only a "*" makes an equation. k outside
//   0 … n − 1 or a test the input ends before or inside prints "Fail". Stops on p below 1, fewer
//   than n characters in s, a non-digit among them, tables that do not fit in memory, and a
//   failed allocation ("out of memory").
#include <cstdint>
#include <optional>
#include <string>

#include "tables/common_value.h"
#include "tables/equation_line.h"
#include "tables/factor_residues.h"
#include "tables/rebuild_sides.h"
#include "tables/solver_test.h"
#include "tables/stretch_sets.h"
#include "tables/table_memory.h"
#include "tables/table_test_loop.h"

namespace {

using namespace eqfix;

// sideSets: a set of p bits per stretch; lastPlus: per stretch and residue, the digit after
// which the last "+" stands (−1: one factor).
struct SumSideTables {
  StretchSets sideSets;
  ResidueTable lastPlus;
};

uint64_t bytesPerStretch(int32_t p) {
  return stretchSetBytes(p) + residueTableBytes(p) + sizeof(int64_t);
}

// Side sets, by increasing length: the stretch as one factor, then each split before its last
// factor s[m..r], added to every side value of s[l..m-1]. The later write wins, so lastPlus
// keeps the split point furthest right.
SumSideTables fillSideSetsByAddingFactors(const SolverTest& test,
                                          const FactorResidues<int64_t>& factorValue) {
  const int32_t n = test.n, p = test.p;
  SumSideTables tables{StretchSets(n, p), ResidueTable(n, p)};
  const size_t words = tables.sideSets.words;
  for (int32_t length = 1; length <= n; ++length) {
    for (int32_t l = 0; l + length <= n; ++l) {
      const int32_t r = l + length - 1;
      uint64_t* sides = tables.sideSets.wordsOf(l, r);
      int32_t* plus = &tables.lastPlus(l, r, 0);
      const int64_t whole = factorValue[l][r];
      sides[whole / 64] |= uint64_t(1) << (whole % 64);
      plus[whole] = -1;
      for (int32_t m = l + 1; m <= r; ++m) {
        const int64_t last = factorValue[m][r];
        const uint64_t* left = tables.sideSets.wordsOf(l, m - 1);
        for (size_t word = 0; word < words; ++word) {
          for (uint64_t bits = left[word]; bits != 0; bits &= bits - 1) {
            const int64_t u = static_cast<int64_t>(word * 64) + __builtin_ctzll(bits);
            int64_t w = u + last;  // both below p, so one subtraction reduces it
            if (w >= p) w -= p;
            sides[w / 64] |= uint64_t(1) << (w % 64);
            plus[w] = m - 1;
          }
        }
      }
    }
  }
  return tables;
}

// The last "+" of s[a..r] as a side of value v, from lastPlus; the last factor's value taken off
// gives the value left of it.
std::optional<LastPlus> lastPlusOf(const SumSideTables& tables,
                                   const FactorResidues<int64_t>& factorValue, int32_t a, int32_t r,
                                   int32_t v) {
  const int32_t i = tables.lastPlus(a, r, v);
  if (i == -1) return std::nullopt;
  const int32_t difference = v - static_cast<int32_t>(factorValue[i + 1][r]);
  return LastPlus{i, difference < 0 ? difference + tables.lastPlus.p : difference};
}

// The method, one call per stage.
std::string answerTest(const SolverTest& test) {
  requireStretchTables(test, bytesPerStretch(test.p));
  const FactorResidues<int64_t> factorValue = factorValues<int64_t>(test);
  const SumSideTables tables = fillSideSetsByAddingFactors(test, factorValue);
  const std::optional<SideSplit> split = findCommonValue(test, tables.sideSets);
  if (!split) return "Fail";
  const MarkedSides marked = markEqualsAndPluses(
      test, *split,
      [&](int32_t a, int32_t r, int32_t v) { return lastPlusOf(tables, factorValue, a, r, v); });
  return equationLine(test, marked.marks);
}

}  // namespace

int main() { return answerEachTest(INT32_MAX, answerTest); }
