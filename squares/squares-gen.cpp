// squares-gen: writes one random squares input from a seed and ranges
//
// Answers: squares-gen --seed=S [--T=LO..HI] [--sides=LO..HI] [--order=any|le|gt|eq] writes one
//   squares input, the same bytes for the same options.
// Method: the draws of squares_gen.h, which the squares tests, tools/verify and the benchmarks
//   share.
// Cost: linear in the grids written.
// Right on: any ranges it accepts; a test generator, not a solver.
// Wrong or stops on: a malformed option or an empty range: a one-line refusal and status 2.
#include <iostream>

#include "command_line.h"
#include "squares_gen.h"

namespace {

const char kUsage[] =
    "usage: squares-gen --seed=S [--T=LO..HI] [--sides=LO..HI] [--order=any|le|gt|eq]\n"
    "Writes one squares input of T grids (default 300) to standard output; the same options\n"
    "write the same bytes with any standard library. n and m are drawn uniformly in --sides\n"
    "(default 0..100000), then put in the order asked:\n"
    "  --order=any  as drawn (default)\n"
    "  --order=le   n <= m (a pair drawn the other way is swapped)\n"
    "  --order=gt   n > m (swapped; an equal pair becomes n + 1, m, or n, m - 1 at the top of\n"
    "               --sides; n + 1 beyond it only when --sides is one value)\n"
    "  --order=eq   m = n\n"
    "Exit 2: bad command line (one line on standard error, nothing written).\n";

// Sides within 64 bits, with room for the n + 1 of --order=gt.
constexpr int64_t kLargestSide = 1000000000000000000;
constexpr int64_t kMostGrids = 100000000;

squares_gen::Order orderOf(const generators::CommandLine& line) {
  const std::string order = line.word("order", {"any", "le", "gt", "eq"});
  if (order == "le") return squares_gen::Order::le;
  if (order == "gt") return squares_gen::Order::gt;
  if (order == "eq") return squares_gen::Order::eq;
  return squares_gen::Order::any;
}

}  // namespace

int main(int argc, char** argv) {
  const generators::CommandLine line(argc, argv, kUsage, {"seed", "T", "sides", "order"}, {});
  const uint64_t seed = line.seed();
  const generators::Span grids = line.span("T", {300, 300}, {0, kMostGrids});
  const generators::Span sides = line.span("sides", {0, 100000}, {0, kLargestSide});
  const squares_gen::Order order = orderOf(line);
  generators::Random random(seed);
  const int64_t count = generators::within(random, grids);
  std::string text = std::to_string(count) + "\n";
  for (int64_t i = 0; i < count; ++i) {
    text += squares_gen::gridLine(squares_gen::randomGrid(random, sides, order));
    if (text.size() > (1 << 16)) {
      std::cout << text;
      text.clear();
    }
  }
  std::cout << text;
  return 0;
}
