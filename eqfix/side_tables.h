// The pieces both table methods of eqfix-b share: the checks before any table is built, the
// factor residues of every digit stretch, residue sets as fixed-size bit sets, the cut of the
// digits into k + 1 sides of one target value (smallest value first, each side starting as late
// as the prefix before it allows), and the line with its operator marks.
// Cost: the side cut is at most p · n² · (k + 1) steps, all p values on "Fail"; the cut tables
// take (n + 1) · (k + 2) cells, rebuilt per target value.
#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fail.h"
#include "memory.h"

// Tables over the stretches s[i..j] of the first n digits are flat, n · n cells, row i.
inline size_t stretchCount(int32_t n) { return static_cast<size_t>(n) * static_cast<size_t>(n); }
inline size_t stretch(int32_t i, int32_t j, int32_t n) {
  return static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j);
}

// Whether the test gets tables at all: false ("Fail") for p below 1, which the tables would
// divide by, and for k outside 0 … n − 1, where no cut into k + 1 sides exists. Stops the
// program where the tables would read past the digits or past their bit sets, or would not fit
// in memory (`bytesPerStretch` per stretch, plus the cut tables).
inline bool tablesCanAnswer(size_t test, int32_t n, int32_t k, int32_t p, const std::string& s,
                            int32_t capacity, uint64_t bytesPerStretch) {
  if (p < 1) return false;
  const std::string where = "test " + std::to_string(test) + ": ";
  if (p > capacity)
    fail(where + "the modulus " + std::to_string(p) + " is above " + std::to_string(capacity) +
         ", the most residues this table method holds");
  if (n > 0 && static_cast<size_t>(n) > s.size())
    fail(where + "n = " + std::to_string(n) + " but the digit string has only " +
         std::to_string(s.size()) + " characters");
  for (int32_t i = 0; i < n; ++i)
    if (s[i] < '0' || s[i] > '9')
      fail(where + "character " + std::to_string(i + 1) + " of the digit string, '" + s[i] +
           "', is not a digit");
  if (k < 0 || k >= n) return false;
  // The cut tables have (n + 1) · (k + 2) <= (n + 1)² cells of 5 bytes.
  const uint64_t cells = (static_cast<uint64_t>(n) + 1) * (static_cast<uint64_t>(n) + 1);
  const uint64_t cellBytes = bytesPerStretch + sizeof(int32_t) + 1;
  if (!fitsInMemory(cells, cellBytes))
    fail(where + "the tables for n = " + std::to_string(n) + " need " +
         gibibytes(cells, cellBytes) + ", more than this machine's memory");
  return true;
}

// factorValue: the residue of s[i..j] read as one number, by Horner's rule in Value arithmetic
// (wide enough for 10 · (p − 1) + 9).
template <class Value>
std::vector<Value> factorValues(int32_t n, int32_t p, const std::string& s) {
  std::vector<Value> factorValue(stretchCount(n));
  for (int32_t i = 0; i < n; ++i) {
    Value running = 0;
    for (int32_t j = i; j < n; ++j) {
      running = (running * 10 + (s[j] - '0')) % p;
      factorValue[stretch(i, j, n)] = running;
    }
  }
  return factorValue;
}

// fullMask: bits 0 … p − 1 (p <= Bits).
template <size_t Bits>
std::bitset<Bits> fullMask(int32_t p) {
  std::bitset<Bits> mask;
  for (int32_t r = 0; r < p; ++r) mask.set(r);
  return mask;
}

// Every residue x + d (mod p) for x in `set`, d in 0 … p − 1: the sums below p by a shift up,
// those reaching p by a shift down by p − d (a shift by Bits or more leaves nothing).
template <size_t Bits>
std::bitset<Bits> addedModulo(const std::bitset<Bits>& set, int64_t d, int32_t p,
                              const std::bitset<Bits>& fullMask) {
  return ((set << static_cast<size_t>(d)) & fullMask) | (set >> static_cast<size_t>(p - d));
}

// cutReach[b][c]: the first b digits can be cut into c sides of the target value; cutFrom[b][c]:
// where the last of them starts. b in 0 … n, c in 0 … k + 1.
struct SideCuts {
  size_t columns;
  std::vector<char> cutReach;
  std::vector<int32_t> cutFrom;
  size_t cell(int32_t b, int32_t c) const { return static_cast<size_t>(b) * columns + c; }
};

// canBeSide(a, e, v): whether s[a..e] can be a side of value v. A later start overwrites an
// earlier one, so cutFrom keeps the largest start.
template <class CanBeSide>
bool splitIntoSides(int32_t n, int32_t k, int32_t v, CanBeSide canBeSide, SideCuts& cuts) {
  cuts.columns = static_cast<size_t>(k) + 2;
  cuts.cutReach.assign((static_cast<size_t>(n) + 1) * cuts.columns, 0);
  cuts.cutFrom.assign(cuts.cutReach.size(), 0);
  cuts.cutReach[cuts.cell(0, 0)] = 1;
  cuts.cutFrom[cuts.cell(0, 0)] = -1;
  for (int32_t a = 0; a < n; ++a) {
    for (int32_t c = 1; c <= k + 1; ++c) {
      if (!cuts.cutReach[cuts.cell(a, c - 1)]) continue;
      for (int32_t b = a + 1; b <= n; ++b) {
        if (!canBeSide(a, b - 1, v)) continue;
        cuts.cutReach[cuts.cell(b, c)] = 1;
        cuts.cutFrom[cuts.cell(b, c)] = a;
      }
    }
  }
  return cuts.cutReach[cuts.cell(n, k + 1)];
}

// The cut points 0 = b0 < b1 < … < b(k+1) = n, read back from the last side.
inline std::vector<int32_t> sideBoundaries(const SideCuts& cuts, int32_t n, int32_t k) {
  std::vector<int32_t> boundaries;
  for (int32_t b = n, c = k + 1; b != -1; b = cuts.cutFrom[cuts.cell(b, c)], --c)
    boundaries.push_back(b);
  std::reverse(boundaries.begin(), boundaries.end());
  return boundaries;
}

// The smallest target value in 0 … p − 1 for which the digits cut into k + 1 sides, with `cuts`
// left filled for it; nothing when no value does.
template <class CanBeSide>
std::optional<int32_t> smallestCommonValue(int32_t n, int32_t k, int32_t p, CanBeSide canBeSide,
                                           SideCuts& cuts) {
  for (int32_t v = 0; v < p; ++v)
    if (splitIntoSides(n, k, v, canBeSide, cuts)) return v;
  return std::nullopt;
}

// For each digit, whether "=", "+" or "*" follows it.
struct OperatorMarks {
  std::vector<bool> equals, plus, times;
  explicit OperatorMarks(int32_t n) : equals(n), plus(n), times(n) {}
};

// "=" after the last digit of every side but the last.
inline void markEquals(const std::vector<int32_t>& boundaries, OperatorMarks& marks) {
  for (size_t i = 1; i + 1 < boundaries.size(); ++i) marks.equals[boundaries[i] - 1] = true;
}

// The first n digits, each followed by its marked operators in the order "=", "+", "*".
inline std::string markedLine(const std::string& s, int32_t n, const OperatorMarks& marks) {
  std::string line;
  for (int32_t i = 0; i < n; ++i) {
    line += s[i];
    if (marks.equals[i]) line += '=';
    if (marks.plus[i]) line += '+';
    if (marks.times[i]) line += '*';
  }
  return line;
}
