// The reading loop shared by the streaming tally solvers: m and n, then n counts, each handed
// to the caller with the count before it; the line's newline after the last one.
#pragma once

#include <cstdint>
#include <cstdio>

// writeItem(i, prev, x) writes whatever item i contributes when the count moves from prev to x.
template <class WriteItem>
void streamCounts(WriteItem writeItem) {
  int32_t m = 0, n = 0, x = 0;
  if (std::scanf("%d%d", &m, &n) == 2) {
    int32_t prev = 0;
    for (int64_t i = 1; i <= n; ++i) {
      // A failed scan leaves x at the last count, a step of 0 that writes nothing; since every
      // later scan fails too, stopping here writes the same bytes without spinning to n.
      if (std::scanf("%d", &x) != 1) break;
      writeItem(static_cast<int32_t>(i), prev, x);
      prev = x;
    }
  }
  std::printf("\n");
}
