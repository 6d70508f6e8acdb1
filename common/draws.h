// The random draws every generator makes: a seeded std::mt19937_64, whose sequence of numbers the
// standard fixes, and whole numbers taken from it by rejection, so that a seed gives the same
// draws with every standard library (std::uniform_int_distribution and std::shuffle do not: each
// library picks its own method). The generators, the tests and the benchmarks draw only here.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace generators {

using Random = std::mt19937_64;

// An inclusive range of whole numbers, as a command line writes it: LO..HI.
struct Span {
  int64_t low = 0, high = 0;
};

// Uniform in low … high (low <= high).
inline int64_t between(Random& random, int64_t low, int64_t high) {
  const uint64_t span = uint64_t(high) - uint64_t(low) + 1;  // 0: the whole 64-bit range
  if (span == 0) return int64_t(random());
  const uint64_t usable = Random::max() - (Random::max() % span + 1) % span;
  uint64_t value = random();
  while (value > usable) value = random();
  return int64_t(uint64_t(low) + value % span);
}

inline int64_t within(Random& random, Span span) { return between(random, span.low, span.high); }

inline bool chance(Random& random, int32_t percent) { return between(random, 0, 99) < percent; }

// One of the items, each as likely.
template <class Item>
const Item& pickFrom(Random& random, const std::vector<Item>& items) {
  return items[size_t(between(random, 0, int64_t(items.size()) - 1))];
}

// Fisher–Yates, every order as likely.
template <class Item>
void shuffle(Random& random, std::vector<Item>& items) {
  for (size_t i = items.size(); i > 1; --i)
    std::swap(items[i - 1], items[size_t(between(random, 0, int64_t(i) - 1))]);
}

}  // namespace generators
