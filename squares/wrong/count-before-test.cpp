// Wrong: reads and answers a sheet before it tests the count, so T = 0 still prints a line "0"
//
// Answers: T, then T sheets "n m" on standard input; the number of squares of cells of every
//   size on each sheet, one line per sheet.
// Method: with n the shorter side, n(n + 1)(3m - n + 1) / 6 in 64 bits, in a loop that tests
//   the count of sheets left at its end (do ... while).
// Cost: O(1) per sheet.
// Right on: every input with T >= 1.
// Wrong or stops on: T = 0: the read fails, the sides stay 0 and "0" is printed where nothing is
//   expected.
#include <algorithm>
#include <cstdio>
#include <utility>

using namespace std;

int main() {
  int T = 0;
  if (scanf("%d", &T) != 1) return 0;
  do {
    long long n = 0, m = 0;
    if (scanf("%lld %lld", &n, &m) != 2) n = m = 0;
    if (n > m) swap(n, m);
    // Sizes s = 1 ... n fit (n - s + 1)(m - s + 1) times: n(n + 1)(3m - n + 1) / 6 in all.
    printf("%lld\n", n * (n + 1) * (3 * m - n + 1) / 6);
  } while (--T > 0);
  return 0;
}
