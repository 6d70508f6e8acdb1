// The tally solvers: worked cases as a table (each row gives what every program writes), the stop
// of tally-a with its report, and a seeded cross-check against an independent expansion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "tally/tally_gen.h"

namespace {

const std::string kStepReport = "tally-a:10: check failed: x == prev || x == prev + 1\n";

// What one program does with one input: its standard output, and whether it stopped on the step
// check (report on standard error, status 1) instead of ending normally.
struct Outcome {
  std::string out;
  bool stopped = false;
};

struct TallyCase {
  std::string name, input;
  Outcome a, b, c;
};

const std::vector<TallyCase> kCases = {
    {"worked example", "4 4\n1 1 3 4\n", {"1 ", true}, {"1 3 3 4 \n"}, {"1 3 3 4 \n"}},
    {"steps of 0 and 1", "3 4\n1 2 2 3\n", {"1 2 4 \n"}, {"1 2 4 \n"}, {"1 2 4 \n"}},
    {"m below the length", "2 4\n1 2 2 3\n", {"1 2 4 \n"}, {"1 2 4 \n"}, {"1 2 \n"}},
    {"decreasing counts", "4 3\n2 1 3\n", {"", true}, {"1 1 3 3 \n"}, {"1 1 3 3 \n"}},
    {"all counts 0", "0 3\n0 0 0\n", {"\n"}, {"\n"}, {"\n"}},
    {"no counts", "0 0\n\n", {"\n"}, {"\n"}, {"\n"}},
    {"negative n reads no counts", "0 -5\n1 2\n", {"\n"}, {"\n"}, {"\n"}},
    {"m beyond the expansion", "10 2\n1 2\n", {"1 2 \n"}, {"1 2 \n"}, {"1 2 \n"}},
    {"negative m", "-1 2\n1 2\n", {"1 2 \n"}, {"1 2 \n"}, {"\n"}},
    // Missing counts: scanning keeps the last value (a step of 0); extraction leaves zeros.
    {"input ends early", "5 4\n1 2\n", {"1 2 \n"}, {"1 2 \n"}, {"1 2 \n"}},
    {"input ends after n", "5 3\n", {"\n"}, {"\n"}, {"\n"}},
    {"rise from a negative count", "5 2\n-3 2\n", {"", true}, {"2 2 2 2 2 \n"}, {"2 2 2 2 2 \n"}},
    // A fall from 0 to the smallest count: the step must not overflow in the check.
    {"fall to the 32-bit minimum",
     "1 2\n-2147483648 -2147483647\n",
     {"", true},
     {"2 \n"},
     {"2 \n"}},
    {"stop after items", "9 5\n1 2 3 3 5\n", {"1 2 3 ", true}, {"1 2 3 5 5 \n"}, {"1 2 3 5 5 \n"}},
};

void expectOutcome(const std::string& program, const std::string& input, const Outcome& expected) {
  RunResult run = runProgram(program, input);
  EXPECT_EQ(run.out, expected.out) << shellLine(program, input);
  EXPECT_EQ(run.err, expected.stopped ? kStepReport : "") << shellLine(program, input);
  EXPECT_EQ(run.status, expected.stopped ? 1 : 0) << shellLine(program, input);
}

TEST(Tally, WorkedCases) {
  for (const TallyCase& c : kCases) {
    SCOPED_TRACE(c.name);
    expectOutcome("tally-a", c.input, c.a);
    expectOutcome("tally-b", c.input, c.b);
    expectOutcome("tally-c", c.input, c.c);
  }
}

// The expansion by its definition: item i once per unit its count rises above the one before.
std::string expansion(const std::vector<int64_t>& counts) {
  std::string line;
  int64_t prev = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    for (int64_t copies = counts[i] - prev; copies > 0; --copies)
      line += std::to_string(i + 1) + " ";
    prev = counts[i];
  }
  return line;
}

std::string tallyInput(int64_t m, const std::vector<int64_t>& counts) {
  std::string input = std::to_string(m) + " " + std::to_string(counts.size()) + "\n";
  for (int64_t count : counts) input += std::to_string(count) + " ";
  return input + "\n";
}

int64_t itemCount(const std::string& line) { return std::count(line.begin(), line.end(), ' '); }

TEST(Tally, SeededCountsAgreeWithTheDefinition) {
  generators::Random random(4101);
  for (int round = 0; round < 40; ++round) {
    bool unitSteps = round % 2 == 0;  // half the rounds stay within what tally-a accepts
    const generators::Span steps = unitSteps ? generators::Span{0, 1} : generators::Span{-3, 5};
    const std::vector<int64_t> counts = tally_gen::randomCounts(random, {0, 29}, steps);
    std::string expected = expansion(counts);
    std::string input = tallyInput(itemCount(expected), counts);
    EXPECT_EQ(runProgram("tally-b", input).out, expected + "\n") << shellLine("tally-b", input);
    EXPECT_EQ(runProgram("tally-c", input).out, expected + "\n") << shellLine("tally-c", input);
    if (unitSteps) {
      EXPECT_EQ(runProgram("tally-a", input).out, expected + "\n") << shellLine("tally-a", input);
    }
  }
}

}  // namespace

namespace {

// Counts that rise and fall across the whole 32-bit range expand to more items than any machine
// holds: tally-c refuses before allocating instead of being killed.
TEST(Tally, ExpansionBeyondMemoryIsRefused) {
  std::string input = "5 21\n2147483647";
  for (int i = 0; i < 10; ++i) input += " -2147483648 2147483647";
  RunResult run = runProgram("tally-c", input);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tally-c: the expansion of 45097156597 items needs 168.0 GiB\n");
  EXPECT_EQ(run.status, 1);
}

}  // namespace
