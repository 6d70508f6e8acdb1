// tally-b: streams; any steps
//
// Answers: one tally test on standard input (m, n, then n cumulative counts); item i once for
//   each unit its count rises, each followed by a space, then "\n".
// Method: streams the counts with formatted scanning (stream_counts.h); a fall writes nothing
//   and lowers the reference for the items after it.
// Cost: O(n + length of the expansion) time, O(1) memory.
// Right on: any counts, with m the length of the whole expansion (m is read and not used).
// Wrong or stops on: m below the expansion's length: the whole expansion is written all the
//   same. Never stops early.
#include <cstdint>
#include <cstdio>

#include "stream_counts.h"

int main() {
  tally::streamCounts([](int32_t item, int32_t prev, int32_t x) {
    // The rise can exceed the 32-bit range (from a negative count to a large one).
    for (int64_t copies = int64_t{x} - prev; copies > 0; --copies) std::printf("%d ", item);
  });
  return 0;
}
