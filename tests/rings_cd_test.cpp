// The all-pairs rings solvers rings-c and rings-d: a table of worked and edge cases with each
// program's answer, the stop on a distance matrix too large for memory, and seeded cross-checks:
// rings-c against an independent shortest route, rings-d against rings-c on the tests where
// neither of its two dropped rules matters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/rings_reference.h"
#include "support/run_program.h"

namespace {

using rings_reference::Point;

struct Case {
  std::string what, input, expectedC, expectedD;  // expected lines without their "\n"
};

const std::vector<Case> kCases = {
    {"first worked example", "1 2\n2 0 1 0\n0 2 1 1\n", "6", "6"},
    {"second worked example: hypot(1, 1)", "1 2\n2 1 1 0\n2 1 1 0\n", "1.4142135623730951455",
     "1.4142135623730951455"},
    {"S = T without passages", "0 3\n2 1 2 1\n", "0", "0"},
    {"S = T on a passage end", "1 3\n1 0 2 0\n2 0 2 0\n", "0", "0"},
    {"n = 0, one side of ring 3", "0 5\n3 1 3 -2\n", "3", "3"},
    {"n = 0, two sides meeting at a corner", "0 5\n3 1 1 3\n", "4", "-1"},
    {"n = 0, different rings", "0 5\n1 0 2 0\n", "-1", "-1"},
    {"n = 0, chord of line x = 0", "0 2\n0 2 0 -2\n", "8", "4"},
    {"n = 0, chord of line y = 0", "0 2\n-2 0 2 0\n", "8", "4"},
    {"both points outside, on ring 5", "0 2\n1 5 1 -5\n", "18", "10"},
    {"opposite corners of ring 10^9", "0 1\n1000000000 -1000000000 -1000000000 1000000000\n",
     "4000000000", "-1"},
    {"C is never used", "1 0\n2 0 1 0\n0 2 1 1\n", "6", "6"},
    {"one point inside, one outside (generated shape)", "1 2\n2 0 1 0\n1 0 5 7\n", "-1", "-1"},
    {"chord open: nothing between (0, 2) and (0, -2)", "1 5\n2 1 1 1\n0 2 0 -2\n", "8", "4"},
    {"chord blocked by a passage end at (0, 0)", "2 5\n0 0 1 0\n2 1 1 1\n0 2 0 -2\n", "8", "8"},
    {"blocked chord leaves S with no edge", "1 5\n0 0 1 1\n0 2 0 -2\n", "8", "-1"},
    {"(0, 0) has no side edge to (0, 1)", "1 3\n0 0 2 0\n0 1 0 0\n", "-1", "-1"},
    {"two passages meet at (0, 0)", "2 3\n0 0 2 0\n0 0 0 -1\n2 0 0 -1\n", "3", "3"},
    {"passages sharing an end point", "2 5\n1 0 2 0\n2 0 3 0\n1 0 3 0\n", "2", "2"},
    {"crossing passages do not connect", "2 5\n-2 0 2 0\n0 -3 0 3\n-2 0 0 3\n", "-1", "-1"},
    {"repeated and zero-length passages", "3 2\n2 0 1 0\n2 0 1 0\n1 1 1 1\n0 2 1 1\n", "6", "6"},
    {"n < 0 reads no passage", "-3 4\n1 1 -1 -1\n", "4", "-1"},
    {"no input at all", "", "0", "0"},
    {"input ends inside a passage line", "2 4\n1 1 2 2\n0 1\n", "0", "0"},
    {"huge n on a short input", "2000000000 4\n1 1 2 2\n", "0", "0"},
};

TEST(RingsCD, EachProgramAnswersTheCaseTable) {
  for (const Case& c : kCases) {
    for (const auto& [program, expected] :
         {std::pair{"rings-c", c.expectedC}, std::pair{"rings-d", c.expectedD}}) {
      RunResult run = runProgram(program, c.input);
      EXPECT_EQ(run.out, expected + "\n") << c.what << "\n" << shellLine(program, c.input);
      EXPECT_EQ(run.status, 0) << shellLine(program, c.input);
      EXPECT_EQ(run.err, "") << shellLine(program, c.input);
    }
  }
}

// Coordinates outside the ranges the solvers rely on: differences wrap around, radius 2^31 has no
// corner of its own; the run must still end normally with one line.
TEST(RingsCD, ExtremeCoordinatesEndNormally) {
  const std::string input = "1 0\n-2147483648 0 2147483647 0\n-2147483648 -2147483648 0 0\n";
  for (const std::string program : {"rings-c", "rings-d"}) {
    RunResult run = runProgram(program, input);
    EXPECT_EQ(run.status, 0) << shellLine(program, input);
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << shellLine(program, input);
  }
}

// Passages (2i + 1, 0)–(2i + 2, 0) put every end point on a ring of its own: V = 10n vertices.
TEST(RingsCD, MatrixBeyondMemoryStopsWithTheSizeNeeded) {
  const int32_t n = 100000;
  std::string input = std::to_string(n) + " 5\n";
  for (int32_t i = 0; i < n; ++i)
    input += std::to_string(2 * i + 1) + " 0 " + std::to_string(2 * i + 2) + " 0\n";
  input += "1 0 1 0\n";
  for (const std::string program : {"rings-c", "rings-d"}) {
    RunResult run = runProgram(program, input);
    EXPECT_EQ(run.status, 1) << program;
    EXPECT_EQ(run.out, "") << program;
    EXPECT_EQ(run.err, program + ": 1000000 vertices need 7450.6 GiB\n") << program;
  }
}

int64_t ringOf(int64_t x, int64_t y) { return std::max(std::llabs(x), std::llabs(y)); }

// Whether some two neighbours on a vertical or horizontal line lie on one ring but not both on
// that line's side of it: the pairs that rings-d joins by a chord.
bool hasChord(const std::set<Point>& vertices) {
  std::map<int32_t, std::vector<int32_t>> vertical, horizontal;  // ordered along each line
  for (Point p : vertices) vertical[p.x].push_back(p.y);
  for (Point p : vertices) horizontal[p.y].push_back(p.x);
  for (auto* lines : {&vertical, &horizontal}) {
    for (auto& [line, along] : *lines) {
      std::sort(along.begin(), along.end());
      for (size_t i = 1; i < along.size(); ++i) {
        int64_t a = along[i - 1], b = along[i], side = std::llabs(line);
        bool sameRing = ringOf(line, a) == ringOf(line, b);
        if (sameRing && !(std::llabs(a) <= side && std::llabs(b) <= side)) return true;
      }
    }
  }
  return false;
}

// rings-d drops the corners of S's and T's rings and the side test on lines; it prints what
// rings-c prints when the rings of S and T hold passage ends (so both have the same vertices)
// and no chord arises among those vertices.
bool ringsDAgreesWithC(const rings_reference::RingsTest& test) {
  std::set<int64_t> passageRings;
  std::set<Point> vertices = {test.start, test.end};
  for (const auto& p : test.passages) {
    passageRings.insert(rings_reference::ringOf(p.a));
    passageRings.insert(rings_reference::ringOf(p.b));
    vertices.insert(p.a);
    vertices.insert(p.b);
  }
  if (!passageRings.count(rings_reference::ringOf(test.start)) ||
      !passageRings.count(rings_reference::ringOf(test.end)))
    return false;
  for (int64_t r : passageRings) {
    int32_t k = static_cast<int32_t>(r);
    vertices.insert({{k, k}, {-k, k}, {k, -k}, {-k, -k}});
  }
  return !hasChord(vertices);
}

// Decimal text of a whole length, as rings-c prints it.
std::string wholeNumber(long double length) { return std::to_string(std::llround(length)); }

TEST(RingsCD, SeededStructuredTestsAgreeWithIndependentRoutes) {
  const int kTestsPerShape = 100;
  int agreeing = 0;
  for (bool integerLengths : {false, true}) {
    rings_gen::TestShape shape;
    shape.integerLengths = integerLengths;
    for (uint64_t seed = 1; seed <= kTestsPerShape; ++seed) {
      const rings_reference::RingsTest test = rings_gen::randomTest(seed, shape);
      const auto expected = rings_reference::shortestRoute(test);
      const RunResult c = runProgram("rings-c", test.text);
      // Whole passage lengths make every sum exact, so the printed line is exact too.
      if (integerLengths && expected) {
        EXPECT_EQ(c.out, wholeNumber(*expected) + "\n") << shellLine("rings-c", test.text);
      } else {
        EXPECT_EQ(rings_reference::answerMismatch(c.out, expected), "")
            << shellLine("rings-c", test.text);
      }
      if (ringsDAgreesWithC(test)) {
        ++agreeing;
        EXPECT_EQ(runProgram("rings-d", test.text).out, c.out) << shellLine("rings-d", test.text);
      }
    }
  }
  // The comparison must not pass by having nothing to compare.
  EXPECT_GT(agreeing, kTestsPerShape / 4);
}

}  // namespace
