// The random source of the rings test generator: testlib 0.9.12's `registerGen`, `rnd` and
// `shuffle`, reproduced draw for draw, so that a generator written against testlib's names writes
// the very tests testlib would write for the same command line.
// Method: a 48-bit linear congruential state seeded from the arguments' bytes; 64-bit-range
// draws take 63 bits from two steps and reject the top partial block; the one-argument int draw
// (used by `shuffle` alone) takes 31 bits from one step.
// Cost: O(total argument length) to seed, O(1) expected steps per draw, O(L) draws per shuffle.
// Limited to what the generator calls: the unsigned and floating-point draws, the options read
// by later testlib versions and the colour codes of other compilers are not here. A failed draw
// ends the run the way testlib does: "FAIL message" on standard error and exit status 3.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

namespace rings {

// testlib's failure report; status 3 is its "fail" code. A normal exit, so every line already
// written reaches standard output.
[[noreturn]] inline void failRandomSource(const std::string& message) {
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "FAIL %s\n", message.c_str());
  std::exit(3);
}

class random_t {
 public:
  static constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
  static constexpr uint64_t kIncrement = 0xB;
  static constexpr uint64_t kMask = (uint64_t{1} << 48) - 1;
  static constexpr uint64_t kInitialSeed = 0x363296344BF00A53ULL;

  // Only the low 48 bits are ever non-zero between draws.
  uint64_t state = 0;
  // -1 until registration; only 0 changes anything (the width of a 63-bit draw's low part).
  int32_t version = -1;

  // Values 0 … n − 1 from as many 63-bit draws as it takes to fall below the largest multiple
  // of n; even n = 1 spends one draw.
  int64_t next(long long n) {
    if (n <= 0) failRandomSource("random_t::next(long long n): n must be positive");
    const uint64_t limit = static_cast<uint64_t>(LLONG_MAX / n * n);
    uint64_t value = next63Bits();
    while (value >= limit) value = next63Bits();
    return static_cast<int64_t>(value % static_cast<uint64_t>(n));
  }

  // `long` (and so int64_t) is the same width here and takes the same draw.
  int64_t next(long n) { return next(static_cast<long long>(n)); }

  // Values from … to: the range size, computed in 64 bits, goes to the 64-bit draw, so an empty
  // range fails with that draw's message.
  int32_t next(int from, int to) {
    return static_cast<int32_t>(from + next(static_cast<long long>(to) - from + 1));
  }

  // Values 0 … n − 1 from 31-bit draws: a power of two takes the top bits of one draw, any other
  // n rejects the top partial block. Not interchangeable with next(0, n − 1).
  int32_t next(int n) {
    if (n <= 0) failRandomSource("random_t::next(int n): n must be positive");
    if ((n & -n) == n) return static_cast<int32_t>((int64_t{n} * nextBits(31)) >> 31);
    const uint64_t limit = static_cast<uint64_t>(INT_MAX / n * n);
    uint64_t value = nextBits(31);
    while (value >= limit) value = nextBits(31);
    return static_cast<int32_t>(value % static_cast<uint64_t>(n));
  }

  // One step of the state; the top `bits` (at most 48) of the new state.
  uint64_t nextBits(int bits) {
    state = (state * kMultiplier + kIncrement) & kMask;
    return state >> (48 - bits);
  }

 private:
  // Bits 62…32 from one step, then bits 31…0 from the next (bits 30…0 for version 0).
  uint64_t next63Bits() {
    const uint64_t high = nextBits(31) << 32;
    const uint64_t low = version == 0 ? nextBits(31) : nextBits(32);
    return high ^ low;
  }
};

// The generator's one random source.
inline random_t rnd;

// Every byte of every argument after the program name, taken as a signed char widened to 32
// bits; each argument's end adds M / A, so argument boundaries matter. Wraps modulo 2^64 and
// masks to 48 bits only at the end.
inline uint64_t seedFromArguments(int argc, char* argv[]) {
  uint64_t seed = random_t::kInitialSeed;
  for (int i = 1; i < argc; ++i) {
    for (const char* byte = argv[i]; *byte != '\0'; ++byte) {
      const uint32_t value =
          static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*byte)));
      seed = seed * random_t::kMultiplier + value + random_t::kIncrement;
    }
    seed += random_t::kMultiplier / random_t::kIncrement;
  }
  return seed & random_t::kMask;
}

// Registration as a generator: checks and stores the version, seeds `rnd` from the arguments.
// Writes nothing and reads no options.
inline void registerGen(int argc, char* argv[], int version) {
  if (version != 0 && version != 1)
    failRandomSource("Random generator version is expected to be 0 or 1.");
  rnd.version = version;
  rnd.state = seedFromArguments(argc, argv);
}

// For i = 1 … length − 1: exchange element i with element rnd.next(i + 1) (the int draw), even
// when they are the same element. A range longer than INT_MAX elements makes the int draw fail.
template <typename RandomIt>
void shuffle(RandomIt first, RandomIt last) {
  using Distance = typename std::iterator_traits<RandomIt>::difference_type;
  const Distance length = last - first;
  for (Distance i = 1; i < length; ++i)
    std::iter_swap(first + i, first + rnd.next(static_cast<int>(i + 1)));
}

}  // namespace rings
