// tally-a: streams; steps of 0 or 1 only, stops on any other
//
// Answers: one tally test on standard input (m, n, then n cumulative counts); item i once for
//   each unit its count rises, each followed by a space, then "\n".
// Method: streams the counts with formatted scanning (stream_counts.h), writing each item as its
//   count is read.
// Cost: O(n) time, O(1) memory.
// Right on: counts whose consecutive steps are 0 or 1, with m the length of the whole expansion
//   (m is read and not used).
// Wrong or stops on: any other step (2 or more, or a decrease) stops the program with
//   "tally-a:10: check failed: x == prev || x == prev + 1" and status 1, after flushing the items
//   already written; the final "\n" is not written then.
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
