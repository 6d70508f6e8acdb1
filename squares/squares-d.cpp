// squares-d: the number of squares in an n by m grid, for many grids.
// Method: the sum of squares n(n+1)(2n+1)/6 from n alone; m is read and not used.
// Cost: O(1) per grid. Knowingly wrong: correct only when n = m.
#include "squares_io.h"

namespace {

int64_t countSquares(int64_t n, int64_t /*m*/) {
  return wrapMul(wrapMul(n, wrapAdd(n, 1)), wrapAdd(wrapMul(2, n), 1)) / 6;
}

}  // namespace

int main() { return squares::answerAllTests(countSquares, squares::LineEnd::NewlineAndFlush); }
