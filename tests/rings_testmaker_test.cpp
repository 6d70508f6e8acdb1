// The rings test generator as a black box: the recorded testlib runs reproduced byte for byte,
// the geometry every complete test must have over a range of C and n, the argument handling,
// the stops with their exact reports, and generated tests answered "-1" by rings-b.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/fits_in_memory.h"
#include "support/run_program.h"
#include "support/text.h"

namespace {

const std::string kProgram = "rings-testmaker";
const std::string kEmptyRangeReport = "FAIL random_t::next(long long n): n must be positive\n";
constexpr int64_t kMaxCoordinate = 1000000000;

struct Point {
  int64_t x, y;
  bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};

struct Passage {
  Point a, b;
};

int64_t ringOf(Point p) { return std::max(std::abs(p.x), std::abs(p.y)); }

// The numbers of each line; a line that is not decimal integers joined by single spaces fails.
std::vector<std::vector<int64_t>> numberLines(const std::string& out, const std::string& context) {
  std::vector<std::vector<int64_t>> lines;
  std::istringstream text(out);
  for (std::string line; std::getline(text, line);) {
    std::istringstream fields(line);
    std::vector<int64_t> numbers;
    std::string rebuilt;
    for (int64_t value; fields >> value;) {
      rebuilt += (numbers.empty() ? "" : " ") + std::to_string(value);
      numbers.push_back(value);
    }
    EXPECT_EQ(line, rebuilt) << "badly formed line in " << context;
    lines.push_back(numbers);
  }
  if (!out.empty()) {
    EXPECT_EQ(out.back(), '\n') << "last line unterminated in " << context;
  }
  return lines;
}

int64_t orientation(Point a, Point b, Point c) {
  int64_t cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (cross > 0) - (cross < 0);
}

// c, collinear with a and b, lies within their bounding box.
bool onSegment(Point a, Point b, Point c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

bool touch(const Passage& p, const Passage& q) {
  int64_t d1 = orientation(q.a, q.b, p.a), d2 = orientation(q.a, q.b, p.b);
  int64_t d3 = orientation(p.a, p.b, q.a), d4 = orientation(p.a, p.b, q.b);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && onSegment(q.a, q.b, p.a)) || (d2 == 0 && onSegment(q.a, q.b, p.b)) ||
         (d3 == 0 && onSegment(p.a, p.b, q.a)) || (d4 == 0 && onSegment(p.a, p.b, q.b));
}

// The passage from corner (r, −r) to (r − 1, 1 − r), or from (−r, r) to (1 − r, r − 1), which two
// sides of ring r can both make.
bool isSharedCornerPassage(const Passage& p) {
  Point outer = ringOf(p.a) > ringOf(p.b) ? p.a : p.b, inner = outer == p.a ? p.b : p.a;
  int64_t r = ringOf(outer);
  return (outer == Point{r, -r} && inner == Point{r - 1, 1 - r}) ||
         (outer == Point{-r, r} && inner == Point{1 - r, r - 1});
}

// Two passages may meet only in a common end point (not overlapping along a line), or be the same
// shared corner passage twice.
bool meetProperly(const Passage& p, const Passage& q) {
  bool same = (p.a == q.a && p.b == q.b) || (p.a == q.b && p.b == q.a);
  if (same) return isSharedCornerPassage(p);
  if (!touch(p, q)) return true;
  for (auto [common, u] : {std::pair{p.a, p.b}, std::pair{p.b, p.a}}) {
    for (auto [otherCommon, v] : {std::pair{q.a, q.b}, std::pair{q.b, q.a}}) {
      if (!(common == otherCommon)) continue;
      if (orientation(common, u, v) != 0) return true;
      return (u.x - common.x) * (v.x - common.x) + (u.y - common.y) * (v.y - common.y) < 0;
    }
  }
  return false;
}

// Passage lines first … first + count − 1: each joins ring r to ring r − 1 for some r in
// 1 … radius, and no two cross.
void expectPassagesValid(const std::vector<std::vector<int64_t>>& lines, size_t first, size_t count,
                         int64_t radius, const std::string& context) {
  ASSERT_GE(lines.size(), first + count) << context;
  std::vector<Passage> passages;
  for (size_t i = first; i < first + count; ++i) {
    ASSERT_EQ(lines[i].size(), 4u) << "line " << i + 1 << " of " << context;
    Passage passage{{lines[i][0], lines[i][1]}, {lines[i][2], lines[i][3]}};
    int64_t outer = std::max(ringOf(passage.a), ringOf(passage.b));
    int64_t inner = std::min(ringOf(passage.a), ringOf(passage.b));
    EXPECT_TRUE(outer == inner + 1 && outer >= 1 && outer <= radius)
        << "line " << i + 1 << " joins rings " << outer << " and " << inner << " in " << context;
    passages.push_back(passage);
  }
  for (size_t i = 0; i < passages.size(); ++i)
    for (size_t j = i + 1; j < passages.size(); ++j)
      ASSERT_TRUE(meetProperly(passages[i], passages[j]))
          << "lines " << first + i + 1 << " and " << first + j + 1 << " cross in " << context;
}

bool insideStructure(Point p, int64_t c) { return std::abs(p.x) <= c && std::abs(p.y) <= c; }

bool validOutsidePoint(Point p, int64_t c) {
  for (int64_t v : {std::abs(p.x), std::abs(p.y)})
    if (v < c + 1 || v > kMaxCoordinate) return false;
  return true;
}

// Everything a complete test for C, n and the order flag must be.
void expectCompleteTest(int64_t c, int64_t n, int64_t flag, const RunResult& run,
                        const std::string& context) {
  EXPECT_EQ(run.status, 0) << context;
  EXPECT_EQ(run.err, "") << context;
  std::vector<std::vector<int64_t>> lines = numberLines(run.out, context);
  size_t passageCount = static_cast<size_t>(std::max<int64_t>(n, 0));
  ASSERT_EQ(lines.size(), passageCount + 2) << context;
  EXPECT_EQ(lines[0], (std::vector<int64_t>{n, c})) << context;
  expectPassagesValid(lines, 1, passageCount, c, context);
  const std::vector<int64_t>& last = lines.back();
  ASSERT_EQ(last.size(), 4u) << context;
  Point first{last[0], last[1]}, second{last[2], last[3]};
  Point inside = flag != 0 ? first : second, outside = flag != 0 ? second : first;
  EXPECT_TRUE(insideStructure(inside, c)) << "inside point " << context;
  EXPECT_TRUE(validOutsidePoint(outside, c)) << "outside point " << context;
}

TEST(RingsTestmaker, ReproducesEveryRecordedTestlibRun) {
  const std::filesystem::path folder = std::filesystem::path(TEST_DATA_DIR) / "rings-testmaker";
  int32_t runs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".args") continue;
    std::filesystem::path base = entry.path();
    base.replace_extension();
    std::vector<std::string> args = linesOf(readFile(entry.path()));
    RunResult run = runProgram(kProgram, "", args);
    std::string command = shellLine(kProgram, "", args);
    EXPECT_EQ(run.out, readFile(base.string() + ".out")) << command;
    EXPECT_EQ(run.err, readFile(base.string() + ".err")) << command;
    EXPECT_EQ(run.status, std::atoi(readFile(base.string() + ".code").c_str())) << command;
    ++runs;
  }
  EXPECT_GE(runs, 8) << "recorded runs missing from " << folder;
}

TEST(RingsTestmaker, CompleteTestsHaveTheRequiredGeometry) {
  const std::vector<int64_t> radii = {1, 2, 3, 4, 5, 8, 13, 30};
  const std::vector<int64_t> flags = {1, 0, -3};
  int32_t run = 0;
  for (int64_t c : radii) {
    for (int64_t n : {int64_t{0}, int64_t{1}, c, c * c, 4 * c * c - 1, 4 * c * c}) {
      const int64_t flag = flags[run++ % flags.size()];
      std::vector<std::string> args = {std::to_string(c), std::to_string(n), std::to_string(flag)};
      expectCompleteTest(c, n, flag, runProgram(kProgram, "", args), shellLine(kProgram, "", args));
    }
  }
}

// Sparse sides of large rings take the set branch; coordinates grow large.
TEST(RingsTestmaker, SparseLargeRingsHaveTheRequiredGeometry) {
  struct Case {
    int64_t c, n, flag;
  };
  for (const Case& t :
       {Case{50, 30, 1}, Case{1000, 300, 0}, Case{999999999, 200, 7}, Case{123456, 1000, -1}}) {
    std::vector<std::string> args = {std::to_string(t.c), std::to_string(t.n),
                                     std::to_string(t.flag)};
    expectCompleteTest(t.c, t.n, t.flag, runProgram(kProgram, "", args),
                       shellLine(kProgram, "", args));
  }
}

// With n = 4·C² every side of ring r holds its 2r − 1 passages.
TEST(RingsTestmaker, FullRequestFillsEverySideToCapacity) {
  for (int64_t c : {1, 4, 9}) {
    std::vector<std::string> args = {std::to_string(c), std::to_string(4 * c * c), "1"};
    RunResult run = runProgram(kProgram, "", args);
    std::vector<std::vector<int64_t>> lines = numberLines(run.out, shellLine(kProgram, "", args));
    std::map<int64_t, int64_t> perRing;
    for (size_t i = 1; i + 1 < lines.size(); ++i)
      ++perRing[std::max({std::abs(lines[i][0]), std::abs(lines[i][1]), std::abs(lines[i][2]),
                          std::abs(lines[i][3])})];
    for (int64_t r = 1; r <= c; ++r)
      EXPECT_EQ(perRing[r], 8 * r - 4) << "ring " << r << " in " << shellLine(kProgram, "", args);
  }
}

TEST(RingsTestmaker, SameArgumentsSameTestAndAnyTextChangeReseeds) {
  const std::vector<std::string> args = {"6", "25", "1"};
  const std::string out = runProgram(kProgram, "", args).out;
  EXPECT_EQ(runProgram(kProgram, "", args).out, out);
  // The flag's text reseeds: the passages change, not only the order of the last line.
  for (const std::vector<std::string>& other :
       {std::vector<std::string>{"6", "25", "2"}, std::vector<std::string>{"6", "25", "01"},
        std::vector<std::string>{"6", "25", "1", ""}}) {
    std::vector<std::string> lines = linesOf(runProgram(kProgram, "", other).out);
    std::vector<std::string> original = linesOf(out);
    ASSERT_EQ(lines.size(), original.size()) << shellLine(kProgram, "", other);
    EXPECT_EQ(lines[0], original[0]);
    EXPECT_NE(std::vector<std::string>(lines.begin() + 1, lines.end() - 1),
              std::vector<std::string>(original.begin() + 1, original.end() - 1))
        << shellLine(kProgram, "", other);
  }
}

// Arguments are converted as atoi converts; the first line shows the converted values.
TEST(RingsTestmaker, ArgumentsConvertLikeAtoi) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {{" 3x", "+4", "1"}, "4 3"},
      {{"abc", "0", "1"}, "0 0"},
      {{"0", "-5", "1"}, "-5 0"},
      {{"2", "7.9", "yes"}, "7 2"},
  };
  for (const Case& c : cases) {
    RunResult run = runProgram(kProgram, "", c.args);
    std::vector<std::string> lines = linesOf(run.out);
    ASSERT_FALSE(lines.empty()) << shellLine(kProgram, "", c.args);
    EXPECT_EQ(lines[0], c.firstLine) << shellLine(kProgram, "", c.args);
    EXPECT_EQ(run.status, 0) << shellLine(kProgram, "", c.args);
  }
  // "yes" converts to 0: the outside point comes first.
  RunResult run = runProgram(kProgram, "", {"2", "7", "yes"});
  expectCompleteTest(2, 7, 0, run, shellLine(kProgram, "", {"2", "7", "yes"}));
}

// C = 999999999 leaves the outside magnitude exactly 10^9.
TEST(RingsTestmaker, LargestRadiusPutsTheOutsidePointAtTenToTheNinth) {
  const std::vector<std::string> args = {"999999999", "0", "1"};
  std::vector<std::vector<int64_t>> lines =
      numberLines(runProgram(kProgram, "", args).out, shellLine(kProgram, "", args));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(std::abs(lines[1][2]), kMaxCoordinate);
  EXPECT_EQ(std::abs(lines[1][3]), kMaxCoordinate);
}

TEST(RingsTestmaker, StopsWithTheirReportsAfterTheLinesBeforeThem) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
    int status;
    size_t passageLines;  // written before the stop, after the first line
    bool firstLineWritten;
  };
  const std::vector<Case> cases = {
      {{}, "rings-testmaker:21: check failed: argc >= 3\n", 1, 0, false},
      {{"5"}, "rings-testmaker:21: check failed: argc >= 3\n", 1, 0, false},
      {{"5", "3"}, "rings-testmaker:112: check failed: argc >= 4\n", 1, 3, true},
      {{"0", "0"}, "rings-testmaker:112: check failed: argc >= 4\n", 1, 0, true},
      {{"0", "3", "1"}, kEmptyRangeReport, 3, 0, true},
      {{"-3", "5", "1"}, kEmptyRangeReport, 3, 5, true},
      {{"-3", "5"}, kEmptyRangeReport, 3, 5, true},  // the draw fails before the count check
      {{"1000000000", "2", "1"}, kEmptyRangeReport, 3, 2, true},
      {{"2", "17", "1"},
       "rings-testmaker: 17 passages do not fit in rings 1 to 2, which hold at most 4·C² = 16\n",
       1,
       0,
       false},
      {{"-1", "5", "0"},
       "rings-testmaker: 5 passages do not fit in rings 1 to 1, which hold at most 4·C² = 4\n",
       1,
       0,
       false},
      {{"1073741824", "1", "1"},
       "rings-testmaker: outer radius 1073741824 is out of range: |C| must be below 2^30 = "
       "1073741824\n",
       1,
       0,
       false},
      {{"-1073741824", "0", "1"},
       "rings-testmaker: outer radius -1073741824 is out of range: |C| must be below 2^30 = "
       "1073741824\n",
       1,
       0,
       false},
      // atoi keeps the low 32 bits of an overlong number: 99999999999 becomes 1215752191.
      {{"99999999999", "1", "1"},
       "rings-testmaker: outer radius 1215752191 is out of range: |C| must be below 2^30 = "
       "1073741824\n",
       1,
       0,
       false},
  };
  for (const Case& c : cases) {
    const std::string command = shellLine(kProgram, "", c.args);
    RunResult run = runProgram(kProgram, "", c.args);
    EXPECT_EQ(run.err, c.err) << command;
    EXPECT_EQ(run.status, c.status) << command;
    std::vector<std::vector<int64_t>> lines = numberLines(run.out, command);
    if (!c.firstLineWritten) {
      EXPECT_EQ(run.out, "") << command;
      continue;
    }
    ASSERT_EQ(lines.size(), c.passageLines + 1) << command;
    EXPECT_EQ(lines[0],
              (std::vector<int64_t>{std::atoi(c.args[1].c_str()), std::atoi(c.args[0].c_str())}))
        << command;
    expectPassagesValid(lines, 1, c.passageLines, std::abs(std::atoll(c.args[0].c_str())), command);
  }
}

// 2·10^9 passages fit in the rings up to 30000 but not in memory (their records alone take 32 GB):
// refused before anything is written, rather than killed part way.
TEST(RingsTestmaker, RefusesPassagesBeyondMemory) {
  const int64_t passages = 2000000000;
  if (!(common::availableMemoryBytes() / 16 < static_cast<uint64_t>(passages)))
    GTEST_SKIP() << "this machine could hold the passages; the run would take too long";
  const std::vector<std::string> args = {"30000", std::to_string(passages), "1"};
  RunResult run = runProgram(kProgram, "", args);
  EXPECT_EQ(run.out, "") << shellLine(kProgram, "", args);
  EXPECT_EQ(run.err.rfind("rings-testmaker: 2000000000 passages need ", 0), 0u) << run.err;
  EXPECT_EQ(run.status, 1);
}

// One point inside and one outside on a ring no passage touches: every solver answers "-1".
TEST(RingsTestmaker, GeneratedTestsAreAnsweredMinusOneByRingsB) {
  const std::string solver = std::string(PROGRAM_DIR) + "/rings-b";
  if (access(solver.c_str(), X_OK) != 0) GTEST_SKIP() << "rings-b is not built in " << PROGRAM_DIR;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"5", "20", "1"}, std::vector<std::string>{"5", "100", "0"},
        std::vector<std::string>{"50", "400", "1"}, std::vector<std::string>{"1", "4", "1"},
        std::vector<std::string>{"0", "0", "0"}}) {
    const std::string test = runProgram(kProgram, "", args).out;
    EXPECT_EQ(runProgram("rings-b", test).out, "-1\n")
        << shellLine(kProgram, "", args) << " | rings-b";
  }
}

}  // namespace
