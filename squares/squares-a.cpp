// squares-a: the number of squares in an n by m grid, for many grids.
// Method: closed form over k = min(n, m): n·m·k − n·k(k−1)/2 − m·k(k−1)/2 + (k−1)k(2k−1)/6,
// with the two halvings as separate divisions. Cost: O(1) per grid. Correct for any order of
// n and m while no product leaves the signed 64-bit range; beyond it the wrapped value.
#include "squares_io.h"

namespace {

int64_t countSquares(int64_t n, int64_t m) {
  int64_t k = m <= n ? m : n;
  int64_t x = wrapMul(wrapMul(n, m), k);
  int64_t b = wrapMul(wrapMul(n, k), wrapSub(k, 1)) / 2;
  int64_t c = wrapMul(wrapMul(m, k), wrapSub(k, 1)) / 2;
  int64_t a = wrapMul(wrapMul(wrapSub(k, 1), k), wrapSub(wrapMul(2, k), 1)) / 6;
  return wrapAdd(a, wrapSub(wrapSub(x, b), c));
}

}  // namespace

int main() { return squares::answerAllTests(countSquares, squares::LineEnd::NewlineOnly); }
