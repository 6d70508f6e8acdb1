// The squares generator: seeded grids that the squares tests, tools/verify (through squares-gen),
// bench/ and bench/growth all draw, the same with every standard library (draws.h).
//
// API (stable):
//   squares_gen::Grid{n, m};  Order: any, le (n <= m), gt (n > m), eq (n = m)
//   randomGrid(random, sides, order) -> Grid   n and m drawn in sides, then put in the order
//   inputOf(grids) -> the whole input, T first
//
// For `le` and `gt` a pair in the wrong order is swapped, and an equal pair asked to be `gt`
// moves one apart within the range: n + 1, or m - 1 at its top; only a range of one value makes
// n one above it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "draws.h"

namespace squares_gen {

struct Grid {
  int64_t n = 0, m = 0;
};

enum class Order { any, le, gt, eq };

inline Grid randomGrid(generators::Random& random, generators::Span sides, Order order) {
  Grid grid;
  grid.n = generators::within(random, sides);
  grid.m = generators::within(random, sides);
  if (order == Order::eq) grid.m = grid.n;
  bool wrong = (order == Order::le && grid.n > grid.m) || (order == Order::gt && grid.n <= grid.m);
  if (!wrong) return grid;
  if (grid.n != grid.m)
    std::swap(grid.n, grid.m);
  else if (grid.n < sides.high)
    grid.n += 1;
  else if (grid.m > sides.low)
    grid.m -= 1;
  else
    grid.n += 1;  // one value only: n > m needs one beyond it
  return grid;
}

inline std::string gridLine(const Grid& grid) {
  return std::to_string(grid.n) + " " + std::to_string(grid.m) + "\n";
}

inline std::string inputOf(const std::vector<Grid>& grids) {
  std::string input = std::to_string(grids.size()) + "\n";
  for (const Grid& grid : grids) input += gridLine(grid);
  return input;
}

}  // namespace squares_gen
