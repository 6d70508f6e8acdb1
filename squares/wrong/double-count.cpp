// Wrong: computes the count in double, whose 53 bits hold it exactly only below about 9·10^15
//
// Answers: T, then T sheets "n m" on standard input; the number of squares of cells of every
//   size on each sheet, one line per sheet.
// Method: with n the shorter side, n(n + 1)(3m - n + 1) / 6 in double, printed rounded.
// Cost: O(1) per sheet.
// Right on: sheets whose count and intermediate products stay below 2^53 (shorter side up to
//   about 10^5).
// Wrong or stops on: large sheets: the product rounds, and 10^6 by 10^6 prints
//   333333833333499968 instead of 333333833333500000.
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
    if (n > m) swap(n, m);
    // Sizes s = 1 ... n fit (n - s + 1)(m - s + 1) times: n(n + 1)(3m - n + 1) / 6 in all.
    double count = double(n) * double(n + 1) * double(3 * m - n + 1) / 6;
    printf("%.0f\n", count);
  }
  return 0;
}
