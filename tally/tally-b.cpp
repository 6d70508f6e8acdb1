// tally-b: writes the expansion of cumulative counts with any steps.
// Method: streams the counts with formatted scanning; item i is written once per unit its count
// rises; a fall writes nothing and lowers the reference for the items after it.
// Cost: O(n + length of the expansion) time, O(1) memory.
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
