// squares-c: the number of squares in an n by m grid, for many grids.
// Method: n(n+1)(3m−n+1)/6 with the sides as read. Cost: O(1) per grid.
// Knowingly wrong: correct only when n <= m (and in a few other cases, such as n = m + 1).
#include "squares_io.h"

namespace {

int64_t countSquares(int64_t n, int64_t m) {
  return wrapMul(wrapMul(n, wrapAdd(n, 1)), wrapAdd(wrapSub(wrapMul(3, m), n), 1)) / 6;
}

}  // namespace

int main() { return squares::answerAllTests(countSquares, squares::LineEnd::NewlineAndFlush); }
