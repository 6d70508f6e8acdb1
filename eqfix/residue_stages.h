// The stages every residue-table equation solver (eqfix-d, eqfix-e, eqfix-f, eqfix-g, and
// eqfix-b's table methods) shares: the test loop with its input checks, the residue tables over
// digit stretches, factor residues, the common-value search that cuts the digits into k + 1
// sides of one value, the "=" and "+" marks, and the output line. Each solver brings its own
// side sets, where the last "+" of a part of a side stands, and (with products) the "*" signs.
//
// API, in the order a solver uses it:
//   answerEachTest(pLimit, solve)   main loop; solve(const EqfixTest&) -> line without "\n",
//                                   called only for 0 <= k < n, 1 <= p <= pLimit, digits checked
//   requireDigits(where, n, s), requireMemory(what, count, itemBytes)   the checks behind it
//   requireStretchTables(test, bytesPerStretch)   stop, naming the size, before allocating tables
//                                   of n² stretch cells that would not fit in memory
//   StretchSets(n, p), FixedStretchSets<Bits>(n)   a residue set per stretch: p bits each, or a
//                                   fixed-size bit set each (bits p and up stay clear)
//   ResidueTable(n, p)              a 32-bit entry per stretch and residue (lastPlus[l][r][v])
//   factorValues<Value>(test)       stage 1: [i][j] = residue of s[i..j] as one factor (i <= j)
//   findCommonValue(n, k, p, canTake)   stage 3: smallest value, sides as far right as possible;
//                                   canTake(first, last, value) says whether s[first..last] can
//                                   be a side of that value; gives {commonValue, cuts} or nothing
//   splitIntoSides, sideBoundaries  its two steps for one value: fill cutReach and cutFrom,
//                                   then read the cut points back
//   equalsMarks(split, n)           "=" after the last digit of every side but the last
//   markPluses(split, p, marks, lastPlusOf)   "+" signs of each side from the right; the terms
//   markSides(test, sideSets, lastPlusOf)   stage 3 and the "=" and "+" signs, or nothing
//   equationLine(test, marks)       the digits with each mark written after its digit
//   fullMask<Bits>(p), orAddedModulo(into, set, d, p, mask)   fixed-size bit-set residue sets
// Cost: stage 1 n² steps; stage 3 per value n · (k + 1) look-ups, and n steps for each prefix
// length and side count it reaches: at most p · n² · (k + 1), all p values on "Fail".
#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "fail.h"
#include "memory.h"

struct EqfixTest {
  int32_t number;  // 1-based, for error messages
  int32_t n, k, p, t;
  std::string s;  // only its first n characters are used
};

// Operator marks: for each digit, the character written after it, or '\0' for none.
using OperatorMarks = std::vector<char>;

// Stops the run when one of the first n characters of s is not a digit (s holds at least n).
inline void requireDigits(const std::string& where, int32_t n, const std::string& s) {
  for (int32_t i = 0; i < n; ++i)
    if (s[i] < '0' || s[i] > '9')
      fail(where + "character " + std::to_string(i + 1) + " of the digit string, '" + s[i] +
           "', is not a digit");
}

// The input faults no solver can work through: a modulus outside 1..pLimit, or fewer than n
// digits at the start of s.
inline void checkTest(const EqfixTest& test, int32_t pLimit) {
  const std::string where = "test " + std::to_string(test.number) + ": ";
  if (test.p < 1) fail(where + "the modulus " + std::to_string(test.p) + " is below 1");
  if (test.p > pLimit)
    fail(where + "the modulus " + std::to_string(test.p) + " is above " + std::to_string(pLimit));
  if (test.n > 0 && test.s.size() < static_cast<size_t>(test.n))
    fail(where + "the digit string has " + std::to_string(test.s.size()) +
         " characters, fewer than n = " + std::to_string(test.n));
  requireDigits(where, test.n, test.s);
}

// Reads T and answers the tests one at a time, each line written (unflushed) before the next
// test is read. Every test is read afresh: one the input ends before or inside prints "Fail"
// and keeps nothing of an earlier test, and its values read so far are not checked. With k < 0
// or k >= n no cut into k + 1 non-empty sides exists, so the line is "Fail" without any table.
template <class Solve>
int answerEachTest(int32_t pLimit, Solve solve) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int32_t tests = 0;
  std::cin >> tests;
  for (int32_t number = 1; number <= tests; ++number) {
    EqfixTest test{number, 0, 0, 0, 0, ""};
    const bool complete = stopIfOutOfMemory("reading the digit string", number, [&test] {
      return static_cast<bool>(std::cin >> test.n >> test.k >> test.p >> test.t >> test.s);
    });
    if (!complete) {
      std::cout << "Fail\n";
      continue;
    }
    checkTest(test, pLimit);
    if (test.k < 0 || test.k >= test.n)
      std::cout << "Fail\n";
    else
      std::cout << stopIfOutOfMemory("building the tables", number, [&] { return solve(test); })
                << '\n';
  }
  return 0;
}

// Stops the run, naming the size, when `what` (`count` items of `itemBytes` each) would not fit
// in memory. Checked before anything is allocated.
inline void requireMemory(const std::string& what, uint64_t count, uint64_t itemBytes) {
  if (!fitsInMemory(count, itemBytes))
    fail(what + " need " + gibibytes(count, itemBytes) + ", more than the memory available");
}

// Bytes of one cut-table cell: a cutFrom entry and a cutReach flag.
constexpr uint64_t kCutCellBytes = sizeof(int32_t) + 1;

// The tables of a test: n² stretch cells of `bytesPerStretch` each, plus the cut tables, at most
// (n + 1)² <= 4n² cells since k < n, counted as 4 more cut cells per stretch.
inline void requireStretchTables(const EqfixTest& test, uint64_t bytesPerStretch) {
  const uint64_t cells = static_cast<uint64_t>(test.n) * static_cast<uint64_t>(test.n);
  requireMemory("test " + std::to_string(test.number) + ": the tables", cells,
                bytesPerStretch + 4 * kCutCellBytes);
}

// Tables over the stretches s[l..r] of the first n digits are flat, n · n cells, row l.
inline size_t stretchIndex(int32_t n, int32_t l, int32_t r) {
  return static_cast<size_t>(l) * static_cast<size_t>(n) + static_cast<size_t>(r);
}

// A set of p bits per stretch, for any modulus that memory allows; bit v of stretch (l, r)
// lives in word v / 64 of that stretch's words.
struct StretchSets {
  int32_t n;
  size_t words;
  std::vector<uint64_t> bits;

  StretchSets(int32_t n, int32_t p)
      : n(n), words((static_cast<size_t>(p) + 63) / 64),
        bits(static_cast<size_t>(n) * static_cast<size_t>(n) * words) {}
  bool has(int32_t l, int32_t r, int32_t v) const {
    return bits[stretchIndex(n, l, r) * words + static_cast<size_t>(v) / 64] >> (v % 64) & 1;
  }
  void add(int32_t l, int32_t r, int32_t v) {
    bits[stretchIndex(n, l, r) * words + static_cast<size_t>(v) / 64] |= uint64_t(1) << (v % 64);
  }
  // The stretch's words, for walking or filling a whole set at once.
  uint64_t* wordsOf(int32_t l, int32_t r) { return &bits[stretchIndex(n, l, r) * words]; }
  const uint64_t* wordsOf(int32_t l, int32_t r) const {
    return &bits[stretchIndex(n, l, r) * words];
  }
};

// Bytes of one stretch's set of p bits.
inline uint64_t stretchSetBytes(int32_t p) {
  return (static_cast<uint64_t>(p) + 63) / 64 * sizeof(uint64_t);
}

// A fixed-size bit set per stretch, so that whole sets can be shifted (moduli up to Bits).
template <size_t Bits>
struct FixedStretchSets {
  int32_t n;
  std::vector<std::bitset<Bits>> sets;

  explicit FixedStretchSets(int32_t n)
      : n(n), sets(static_cast<size_t>(n) * static_cast<size_t>(n)) {}
  std::bitset<Bits>& at(int32_t l, int32_t r) { return sets[stretchIndex(n, l, r)]; }
  const std::bitset<Bits>& at(int32_t l, int32_t r) const { return sets[stretchIndex(n, l, r)]; }
  bool has(int32_t l, int32_t r, int32_t v) const { return at(l, r).test(v); }
  void add(int32_t l, int32_t r, int32_t v) { at(l, r).set(v); }
};

// A signed 32-bit entry per stretch and residue, such as lastPlus[l][r][v]. An entry is read
// only for a residue in the stretch's set, and every such entry has been written.
struct ResidueTable {
  int32_t n, p;
  std::vector<int32_t> entries;

  ResidueTable(int32_t n, int32_t p)
      : n(n), p(p),
        entries(static_cast<size_t>(n) * static_cast<size_t>(n) * static_cast<size_t>(p)) {}
  size_t at(int32_t l, int32_t r, int32_t v) const {
    return stretchIndex(n, l, r) * static_cast<size_t>(p) + static_cast<size_t>(v);
  }
  int32_t& operator()(int32_t l, int32_t r, int32_t v) { return entries[at(l, r, v)]; }
  int32_t operator()(int32_t l, int32_t r, int32_t v) const { return entries[at(l, r, v)]; }
};

// Bytes of one stretch's entries in a ResidueTable.
inline uint64_t residueTableBytes(int32_t p) { return static_cast<uint64_t>(p) * sizeof(int32_t); }

// Stage 1: Horner's rule along every stretch, reduced after each digit, in Value arithmetic
// (the caller picks a width in which 10 · (p − 1) + 9 fits).
template <class Value>
std::vector<std::vector<Value>> factorValues(const EqfixTest& test) {
  std::vector<std::vector<Value>> value(test.n, std::vector<Value>(test.n, 0));
  for (int32_t i = 0; i < test.n; ++i) {
    Value running = 0;
    for (int32_t j = i; j < test.n; ++j) {
      running = (Value(10) * running + Value(test.s[j] - '0')) % Value(test.p);
      value[i][j] = running;
    }
  }
  return value;
}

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
  size_t cell(int32_t b, int32_t j) const { return static_cast<size_t>(b) * width + j; }
};

// Fills the cut tables for `value`; true when all n digits cut into k + 1 sides of it.
template <class CanTake>
bool splitIntoSides(int32_t n, int32_t k, int32_t value, CanTake& canTake, CutTables& cuts) {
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
        if (!canTake(a, b - 1, value)) continue;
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
  boundaries[sides] = n;
  for (int32_t j = sides; j >= 1; --j)
    boundaries[j - 1] = cuts.cutFrom[cuts.cell(boundaries[j], j)];
  return boundaries;
}

// Stage 3: the smallest common value from 0 upwards for which the digits split into k + 1
// sides, and that split. Needs 0 <= k < n (answerEachTest guarantees it).
template <class CanTake>
std::optional<SideSplit> findCommonValue(int32_t n, int32_t k, int32_t p, CanTake canTake) {
  CutTables cuts(n, k + 1);
  for (int32_t value = 0; value < p; ++value) {
    if (splitIntoSides(n, k, value, canTake, cuts))
      return SideSplit{value, sideBoundaries(cuts, n, k)};
  }
  return std::nullopt;
}

// One term of the printed equation: the digits start..end, and the value they take as a term.
struct Term {
  int32_t start, end, value;
};

// The last "+" of a part of a side: the digit it follows, and the value of the part left of it.
struct LastPlus {
  int32_t after, leftValue;
};

// Stage 4, "+" signs: in each side, from its right end, lastPlusOf(a, r, v) gives the last "+"
// of the part s[a..r] of value v (nothing: that part is one term); the part left of it becomes
// the value still to be reached. Gives the printed terms, each with its value.
template <class LastPlusOf>
std::vector<Term> markPluses(const SideSplit& split, int32_t p, OperatorMarks& marks,
                             LastPlusOf lastPlusOf) {
  std::vector<Term> termList;
  for (size_t j = 1; j < split.cuts.size(); ++j) {
    const int32_t a = split.cuts[j - 1];
    int32_t r = split.cuts[j] - 1, v = split.commonValue;
    while (const std::optional<LastPlus> plus = lastPlusOf(a, r, v)) {
      const int64_t termValue = (int64_t{v} - plus->leftValue + p) % p;
      termList.push_back({plus->after + 1, r, static_cast<int32_t>(termValue)});
      marks[plus->after] = '+';
      v = plus->leftValue;
      r = plus->after;
    }
    termList.push_back({a, r, v});
  }
  return termList;
}

// Stage 4, "=" signs: after the last digit of every side but the last.
inline OperatorMarks equalsMarks(const SideSplit& split, int32_t n) {
  OperatorMarks marks(n, '\0');
  for (size_t j = 1; j + 1 < split.cuts.size(); ++j) marks[split.cuts[j] - 1] = '=';
  return marks;
}

// The "=" and "+" signs of a test, and the printed terms (for the "*" signs, where there are any).
struct MarkedSides {
  OperatorMarks marks;
  std::vector<Term> termList;
};

// Stages 3 and 4 on filled side sets (anything with has(first, last, v)): the common-value
// search, then the "=" and "+" signs; nothing when no common value exists ("Fail").
template <class SideSets, class LastPlusOf>
std::optional<MarkedSides> markSides(const EqfixTest& test, const SideSets& sideSets,
                                     LastPlusOf lastPlusOf) {
  const std::optional<SideSplit> split =
      findCommonValue(test.n, test.k, test.p, [&sideSets](int32_t first, int32_t last, int32_t v) {
        return sideSets.has(first, last, v);
      });
  if (!split) return std::nullopt;
  MarkedSides marked{equalsMarks(*split, test.n), {}};
  marked.termList = markPluses(*split, test.p, marked.marks, lastPlusOf);
  return marked;
}

// Stage 4, the line: each digit followed by its mark, if any.
inline std::string equationLine(const EqfixTest& test, const OperatorMarks& marks) {
  std::string line;
  line.reserve(2 * static_cast<size_t>(test.n));
  for (int32_t i = 0; i < test.n; ++i) {
    line += test.s[i];
    if (marks[i] != '\0') line += marks[i];
  }
  return line;
}

// Residue sets held as fixed-size bit sets: bits 0 .. p − 1 of Bits (needs p <= Bits).
template <size_t Bits>
std::bitset<Bits> fullMask(int32_t p) {
  std::bitset<Bits> mask;
  for (int32_t v = 0; v < p; ++v) mask.set(v);
  return mask;
}

// ORs into `into` every u + d (mod p) for u in `set`, by two whole-set shifts: the sums that
// stay below p, and those that reach p, shifted down by p − d (d in 0 .. p − 1).
template <size_t Bits>
void orAddedModulo(std::bitset<Bits>& into, const std::bitset<Bits>& set, int32_t d, int32_t p,
                   const std::bitset<Bits>& mask) {
  into |= (set << static_cast<size_t>(d)) & mask;
  into |= set >> static_cast<size_t>(p - d);
}
