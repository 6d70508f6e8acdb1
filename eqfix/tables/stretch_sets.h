// The residue-set containers of the table solvers: a residue set, or a 32-bit entry per residue,
// for every stretch s[l..r] of the digits, with the bytes each holds per stretch (for the memory
// check of table_memory.h).
//
//   StretchSets(n, p)               a set of p bits per stretch, for any modulus memory allows
//   FixedStretchSets<Bits>(n)       a fixed-size bit set per stretch (bits p and up stay clear)
//   ResidueTable(n, p)              a 32-bit entry per stretch and residue (lastPlus[l][r][v])
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eqfix {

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

  StretchSets(int32_t stretchDigits, int32_t p)
      : n(stretchDigits),
        words((static_cast<size_t>(p) + 63) / 64),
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

  explicit FixedStretchSets(int32_t stretchDigits)
      : n(stretchDigits), sets(static_cast<size_t>(n) * static_cast<size_t>(n)) {}
  std::bitset<Bits>& at(int32_t l, int32_t r) { return sets[stretchIndex(n, l, r)]; }
  const std::bitset<Bits>& at(int32_t l, int32_t r) const { return sets[stretchIndex(n, l, r)]; }
  bool has(int32_t l, int32_t r, int32_t v) const { return at(l, r).test(static_cast<size_t>(v)); }
  void add(int32_t l, int32_t r, int32_t v) { at(l, r).set(static_cast<size_t>(v)); }
};

// A signed 32-bit entry per stretch and residue, such as lastPlus[l][r][v]. An entry is read
// only for a residue in the stretch's set, and every such entry has been written.
struct ResidueTable {
  int32_t n, p;
  std::vector<int32_t> entries;

  ResidueTable(int32_t stretchDigits, int32_t modulus)
      : n(stretchDigits),
        p(modulus),
        entries(static_cast<size_t>(n) * static_cast<size_t>(n) * static_cast<size_t>(p)) {}
  size_t index(int32_t l, int32_t r, int32_t v) const {
    return stretchIndex(n, l, r) * static_cast<size_t>(p) + static_cast<size_t>(v);
  }
  int32_t& operator()(int32_t l, int32_t r, int32_t v) { return entries[index(l, r, v)]; }
  int32_t operator()(int32_t l, int32_t r, int32_t v) const { return entries[index(l, r, v)]; }
};

// Bytes of one stretch's entries in a ResidueTable.
inline uint64_t residueTableBytes(int32_t p) { return static_cast<uint64_t>(p) * sizeof(int32_t); }

}  // namespace eqfix
