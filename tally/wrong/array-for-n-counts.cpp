// Wrong: sizes the expansion by the count limit, 10^5 + 5 items: a longer expansion stops the run
//
// Answers: m, n, then n cumulative counts on standard input; item i as many times as its count
//   rises above the one before, on one line.
// Method: fills an array of 100005 items, item i from position c(i-1) to c(i) - 1, through
//   vector::at, then writes the first m.
// Cost: O(n + m) time, O(1) memory (the fixed array).
// Right on: every test with at most 100005 items.
// Wrong or stops on: a longer expansion: vector::at throws std::out_of_range, which ends the run
//   (a run-time error).
#include <cstdio>
#include <vector>

using namespace std;

const int MAXN = 100000 + 5;

int main() {
  int m = 0, n = 0;
  if (scanf("%d %d", &m, &n) != 2) return 0;
  vector<int> items(MAXN);
  int prev = 0;
  for (int i = 1; i <= n; ++i) {
    int c = 0;
    if (scanf("%d", &c) != 1) break;
    for (int p = prev; p < c; ++p) items.at(size_t(p)) = i;
    prev = c;
  }
  for (int p = 0; p < m; ++p) printf("%d ", items.at(size_t(p)));
  printf("\n");
  return 0;
}
