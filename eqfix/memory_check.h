// The one memory check of the eqfix programs: stop, naming the size, before a table that would
// not fit in memory is allocated (common/fits_in_memory.h says what fits and formats the size).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "fail.h"
#include "fits_in_memory.h"

namespace eqfix {

// Stops the run when `what` (`count` items of `itemBytes` each) would not fit in memory.
inline void requireMemory(const std::string& what, uint64_t count, uint64_t itemBytes) {
  if (!common::fitsInMemory(count, itemBytes))
    common::stop(what + " need " + common::gibibytes(count, itemBytes) +
                 ", more than the memory available");
}

// The same check for a size held in long double, where counts multiply past 2^64 bytes: the
// size is passed on as a whole count of bytes, or beyond 2^64 as its 64-bit mantissa times a
// power of two, so the check and the printed size are exactly those of the long double.
inline void requireMemory(const std::string& what, long double bytes) {
  constexpr long double kTwoTo64 = 18446744073709551616.0L;
  if (bytes < kTwoTo64) return requireMemory(what, static_cast<uint64_t>(bytes), 1);
  int exponent = 0;
  const long double mantissa = std::frexp(bytes, &exponent);  // bytes = mantissa · 2^exponent
  requireMemory(what, static_cast<uint64_t>(std::ldexp(mantissa, 64)),
                uint64_t(1) << (exponent - 64));
}

}  // namespace eqfix
