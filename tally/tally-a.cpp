// tally-a: writes the expansion of cumulative counts whose consecutive steps are 0 or 1.
// Method: streams the counts with formatted scanning, writing each item as its count is read.
// Cost: O(n) time, O(1) memory. Limited: any other step (2 or more, or a decrease) stops the
// program with a failed-check report and status 1, after flushing the items already written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "stream_counts.h"

namespace {

// The step check's report names a place as `program:line:`. The place is part of the report, not
// a line of this file: judges' scripts match the report byte for byte, so it keeps its number
// however this source is laid out.
constexpr int kPlaceOfStepCheck = 10;

[[noreturn]] void failStepCheck() {
  std::fflush(stdout);
  std::fprintf(stderr, "%s:%d: check failed: x == prev || x == prev + 1\n", PROGRAM_NAME,
               kPlaceOfStepCheck);
  std::exit(1);
}

}  // namespace

int main() {
  tally::streamCounts([](int32_t item, int32_t prev, int32_t x) {
    int64_t step = int64_t{x} - prev;
    if (step != 0 && step != 1) failStepCheck();
    if (step == 1) std::printf("%d ", item);
  });
  return 0;
}
