// The reading loop shared by the streaming tally solvers: m and n, then n counts, each handed
// to the caller with the count before it; the line's newline after the last one.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdio>

namespace tally {

// Whether every later scan with "%d" must fail as the last one did: at the end of the input, or
// before a character that no number starts with (a failed scan has already taken the spaces and
// a lone sign before it, and leaves that character for the next scan).
inline bool scanningIsStuck(int scanned) {
  if (scanned == EOF) return true;
  const int next = std::getc(stdin);
  if (next == EOF) return true;
  std::ungetc(next, stdin);
  return !std::isdigit(next) && !std::isspace(next) && next != '+' && next != '-';
}

// writeItem(i, prev, x) writes whatever item i contributes when the count moves from prev to x.
template <class WriteItem>
void streamCounts(WriteItem writeItem) {
  int32_t m = 0, n = 0, x = 0;
  if (std::scanf("%d%d", &m, &n) == 2) {
    int32_t prev = 0;
    for (int64_t i = 1; i <= n; ++i) {
      // A failed scan leaves x at the last count, a step of 0 that writes nothing. Once every
      // later scan must fail too, stopping here writes the same bytes without spinning to n.
      const int scanned = std::scanf("%d", &x);
      if (scanned != 1 && scanningIsStuck(scanned)) break;
      writeItem(static_cast<int32_t>(i), prev, x);
      prev = x;
    }
  }
  std::printf("\n");
}

}  // namespace tally
