// Wrong: fills its prefix-sum tables up to 999999 only: a 10^6 by 10^6 sheet reads an empty entry
//
// Answers: T, then T sheets "n m" on standard input; the number of squares of cells of every
//   size on each sheet, one line per sheet.
// Method: tables of 1 + ... + k and 1^2 + ... + k^2 made once; with k the shorter side and m the
//   longer, the count is the sum over i = 1 ... k of i(i + m - k), read from them in 64 bits.
// Cost: O(10^6) once, then O(1) per sheet; 16 MB of tables.
// Right on: every sheet whose shorter side is below 10^6.
// Wrong or stops on: a shorter side of exactly 10^6 (only 10^6 by 10^6) reads entries never
//   filled and prints 0.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using namespace std;

const int MAXS = 1000000;

int main() {
  vector<long long> sum(MAXS + 1), squares(MAXS + 1);  // 1 + ... + k, 1^2 + ... + k^2
  for (int k = 1; k < MAXS; ++k) {
    sum[size_t(k)] = sum[size_t(k - 1)] + k;
    squares[size_t(k)] = squares[size_t(k - 1)] + (long long)k * k;
  }
  int T = 0;
  if (scanf("%d", &T) != 1) return 0;
  for (int test = 0; test < T; ++test) {
    long long n = 0, m = 0;
    if (scanf("%lld %lld", &n, &m) != 2) return 0;
    if (n > m) swap(n, m);
    // Size s fits (n - s + 1)(m - s + 1) times; with i = n - s + 1 that is i(i + m - n).
    printf("%lld\n", squares[size_t(n)] + (m - n) * sum[size_t(n)]);
  }
  return 0;
}
