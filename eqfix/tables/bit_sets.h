// Residue sets held as bits: the walk over the set bits of a set of 64-bit words (the p-bit sets
// of eqfix-d), and, for the fixed-size bit sets of eqfix-e and eqfix-g, the mask of the residues
// below p and the sum of a whole set and one residue by two shifts.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

namespace eqfix {

// Calls visit(v) for every set bit v of a set held in `words` 64-bit words, bit v in word v / 64,
// lowest first, so in the order of a walk over every v. Only set bits are visited: the loop
// clears the lowest one each step and leaves a word once it is 0, so the count of trailing zeros
// is never taken of 0 and nothing is shifted.
template <class Visit>
void forEachSetBit(const uint64_t* set, size_t words, Visit visit) {
  const uint64_t* end = set + words;
  for (int32_t base = 0; set != end; ++set, base += 64) {
    for (uint64_t bits = *set; bits != 0; bits &= bits - 1) visit(base + __builtin_ctzll(bits));
  }
}

// Bits 0 .. p − 1 of Bits (needs p <= Bits).
template <size_t Bits>
std::bitset<Bits> fullMask(int32_t p) {
  std::bitset<Bits> mask;
  for (size_t v = 0; v < static_cast<size_t>(p); ++v) mask.set(v);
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

}  // namespace eqfix
