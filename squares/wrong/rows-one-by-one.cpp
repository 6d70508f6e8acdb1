// Wrong: adds the squares up row by row, n steps per sheet: 10^10 steps on the largest tests
//
// Answers: T, then T sheets "n m" on standard input; the number of squares of cells of every
//   size on each sheet, one line per sheet.
// Method: for each top row i = 1 ... n, the squares whose top row is i: h = min(n - i + 1, m)
//   sizes, the size s fitting m - s + 1 times, hm - h(h - 1) / 2 in all, summed in 64 bits.
// Cost: O(n) per sheet, whatever m is: 1.5·10^10 steps for 20000 sheets of up to 10^6 rows.
// Right on: every sheet, given the time.
// Wrong or stops on: too slow on many sheets with many rows.
#include <algorithm>
#include <cstdio>
#include <utility>

using namespace std;

int main() {
  int T = 0;
  if (scanf("%d", &T) != 1) return 0;
  for (int test = 0; test < T; ++test) {
    long long n = 0, m = 0;
    if (scanf("%lld %lld", &n, &m) != 2) return 0;
    long long count = 0;
    for (long long i = 1; i <= n; ++i) {  // squares whose top row is i
      long long h = min(n - i + 1, m);
      count += h * m - h * (h - 1) / 2;
    }
    printf("%lld\n", count);
  }
  return 0;
}
