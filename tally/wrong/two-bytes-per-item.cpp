// Wrong: writes into a buffer of 2 bytes per item (2 MiB), dropping the rest of a longer line
//
// Answers: m, n, then n cumulative counts on standard input; item i as many times as its count
//   rises above the one before, on one line.
// Method: streams the counts into one output buffer, sized for 10^6 items of one digit and a
//   space; an item that does not fit is not written. The buffer is written at the end.
// Cost: O(n + m) time, 2 MiB of memory.
// Right on: every test whose answer line has at most 2^21 bytes.
// Wrong or stops on: longer lines (10^6 items of two digits or more), cut short.
#include <cstdio>

static char out[1 << 21];

int main() {
  int m = 0, n = 0;
  if (scanf("%d %d", &m, &n) != 2) return 0;
  size_t length = 0;
  int prev = 0;
  for (int i = 1; i <= n; ++i) {
    int c = 0;
    if (scanf("%d", &c) != 1) break;
    for (int k = prev; k < c; ++k) {
      int written = snprintf(out + length, sizeof out - length, "%d ", i);
      if (length + size_t(written) < sizeof out) length += size_t(written);
    }
    prev = c;
  }
  fwrite(out, 1, length, stdout);
  printf("\n");
  return 0;
}
