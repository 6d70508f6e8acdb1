// rings-structure, the command line of the test support's rings generator that tools/verify and
// the benchmarks run: it writes exactly randomTest's test for the same seed and shape, every
// layout passes rings-validate within the ranges asked for, and a bad command line is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/rings_reference.h"
#include "support/run_program.h"

namespace {

using rings_reference::Layout;
using rings_reference::TestShape;

// Runs the tool by its path with empty standard input, since the command line alone decides what
// it writes.
RunResult structure(const std::vector<std::string>& args) { return runPath(TOOL_PATH, "", args); }

// One test described twice, as command line and as shape; the two must agree, so change them
// together.
struct Case {
  std::vector<std::string> args;
  TestShape shape;
  std::vector<std::string> ranges;  // what rings-validate is asked to check
};

// A shape lists upper bounds before lower ones: {12, 40, false, 2, 5} is C in 2..12 and n in
// 5..40. The ladder rows keep 12 as the shape's C bound, yet are validated at C = 41 and 80,
// because that layout sets C itself; likewise facing expects n = 0 despite the 30.
const std::vector<Case> kCases = {
    {{"--seed=7"}, {}, {"--C=1..12", "--n=0..30"}},
    {{"--seed=8", "--C=2..12", "--n=5..40"}, {12, 40, false, 2, 5}, {"--C=2..12", "--n=5..40"}},
    {{"--seed=9", "--C=300", "--n=2000"}, {300, 2000, false, 300, 2000}, {"--C=300", "--n=2000"}},
    {{"--seed=10", "--C=15", "--n=0..60", "--whole-lengths"}, {15, 60, true, 15}, {"--C=15"}},
    {{"--seed=11", "--n=40", "--ladder=1"}, {12, 40, false, 1, 40, Layout::ladder, 1},
     {"--C=41", "--n=40"}},
    {{"--seed=12", "--n=40", "--ladder=2"}, {12, 40, false, 1, 40, Layout::ladder, 2},
     {"--C=80", "--n=40"}},
    {{"--seed=13", "--C=3..12", "--facing"}, {12, 30, false, 3, 0, Layout::facing},
     {"--C=3..12", "--n=0"}},
};

TEST(RingsStructure, WritesRandomTestsTextWhichIsValid) {
  for (const Case& c : kCases) {
    const RunResult run = structure(c.args);
    const std::string shown = shellLine(TOOL_PATH, "", c.args);
    EXPECT_EQ(run.status, 0) << shown << "\n" << run.err;
    // The seed is read back from the first argument, so every row of kCases must start with
    // "--seed=".
    const uint64_t seed = std::stoull(c.args[0].substr(std::string("--seed=").size()));
    EXPECT_EQ(run.out, rings_reference::randomTest(seed, c.shape).text) << shown;
    // Equal text only shows that tool and library agree; the validator checks the test itself,
    // reading it as standard input.
    const RunResult valid = runProgram("rings-validate", run.out, c.ranges);
    EXPECT_EQ(valid.status, 0) << shown << "\n" << valid.err;
  }
}

TEST(RingsStructure, RefusesABadCommandLine) {
  // In order: no seed, a range as seed, C starting at 0, a ladder with C given, facing with whole
  // lengths, an oversized ladder, a stray argument.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--seed=1..2"},
                                             {"--seed=1", "--C=0..3"},
                                             {"--seed=1", "--ladder=1", "--C=3"},
                                             {"--seed=1", "--facing", "--whole-lengths"},
                                             {"--seed=1", "--ladder=600000000", "--n=3"},
                                             {"--seed=1", "extra"}}) {
    const RunResult run = structure(args);
    EXPECT_EQ(run.status, 2) << shellLine(TOOL_PATH, "", args);
    // Nothing may reach standard output, or a pipe would pass on a partial test.
    EXPECT_EQ(run.out, "") << shellLine(TOOL_PATH, "", args);
  }
}

}  // namespace
