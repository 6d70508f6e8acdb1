// The residue-table solvers for sums, eqfix-f and eqfix-g: worked results and edge cases, the
// input faults they stop on, and seeded random cross-checks: g prints f's line for p <= 1000,
// every line passes the independent judge, and on short digit strings the line is exactly the
// valid "=+" candidate the selection rules prefer (smallest common value, sides as far right as
// possible from the last, "+" as far right as possible from the right), or "Fail" when none is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/eqfix_search.h"
#include "support/eqfix_tests.h"
#include "support/run_program.h"

namespace {

const std::vector<std::string> kPrograms = {"eqfix-f", "eqfix-g"};

struct Case {
  EqfixRecord test;
  std::string expected;
};

// p <= 1000, so both programs print these lines.
const std::vector<Case> kWorkedCases = {
    {{5, 0, 1, 1, "12345"}, "1+2+3+4+5"},  // k = 0, p = 1: every gap holds "+"
    {{4, 1, 1, 1, "1234"}, "1+2+3=4"},     // p = 1: last sides single digits
    {{5, 2, 1, 1, "12345"}, "1+2+3=4=5"},
    {{4, 1, 5, 1, "1234"}, "1=2+34"},   // smallest common value 1
    {{3, 1, 10, 1, "055"}, "0=5+5"},    // leading zero, common value 0
    {{4, 2, 10, 1, "1111"}, "11=1=1"},  // sides as far right as possible
    {{4, 1, 10, 2, "2612"}, "2=612"},   // t = 2 treated like t = 1
    {{5, 1, 100, 2, "23414"}, "Fail"},  // only 2+3*4=14 is valid
    {{1, 0, 7, 1, "5"}, "5"},           // n = 1, k = 0
    {{1, 1, 7, 1, "5"}, "Fail"},        // n = 1, k = 1
    {{3, 3, 10, 1, "123"}, "Fail"},     // k >= n
    {{3, 7, 10, 1, "123"}, "Fail"},
    {{3, -1, 10, 1, "123"}, "Fail"},  // k < 0
    {{3, 2147483647, 10, 1, "123"}, "Fail"},
    {{0, 0, 10, 1, "123"}, "Fail"},              // no digits used
    {{-4, 0, 10, 1, "123"}, "Fail"},             // negative n
    {{3, 1, 10, 1, "0555x9"}, "0=5+5"},          // s longer than n: only its first n digits
    {{6, 1, 1000, 1, "999999"}, "9+9+9=9+9+9"},  // the largest modulus of eqfix-g
    {{4, 1, 1000, 1, "5005"}, "5+0+0=5"},
    {{3, 1, 1000, 1, "000"}, "0+0=0"},
    {{6, 1, 1000, 2, "123123"}, "1+2+3=1+2+3"},  // 6 is below 123
    {{2, 1, 997, 1, "10"}, "Fail"},              // all p values tried
};

// All rows in one input, so the lines must also come in input order.
void expectLines(const std::string& program, const std::vector<Case>& cases) {
  std::vector<EqfixRecord> tests;
  for (const Case& c : cases) tests.push_back(c.test);
  const std::string input = inputOf(tests);
  RunResult run = runProgram(program, input);
  EXPECT_EQ(run.status, 0) << shellLine(program, input);
  EXPECT_EQ(run.err, "") << shellLine(program, input);
  std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), cases.size()) << shellLine(program, input);
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], cases[i].expected) << program << " on " << singleInput(tests[i]);
}

TEST(EqfixFG, WorkedResultsAndEdgeCases) {
  for (const std::string& program : kPrograms) expectLines(program, kWorkedCases);
}

TEST(EqfixFG, MainLoopEdgeCases) {
  const std::vector<RunCase> loopCases = {
      {"0\n", ""},
      {"-2\n4 1 1 1 1234\n", ""},
      {"", ""},
      // A test the input ends before or inside prints "Fail", keeping nothing of the one before.
      {"2\n4 1 1 1 1234\n", "1+2+3=4\nFail\n"},
      {"2\n4 1 5 1\n1234\n4 1", "1=2+34\nFail\n"},
  };
  for (const std::string& program : kPrograms) expectOutputs(program, loopCases);
}

// Faults stop the run after the lines of the earlier tests, naming the test and the limit.
TEST(EqfixFG, InputFaultsStopWithOneLineError) {
  struct Fault {
    std::string program;
    EqfixRecord test;
    std::string error;  // after "program: test 2: "
  };
  const std::string longDigits(100000, '7');
  const std::vector<Fault> faults = {
      {"eqfix-f", {3, 1, 0, 1, "123"}, "the modulus 0 is below 1"},
      {"eqfix-g", {3, 1, -5, 1, "123"}, "the modulus -5 is below 1"},
      {"eqfix-g", {3, 1, 1001, 1, "123"}, "the modulus 1001 is above 1000"},
      {"eqfix-g", {3, 1, 2147483647, 1, "123"}, "the modulus 2147483647 is above 1000"},
      {"eqfix-f", {5, 1, 10, 1, "123"}, "the digit string has 3 characters, fewer than n = 5"},
      {"eqfix-g", {4, 1, 10, 1, "12a4"}, "character 3 of the digit string, 'a', is not a digit"},
      {"eqfix-f", {4, 9, 10, 1, "1-34"}, "character 2 of the digit string, '-', is not a digit"},
      // Tables far beyond any machine's memory: the size is named instead of a crash.
      {"eqfix-f",
       {40, 1, 2147483647, 1, std::string(40, '1')},
       "the tables need 13200.0 GiB, more than the memory available"},
      {"eqfix-g",
       {100000, 1, 7, 1, longDigits},
       "the tables need 1415.6 GiB, more than the memory available"},
  };
  const EqfixRecord first{4, 1, 5, 1, "1234"};
  for (const Fault& fault : faults) {
    std::string input = inputOf({first, fault.test, first});
    RunResult run = runProgram(fault.program, input);
    EXPECT_EQ(run.out, "1=2+34\n") << shellLine(fault.program, input);
    EXPECT_EQ(run.err, fault.program + ": test 2: " + fault.error + "\n")
        << shellLine(fault.program, input);
    EXPECT_EQ(run.status, 1) << shellLine(fault.program, input);
  }
}

// eqfix-f alone: moduli above 1000 are within its range.
TEST(EqfixFG, SolverForSumsTakesModuliAboveAThousand) {
  const std::vector<Case> cases = {
      {{4, 1, 1001, 1, "1001"}, "1+0+0=1"},
      {{5, 1, 100003, 1, "99999"}, "Fail"},  // no two sides of 9s meet below the modulus
      {{6, 1, 123456, 1, "123456"}, "12+3=4+5+6"},
  };
  expectLines("eqfix-f", cases);
}

// Over all valid "=+" candidates: the one the selection rules prefer, or "Fail".
std::string preferredCandidate(const EqfixRecord& test) {
  const std::string digits = test.s.substr(0, test.n);
  if (test.k < 0 || test.k > test.n - 1) return "Fail";
  bool found = false;
  int64_t bestValue = 0;
  std::vector<int32_t> bestStarts;               // side starts, last side first
  std::vector<std::vector<int32_t>> bestPluses;  // per side, "+" positions right to left
  std::string best;
  eqfix_judge::forEachCandidate(digits, "=+", [&](const std::string& line) {
    if (!eqfix_judge::judgeEquation(digits, test.k, test.p, "=+", line).empty()) return true;
    std::vector<int32_t> starts;
    std::vector<std::vector<int32_t>> pluses(1);
    int32_t digit = 0;  // the digit the sign follows
    for (char c : line) {
      if (c == '=') {
        starts.insert(starts.begin(), digit);
        pluses.emplace_back();
      } else if (c == '+') {
        pluses.back().insert(pluses.back().begin(), digit - 1);
      } else {
        ++digit;
      }
    }
    int64_t value = eqfix_judge::exactSideValue(line.substr(0, line.find('=')), test.p);
    bool better = !found || value < bestValue ||
                  (value == bestValue &&
                   (starts > bestStarts || (starts == bestStarts && pluses > bestPluses)));
    if (better) {
      found = true;
      bestValue = value;
      bestStarts = starts;
      bestPluses = pluses;
      best = line;
    }
    return true;
  });
  return found ? best : "Fail";
}

// Short digit strings over a spread of moduli, zeros frequent, k sometimes out of range.
std::vector<EqfixRecord> randomTests(generators::Random& random, int count, int32_t maxN,
                                     int32_t maxP) {
  std::vector<EqfixRecord> tests;
  for (int i = 0; i < count; ++i) {
    eqfix_gen::Shape shape;
    shape.n = {1, maxN};
    shape.p = {1, i % 4 == 0 ? maxP : std::min<int32_t>(maxP, 20)};
    shape.t = {1, 3};
    if (i % 5 == 0) shape.alphabet = "0000000000000123456789";  // 13 zeros in 22
    EqfixRecord test = eqfix_gen::randomRecord(random, shape);
    if (i % 3 == 0) test.k = generators::between(random, -1, test.n);
    tests.push_back(test);
  }
  return tests;
}

TEST(EqfixFG, SeededShortTestsPrintThePreferredCandidate) {
  generators::Random random(20261214);
  const std::vector<EqfixRecord> tests = randomTests(random, 1500, 8, 1000);
  const std::vector<std::string> lineF = answers("eqfix-f", tests);
  const std::vector<std::string> lineG = answers("eqfix-g", tests);
  for (size_t i = 0; i < tests.size(); ++i) {
    const EqfixRecord& test = tests[i];
    EXPECT_EQ(lineF[i], preferredCandidate(test)) << "eqfix-f on " << singleInput(test);
    EXPECT_EQ(lineF[i] == "Fail", !eqfix_judge::candidateExists(test.s, test.k, test.p, "=+"))
        << "eqfix-f on " << singleInput(test);
    EXPECT_EQ(lineG[i], lineF[i]) << "eqfix-g on " << singleInput(test);
  }
}

TEST(EqfixFG, SeededShortTestsAboveAThousandForTheSolverForSums) {
  generators::Random random(7);
  const std::vector<EqfixRecord> tests = randomTests(random, 200, 7, 50000);
  const std::vector<std::string> lineF = answers("eqfix-f", tests);
  for (size_t i = 0; i < tests.size(); ++i)
    EXPECT_EQ(lineF[i], preferredCandidate(tests[i])) << "eqfix-f on " << singleInput(tests[i]);
}

// Longer strings: no brute force, but both programs agree, every line passes the judge, and
// "Fail" is rare enough that a wrong "Fail" would show as a disagreement or a judged line.
TEST(EqfixFG, SeededLongTestsAgreeAndAreValid) {
  generators::Random random(314159);
  const std::vector<EqfixRecord> tests = randomTests(random, 300, 30, 1000);
  const std::vector<std::string> lineF = answers("eqfix-f", tests);
  const std::vector<std::string> lineG = answers("eqfix-g", tests);
  for (size_t i = 0; i < tests.size(); ++i) {
    const EqfixRecord& test = tests[i];
    EXPECT_EQ(lineG[i], lineF[i]) << "eqfix-g on " << singleInput(test);
    if (lineF[i] != "Fail") {
      EXPECT_EQ(eqfix_judge::judgeEquation(test.s, test.k, test.p, "=+", lineF[i]), "")
          << "eqfix-f on " << singleInput(test) << " printed " << lineF[i];
    }
  }
}

}  // namespace
