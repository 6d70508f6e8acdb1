// squares-b: the number of squares in an n by m grid, for many grids.
// Method: put the smaller side first, then n(n+1)(3m−n+1)/6. Cost: O(1) per grid.
// Correct for any order of n and m while no product leaves the signed 64-bit range.
#include <utility>

#include "squares_io.h"

namespace {

int64_t countSquares(int64_t n, int64_t m) {
  if (n > m) std::swap(n, m);
  return wrapMul(wrapMul(n, wrapAdd(n, 1)), wrapAdd(wrapSub(wrapMul(3, m), n), 1)) / 6;
}

}  // namespace

int main() { return squares::answerAllTests(countSquares, squares::LineEnd::NewlineAndFlush); }
