// Wrong: keeps the shorter side in a 32-bit unsigned, so k(k + 1) wraps once k passes 65535
//
// Answers: T, then T sheets "n m" on standard input; the number of squares of cells of every
//   size on each sheet, one line per sheet.
// Method: with k the shorter side and m the longer, k(k + 1)(3m - k + 1) / 6, the first product
//   formed in 32-bit unsigned arithmetic.
// Cost: O(1) per sheet.
// Right on: sheets whose shorter side is at most 65535.
// Wrong or stops on: a shorter side of 65536 or more: k(k + 1) keeps only its low 32 bits
//   (65536 by 65536 gives 1431666688 instead of 93827139731456).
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
    unsigned k = unsigned(n);  // a side is at most 10^6
    // Sizes s = 1 ... k fit (k - s + 1)(m - s + 1) times: k(k + 1)(3m - k + 1) / 6 in all.
    printf("%lld\n", (long long)(k * (k + 1)) * (3 * m - k + 1) / 6);
  }
  return 0;
}
