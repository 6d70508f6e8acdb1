// The squares counters: each program's column of the edge-case table, the wrap-around cases,
// the main loop's handling of T and of input that ends early, and a seeded cross-check of every
// program against a direct count on the range where its formula holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "squares/squares_gen.h"
#include "support/run_program.h"

namespace {

const std::vector<std::string> kPrograms = {"squares-a", "squares-b", "squares-c", "squares-d",
                                            "squares-e"};

struct GridCase {
  int64_t n, m;
  std::vector<std::string> expected;  // one per program, in kPrograms order
};

const std::vector<GridCase> kGridCases = {
    {1, 1, {"1", "1", "1", "1", "1"}},
    {2, 3, {"8", "8", "8", "5", "8"}},
    {4, 2, {"11", "11", "10", "30", "11"}},
    {10, 20, {"935", "935", "935", "385", "935"}},
    {20, 10, {"935", "935", "770", "2870", "935"}},
    {0, 5, {"0", "0", "0", "0", "0"}},
    {5, 0, {"0", "0", "-20", "55", "0"}},
    {-2, -3, {"-2", "-2", "-2", "-1", "0"}},
    // n = m = 10^6: no product leaves 64 bits, so all five print n(n+1)(2n+1)/6.
    {1000000,
     1000000,
     {"333333833333500000", "333333833333500000", "333333833333500000", "333333833333500000",
      "333333833333500000"}},
    // n = m = 2·10^6: n(n+1)(2n+1) wraps; the closed forms print the wrapped product over 6,
    // the loop prints the exact count.
    {2000000,
     2000000,
     {"-407788678951258602", "-407788678951258602", "-407788678951258602", "-407788678951258602",
      "2666668666667000000"}},
};

// The count the problem asks for, by its definition, in 128 bits.
__int128 directCount(int64_t n, int64_t m) {
  __int128 total = 0;
  for (int64_t s = 1; s <= n && s <= m; ++s) total += __int128(n - s + 1) * (m - s + 1);
  return total;
}

std::string decimal(__int128 value) {
  if (value == 0) return "0";
  bool negative = value < 0;
  std::string digits;
  for (; value != 0; value /= 10)
    digits.insert(digits.begin(), char('0' + std::abs(int(value % 10))));
  return negative ? "-" + digits : digits;
}

TEST(Squares, EachProgramAnswersTheEdgeCaseTable) {
  for (size_t p = 0; p < kPrograms.size(); ++p) {
    for (const GridCase& grid : kGridCases) {
      std::string input = "1\n" + std::to_string(grid.n) + " " + std::to_string(grid.m) + "\n";
      RunResult run = runProgram(kPrograms[p], input);
      EXPECT_EQ(run.out, grid.expected[p] + "\n") << shellLine(kPrograms[p], input);
      EXPECT_EQ(run.status, 0) << shellLine(kPrograms[p], input);
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(Squares, AllGridsOfOneInputAnsweredInOrder) {
  std::string input = std::to_string(kGridCases.size()) + "\n";
  for (const GridCase& grid : kGridCases)
    input += std::to_string(grid.n) + " " + std::to_string(grid.m) + "\n";
  for (size_t p = 0; p < kPrograms.size(); ++p) {
    std::string expected;
    for (const GridCase& grid : kGridCases) expected += grid.expected[p] + "\n";
    EXPECT_EQ(runProgram(kPrograms[p], input).out, expected) << shellLine(kPrograms[p], input);
  }
}

TEST(Squares, MainLoopEdgeCases) {
  struct Case {
    std::string input, expected;
  };
  const std::vector<Case> cases = {
      {"0\n", ""},                // T = 0 writes nothing
      {"-3\n1 1\n", ""},          // negative T writes nothing
      {"", ""},                   // no input at all: T stays 0
      {"3\n2 3\n", "8\n8\n8\n"},  // missing pairs repeat the previous line
      {"2\n2 3\n4", "8\n20\n"},   // a half pair: n is read, m keeps 3
      {"2\n", "0\n0\n"},          // no pair at all: n and m start at 0
  };
  for (const std::string& program : {std::string("squares-a"), std::string("squares-e")}) {
    for (const Case& c : cases) {
      RunResult run = runProgram(program, c.input);
      EXPECT_EQ(run.out, c.expected) << shellLine(program, c.input);
      EXPECT_EQ(run.status, 0);
    }
  }
}

// Seeded random grids: a, b and e are right everywhere; c when n <= m; d when n = m.
TEST(Squares, SeededGridsAgreeWithDirectCountWhereEachFormulaHolds) {
  generators::Random random(20261214);
  const int kGrids = 400;
  std::vector<squares_gen::Grid> grids;
  for (int i = 0; i < kGrids; ++i) {
    const squares_gen::Order order = i % 5 == 0 ? squares_gen::Order::eq : squares_gen::Order::any;
    grids.push_back(squares_gen::randomGrid(random, {0, 3000}, order));
  }
  const std::string input = squares_gen::inputOf(grids);
  for (const std::string& program : kPrograms) {
    std::string out = runProgram(program, input).out;
    size_t start = 0;
    for (auto [n, m] : grids) {
      size_t end = out.find('\n', start);
      ASSERT_NE(end, std::string::npos) << program << " wrote too few lines";
      std::string line = out.substr(start, end - start);
      start = end + 1;
      bool holds = program == "squares-c" ? n <= m : program == "squares-d" ? n == m : true;
      if (holds) {
        EXPECT_EQ(line, decimal(directCount(n, m))) << program << " on grid " << n << " " << m;
      }
    }
  }
}

}  // namespace
