// Wrong: keeps the expansion in 16-bit unsigned items, so every item past 65535 wraps to i - 65536
//
// Answers: m, n, then n cumulative counts on standard input; item i as many times as its count
//   rises above the one before, on one line.
// Method: fills an array of m items, 2 bytes each to save memory, item i from position c(i-1) to
//   c(i) - 1, then writes the array.
// Cost: O(n + m) time, O(m) memory.
// Right on: every test whose expansion holds no item above 65535.
// Wrong or stops on: items 65536 to 100000, written as 0 to 34464.
#include <cstdio>
#include <vector>

using namespace std;

int main() {
  int m = 0, n = 0;
  if (scanf("%d %d", &m, &n) != 2) return 0;
  vector<unsigned short> items((size_t)m);
  int prev = 0;
  for (int i = 1; i <= n; ++i) {
    int c = 0;
    if (scanf("%d", &c) != 1) break;
    for (int p = prev; p < c; ++p) items[size_t(p)] = (unsigned short)i;
    prev = c;
  }
  for (unsigned short item : items) printf("%d ", item);
  printf("\n");
  return 0;
}
