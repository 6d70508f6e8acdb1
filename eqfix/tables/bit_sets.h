// Residue sets held as fixed-size bit sets (eqfix-e and eqfix-g): the mask of the residues
// below p, and the sum of a whole set and one residue by two shifts.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

namespace eqfix {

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
