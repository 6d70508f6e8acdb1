// Wrong: writes an item once when its count rises, whatever the rise: repeated items appear once
//
// Answers: m, n, then n cumulative counts on standard input; item i as many times as its count
//   rises above the one before, on one line.
// Method: streams the counts; when a count exceeds the one before, writes the item once.
// Cost: O(n) time, O(1) memory.
// Right on: counts whose every step is 0 or 1.
// Wrong or stops on: any step of 2 or more: the item is written once, not once per unit.
#include <cstdio>

int main() {
  int m = 0, n = 0;
  if (scanf("%d %d", &m, &n) != 2) return 0;
  int prev = 0;
  for (int i = 1; i <= n; ++i) {
    int c = 0;
    if (scanf("%d", &c) != 1) break;
    if (c > prev) printf("%d ", i);
    prev = c;
  }
  printf("\n");
  return 0;
}
