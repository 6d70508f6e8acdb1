// The tally generator: seeded counts that the tally tests, tools/verify (through tally-gen),
// bench/ and bench/growth all draw, the same with every standard library (draws.h).
//
// API (stable):
//   tally_gen::randomCounts(random, counts, steps) -> std::vector<int64_t>
//       a number of counts drawn in `counts`, each the one before plus a step drawn in `steps`
//       (the first from 0); negative steps make counts that fall
//   endingAt(counts, last) -> the counts scaled so that the last is exactly `last`: each count
//       c becomes c * last / cn, rounded down, which keeps counts that never fall in order (all
//       counts 0: only the last changes)
//   expansionLength(counts) -> the items of the whole expansion: the sum of the rises
//   inputOf(counts) -> the whole input, with m the expansion's length: the one m for which every
//       solver writes the whole expansion
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draws.h"

namespace tally_gen {

inline std::vector<int64_t> randomCounts(generators::Random& random, generators::Span counts,
                                         generators::Span steps) {
  std::vector<int64_t> drawn(size_t(generators::within(random, counts)));
  int64_t count = 0;
  for (int64_t& c : drawn) c = count += generators::within(random, steps);
  return drawn;
}

// The counts are at most 2^31 - 1 and so is `last`: every product fits in 64 bits.
inline std::vector<int64_t> endingAt(std::vector<int64_t> counts, int64_t last) {
  if (counts.empty()) return counts;
  const int64_t end = counts.back();
  for (int64_t& c : counts) c = end > 0 ? c * last / end : 0;
  counts.back() = last;
  return counts;
}

inline int64_t expansionLength(const std::vector<int64_t>& counts) {
  int64_t length = 0, previous = 0;
  for (int64_t count : counts) {
    if (count > previous) length += count - previous;
    previous = count;
  }
  return length;
}

inline std::string inputOf(const std::vector<int64_t>& counts) {
  std::string input =
      std::to_string(expansionLength(counts)) + " " + std::to_string(counts.size()) + "\n";
  for (size_t i = 0; i < counts.size(); ++i)
    input += (i == 0 ? "" : " ") + std::to_string(counts[i]);
  return input + "\n";
}

}  // namespace tally_gen
