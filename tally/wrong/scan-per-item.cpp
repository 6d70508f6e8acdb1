// Wrong: finds each written item by a scan over the counts from item 1: O(n) per item, O(n·m)
//
// Answers: m, n, then n cumulative counts on standard input; item i as many times as its count
//   rises above the one before, on one line.
// Method: keeps the counts; for each position j = 1 ... m of the expansion, scans the items from
//   1 for the first whose count reaches j, and writes it.
// Cost: O(n) per written item: about 5·10^10 steps for 10^5 counts and 10^6 items.
// Right on: every test, given the time.
// Wrong or stops on: too slow on many counts with a long expansion.
#include <cstdio>
#include <vector>

using namespace std;

int main() {
  int m = 0, n = 0;
  if (scanf("%d %d", &m, &n) != 2) return 0;
  vector<int> c((size_t)n);
  for (int& count : c)
    if (scanf("%d", &count) != 1) break;
  for (int j = 1; j <= m; ++j) {
    size_t i = 0;
    while (c[i] < j) ++i;
    printf("%zu ", i + 1);
  }
  printf("\n");
  return 0;
}
