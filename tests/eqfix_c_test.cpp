// eqfix-c, the memoized expression search: its worked results and edge cases, the main loop and
// the memo tables across tests, the input faults it refuses, and seeded random tests judged
// against the equation rules, where "Fail" must appear exactly when no candidate of the test's
// operator set is valid, and where no line may depend on the tests before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/eqfix_search.h"
#include "support/eqfix_tests.h"
#include "support/run_program.h"

namespace {

const std::string kProgram = "eqfix-c";

// Every t other than 1 allows "*".
TEST(EqfixC, WorkedResultsAndEdgeCases) {
  struct Row {
    EqfixRecord test;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {{3, 1, 10, 1, "123"}, "1+2=3"},
      {{6, 1, 10, 1, "123456"}, "1=2+3+456"},
      // k = 0: the expression of the smallest reachable value, not s itself.
      {{6, 0, 10, 1, "123456"}, "1+23+456"},
      {{6, 1, 10, 2, "123456"}, "1+2+3+4=5*6"},
      // Every t other than 1 allows "*".
      {{6, 1, 10, 3, "123456"}, "1+2+3+4=5*6"},
      {{6, 1, 10, 0, "123456"}, "1+2+3+4=5*6"},
      {{4, 1, 100, 1, "1111"}, "1+1=1+1"},
      // p = 1: the last k sides are single digits, the first the plain number.
      {{5, 1, 1, 1, "12345"}, "1234=5"},
      {{5, 3, 1, 2, "12345"}, "12=3=4=5"},
      // A side whose whole number has the common value is written without operators.
      {{5, 1, 10, 1, "05055"}, "050=5+5"},
      {{7, 2, 500, 2, "1000000"}, "10000=0=0"},
      {{5, 5, 10, 1, "11111"}, "Fail"},
      // k = n − 1 needs every gap; one more is too many.
      {{3, 2, 7, 1, "333"}, "3=3=3"},
      {{3, 3, 7, 1, "333"}, "Fail"},
      {{1, 0, 10, 1, "7"}, "7"},
      {{1, 1, 10, 2, "7"}, "Fail"},
      // No digits at all: nothing to cut into sides.
      {{0, 0, 10, 1, "5"}, "Fail"},
      // k < 0 is "Fail", however few digits there are.
      {{3, -1, 10, 1, "123"}, "Fail"},
      {{0, -1, 10, 1, "5"}, "Fail"},
      {{3, -2000000000, 10, 2, "123"}, "Fail"},
      // Only the first n characters of s are used.
      {{3, 1, 10, 1, "12345"}, "1+2=3"},
      // Precedence: 2+3*4 = 14.
      {{5, 1, 100, 2, "23414"}, "2+3*4=14"},
      // Leading zeros: 05 is 5, so 05=5 holds where 0=55 would compare 0 with 55.
      {{3, 1, 100, 1, "055"}, "05=5"},
  };
  for (const Row& row : rows) {
    const std::string input = inputOf({row.test});
    const RunResult run = runProgram(kProgram, input);
    EXPECT_EQ(run.out, row.expected + "\n") << shellLine(kProgram, input);
    EXPECT_EQ(run.err, "") << shellLine(kProgram, input);
    EXPECT_EQ(run.status, 0) << shellLine(kProgram, input);
  }
}

TEST(EqfixC, MainLoopAndMemoTablesAcrossTests) {
  const std::vector<RunCase> rows = {
      {"0\n3 1 10 1 123\n", ""},
      {"-2\n3 1 10 1 123\n", ""},
      {"", ""},
      // Two t = 1 tests in a row: the second may not reuse the first one's texts.
      {"2\n3 1 10 1 123\n3 1 10 1 459\n", "1+2=3\n4=5+9\n"},
      // A t = 2 test between them leaves the sum table alone; the next t = 1 test empties it.
      {"3\n3 1 10 1 123\n6 1 10 2 123456\n3 1 10 1 459\n", "1+2=3\n1+2+3+4=5*6\n4=5+9\n"},
      {"2\n6 1 10 2 123456\n6 1 10 3 654321\n", "1+2+3+4=5*6\n6*5=4+3*2*1\n"},
      // The same digits again give the same line.
      {"2\n6 0 10 1 123456\n6 0 10 1 123456\n", "1+23+456\n1+23+456\n"},
  };
  expectOutputs(kProgram, rows);
}

// Each fault stops the run after the lines of the tests before it, naming the test.
TEST(EqfixC, RefusesWhatItCannotComputeAfterEarlierLines) {
  struct Row {
    std::string input, expectedOut, expectedErr;
  };
  const std::vector<Row> rows = {
      {"2\n3 1 10 1 123\n3 1 0 1 123\n", "1+2=3\n",
       "eqfix-c: test 2: the modulus must be at least 1\n"},
      {"1\n3 1 -5 2 123\n", "", "eqfix-c: test 1: the modulus must be at least 1\n"},
      {"2\n3 1 10 1 123\n-1 0 10 1 123\n", "1+2=3\n",
       "eqfix-c: test 2: the digit count must not be negative\n"},
      {"2\n3 1 10 1 123\n4 0 10 1 123\n", "1+2=3\n",
       "eqfix-c: test 2: the digit count 4 is larger than the 3 digits given\n"},
      {"1\n3 1 50000 1 123\n", "",
       "eqfix-c: test 1: the modulus 50000 is above 46341, where 32-bit products wrap\n"},
      // p² pairs of 8 bytes: 2^65 bytes for p just below 2^31.
      {"2\n3 1 10 1 123\n3 1 2147483647 1 123\n", "1+2=3\n",
       "eqfix-c: test 2: the product pairs need 34359738416.0 GiB, more than the memory "
       "available\n"},
      // (k + 2) · p · (n + 1) side cells of 5 bytes.
      {"1\n3 2147483647 1000 1 123\n", "",
       "eqfix-c: test 1: the tables need 40000.0 GiB, more than the memory available\n"},
  };
  for (const Row& row : rows) {
    const RunResult run = runProgram(kProgram, row.input);
    EXPECT_EQ(run.out, row.expectedOut) << shellLine(kProgram, row.input);
    EXPECT_EQ(run.err, row.expectedErr) << shellLine(kProgram, row.input);
    EXPECT_EQ(run.status, 1) << shellLine(kProgram, row.input);
  }
}

// n from 0, k anywhere in -1 … n, t up to 3, and up to two characters after the n digits: the
// ways eqfix-c reads input beyond the rules. Zeros are common so that leading zeros and zero
// factors come up often.
std::vector<EqfixRecord> randomCases(generators::Random& random, int32_t count, int32_t maxN,
                                     int32_t maxP) {
  eqfix_gen::Shape shape;
  shape.n = {0, maxN};
  shape.p = {1, maxP};
  shape.t = {1, 3};
  shape.alphabet = "00000123456789";
  std::vector<EqfixRecord> cases;
  for (int32_t i = 0; i < count; ++i) {
    EqfixRecord c = eqfix_gen::randomRecord(random, shape);
    c.k = generators::between(random, -1, c.n);
    const int64_t extra = generators::between(random, 0, 2) + (c.n == 0);
    c.s += eqfix_gen::randomDigits(random, extra, shape.alphabet);
    cases.push_back(c);
  }
  return cases;
}

// Every line is a valid equation of the test's operator set, or "Fail" exactly when none is.
TEST(EqfixC, SeededTestsAreValidAndFailOnlyWithoutCandidates) {
  generators::Random random(20261214);
  const std::vector<EqfixRecord> cases = randomCases(random, 400, 8, 13);
  const std::string input = inputOf(cases);
  const RunResult run = runProgram(kProgram, input);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const EqfixRecord& c = cases[i];
    const std::string operators = operatorsOf(c.t, OtherT::Products);
    const bool exists = eqfix_judge::candidateExists(digitsOf(c), c.k, c.p, operators);
    if (lines[i] == "Fail") {
      EXPECT_FALSE(exists) << singleInput(c);
    } else {
      EXPECT_EQ(eqfix_judge::judgeEquation(digitsOf(c), c.k, c.p, operators, lines[i]), "")
          << lines[i] << " for " << singleInput(c);
    }
  }
}

// The same tests in another order, and with t = 3 for t = 2, give the same line per test: no
// memo entry leaks from one test into the next, and every t other than 1 means "+" and "*".
// Longer digit strings than the exhaustive check can afford; their equations are still judged.
TEST(EqfixC, SeededLinesDependOnTheirTestAlone) {
  generators::Random random(7);
  const std::vector<EqfixRecord> cases = randomCases(random, 300, 12, 30);
  const std::vector<std::string> lines = linesOf(runProgram(kProgram, inputOf(cases)).out);
  ASSERT_EQ(lines.size(), cases.size());

  std::vector<size_t> order(cases.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  generators::shuffle(random, order);
  std::vector<EqfixRecord> shuffled, threes;
  for (size_t i : order) shuffled.push_back(cases[i]);
  for (EqfixRecord c : cases) {
    if (c.t == 2) c.t = 3;
    threes.push_back(c);
  }
  const std::vector<std::string> shuffledLines =
      linesOf(runProgram(kProgram, inputOf(shuffled)).out);
  const std::vector<std::string> threeLines = linesOf(runProgram(kProgram, inputOf(threes)).out);
  ASSERT_EQ(shuffledLines.size(), cases.size());
  ASSERT_EQ(threeLines.size(), cases.size());
  for (size_t j = 0; j < order.size(); ++j)
    EXPECT_EQ(shuffledLines[j], lines[order[j]]) << singleInput(cases[order[j]]);
  for (size_t i = 0; i < cases.size(); ++i) {
    const EqfixRecord& c = cases[i];
    EXPECT_EQ(threeLines[i], lines[i]) << singleInput(c);
    if (lines[i] != "Fail") {
      const std::string operators = operatorsOf(c.t, OtherT::Products);
      EXPECT_EQ(eqfix_judge::judgeEquation(digitsOf(c), c.k, c.p, operators, lines[i]), "")
          << lines[i] << " for " << singleInput(c);
    }
  }
}

}  // namespace
