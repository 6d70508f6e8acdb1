// The exhaustive solver eqfix-a and the size-dispatching solver eqfix-b: the worked search orders
// and table results, the dispatch by total length, the operator string carried between tests,
// input that ends early, the stops on input the programs cannot handle, and seeded cross-checks
// on short strings: the search prints the first valid candidate of its order (so "Fail" exactly
// when none exists), and the table methods print a valid equation of the smallest common side
// value, or "Fail" exactly when none exists.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/eqfix_search.h"
#include "support/eqfix_tests.h"
#include "support/run_program.h"

namespace {

std::string firstValidInOrder(const std::string& digits, int64_t k, uint64_t p,
                              const std::string& order) {
  std::string found = "Fail";
  eqfix_judge::forEachCandidate(digits, order, [&](const std::string& line) {
    if (!eqfix_judge::judgeEquation(digits, k, p, order, line).empty()) return true;
    found = line;
    return false;
  });
  return found;
}

uint64_t commonValue(const std::string& line, uint64_t p) {
  return eqfix_judge::exactSideValue(line.substr(0, line.find('=')), p);
}

// The smallest value all sides share over every valid candidate, if there is one.
std::optional<uint64_t> smallestCommonValue(const std::string& digits, int64_t k, uint64_t p,
                                            const std::string& operators) {
  std::optional<uint64_t> smallest;
  eqfix_judge::forEachCandidate(digits, operators, [&](const std::string& line) {
    if (eqfix_judge::judgeEquation(digits, k, p, operators, line).empty()) {
      const uint64_t value = commonValue(line, p);
      if (!smallest || value < *smallest) smallest = value;
    }
    return true;
  });
  return smallest;
}

TEST(EqfixA, WorkedOrdersAndEdgeCases) {
  expectOutputs(
      "eqfix-a",
      {
          {singleInput({3, 1, 10, 1, "123"}), "1+2=3\n"},
          {singleInput({4, 1, 100, 1, "1111"}), "11=11\n"},  // joining digits comes first
          {singleInput({3, 0, 10, 1, "123"}), "123\n"},
          {singleInput({4, 0, 7, 2, "9999"}), "9999\n"},
          {singleInput({4, 2, 1, 1, "1234"}), "12=3=4\n"},  // p = 1: the first with k "=" signs
          {singleInput({3, 1, 100, 2, "236"}), "2*3=6\n"},
          {singleInput({6, 1, 10, 2, "123456"}), "12=3*4+5*6\n"},
          {singleInput({5, 1, 100, 2, "23414"}), "2+3*4=14\n"},  // "*" before "+"
          {singleInput({3, 1, 10, 1, "055"}), "05=5\n"},         // leading zeros
          {singleInput({4, 3, 7, 1, "0000"}), "0=0=0=0\n"},
          {singleInput({4, 1, 5, 1, "1234"}), "12=3+4\n"},  // equal modulo p
          {singleInput({3, 1, 100, 1, "236"}), "Fail\n"},   // t = 1 has no "*"
          {singleInput({3, 3, 10, 1, "123"}), "Fail\n"},    // k at least n
          {singleInput({3, -1, 10, 1, "123"}), "Fail\n"},
          {singleInput({1, 1, 10, 1, "7"}), "Fail\n"},
          {singleInput({9, 1, 10, 1, "123"}), "1+2=3\n"},    // n is ignored
          {singleInput({4, 2, -1, 1, "1234"}), "12=3=4\n"},  // every residue modulo −1 is 0
      });
}

// With p = 2^63 − 1, 6148914691236517207 · 3 = 2^64 + 5 wraps to 5, so the wrapped residues
// accept an equation whose sides are really 7 and 5 modulo p.
TEST(EqfixA, HugeModulusJudgesWithWrappedResidues) {
  const std::string digits = "614891469123651720735";
  const std::string input = singleInput({21, 1, INT64_MAX, 2, digits});
  RunResult run = runProgram("eqfix-a", input);
  EXPECT_EQ(run.out, "6148914691236517207*3=5\n") << shellLine("eqfix-a", input);
  EXPECT_EQ(eqfix_judge::judgeEquation(digits, 1, INT64_MAX, "=+*", "6148914691236517207*3=5"),
            "sides differ modulo 9223372036854775807");
}

TEST(EqfixA, OperatorStringCarriesOverBetweenTests) {
  expectOutputs("eqfix-a",
                {
                    {"2\n3 1 100 2 236\n3 1 100 3 236\n", "2*3=6\n2*3=6\n"},
                    {"3\n3 1 100 2 236\n3 1 100 1 236\n3 1 100 7 236\n", "2*3=6\nFail\nFail\n"},
                    // Before any t of 1 or 2 there are no operators: only s itself is a candidate.
                    {"2\n3 0 10 3 123\n3 1 10 3 123\n", "123\nFail\n"},
                });
}

// Tests the input ended before keep k, p and t, have an empty digit string and print "Fail".
TEST(EqfixA, InputEndingEarly) {
  expectOutputs("eqfix-a",
                {
                    {"3\n3 1 10 1 123\n", "1+2=3\nFail\nFail\n"},
                    {"2\n3 0 10 1 123\n", "123\nFail\n"},
                    {"2\n3 -1 10 1 123\n", "Fail\nFail\n"},  // k = −1 and no digits: still "Fail"
                    {"1\n3 1 0", "Fail\n"},                  // p = 0 without digits values nothing
                    {"2\n3 0 10 1 123\n4 0", "123\nFail\n"},
                    {"0\n", ""},
                    {"-4\n3 0 10 1 123\n", ""},
                    {"", ""},
                });
}

TEST(EqfixB, WorkedResults) {
  // The sum method (t other than 2) and the product method, each within a total above 10.
  const std::vector<EqfixRecord> sums = {{6, 1, 10, 1, "123456"}, {6, 0, 10, 1, "123456"},
                                         {5, 1, 1, 1, "12345"},   {5, 1, 100, 1, "11111"},
                                         {5, 5, 10, 1, "11111"},  {5, 1, 1000, 1, "90000"}};
  EXPECT_EQ(answers("eqfix-b", sums),
            (std::vector<std::string>{"1=2345+6", "12+3+4+5+6", "1+2+3+4=5", "111=11", "Fail",
                                      "9000=0"}));
  const std::vector<EqfixRecord> products = {{6, 0, 10, 2, "123456"},
                                             {6, 1, 10, 2, "123456"},
                                             {10, 1, 100, 2, "2222222222"},
                                             {7, 2, 500, 2, "1000000"},
                                             {5, 1, 1, 2, "12345"},
                                             {11, 2, 1, 2, "12345678901"},
                                             // Of the values left of a "+", the largest is taken.
                                             {8, 0, 40, 2, "22415499"}};
  EXPECT_EQ(
      answers("eqfix-b", products),
      (std::vector<std::string>{"1*2+3+4+5+6", "1+2+3+4=5*6", "22*2*2*2+22+2+2=2", "1*0+0+0+0=0=0",
                                "1+2+3+4=5", "1+2+3+4+5+6+7+8+9=0=1", "2+2+4*1+54+9+9"}));
  // Alone, the test is short enough for the search, which tries "*" before "+".
  EXPECT_EQ(answers("eqfix-b", {{6, 1, 10, 2, "123456"}}), (std::vector<std::string>{"12=3*4*56"}));
}

TEST(EqfixB, DispatchByTotalLength) {
  expectOutputs(
      "eqfix-b",
      {
          // n = 11 alone goes to the table method; beside it n = 4 is still searched.
          {"1\n11 1 1 1 11111111111\n", "1+1+1+1+1+1+1+1+1+1=1\n"},
          {"2\n11 1 1 1 11111111111\n4 1 1 1 1234\n", "1+1+1+1+1+1+1+1+1+1=1\n123=4\n"},
          // Totals of 10 and 11.
          {"2\n5 1 1 1 12345\n5 1 1 1 12345\n", "1234=5\n1234=5\n"},
          {"2\n5 1 1 1 12345\n6 1 1 1 123456\n", "1+2+3+4=5\n1+2+3+4+5=6\n"},
          // 2147483647 + 5 wraps to a negative total: both tests are searched (the table method
          // would have stopped on n beyond the digit string).
          {"2\n2147483647 0 10 1 12\n5 1 1 1 12345\n", "12\n1234=5\n"},
          // t = 3: the sum method on a large total; a search with no operators before any t of 1 or
          // 2, then with those of the latest searched test.
          {"2\n6 1 10 3 123456\n5 1 1 1 12345\n", "1=2345+6\n1+2+3+4=5\n"},
          {"2\n3 0 10 3 123\n3 1 10 3 123\n", "123\nFail\n"},
          {"2\n6 1 10 2 123456\n4 1 10 3 123456\n", "12=3*4*56\n12=3*4*56\n"},
          // Table methods: "Fail" without tables for p below 1 and k outside 0 … n − 1.
          {"4\n11 1 0 1 12345678901\n6 -1 10 2 123456\n6 6 10 1 123456\n6 1 -5 2 123456\n",
           "Fail\nFail\nFail\nFail\n"},
          // Only the first n digits are used and written.
          {"2\n6 0 10 1 12345699\n5 1 1 1 12345\n", "12+3+4+5+6\n1+2+3+4=5\n"},
      });
}

// Missing tests keep their zero entries: searched on a small total, table-answered (p = 0) on a
// large one; either way "Fail".
TEST(EqfixB, InputEndingEarly) {
  expectOutputs("eqfix-b", {
                               {"3\n3 1 10 1 123\n", "1+2=3\nFail\nFail\n"},
                               {"2\n11 1 1 1 11111111111\n", "1+1+1+1+1+1+1+1+1+1=1\nFail\n"},
                               {"2\n3 0 10 1 123\n4 0", "123\nFail\n"},
                               {"0\n", ""},
                               {"-4\n3 0 10 1 123\n", ""},
                               {"", ""},
                           });
}

// Input that would divide by zero, index out of range or exceed memory: the earlier tests'
// lines, then one line on standard error and status 1.
TEST(EqfixAB, StopsOnInputTheyCannotHandle) {
  struct Stop {
    std::string program, input, out, err;
  };
  const std::string longTest = "11 1 1 1 11111111111\n";
  const std::string longLine = "1+1+1+1+1+1+1+1+1+1=1\n";
  const std::vector<Stop> stops = {
      {"eqfix-a", "2\n3 0 10 1 123\n3 1 0 1 123\n", "123\n",
       "eqfix-a: test 2: the modulus must be at least 1\n"},
      {"eqfix-b", "2\n3 0 10 1 123\n3 0 0 2 123\n", "123\n",
       "eqfix-b: test 2: the modulus must be at least 1\n"},
      {"eqfix-b", "2\n" + longTest + "6 1 1001 1 123456\n", longLine,
       "eqfix-b: test 2: the modulus 1001 is above 1000, the most residues this table method "
       "holds\n"},
      {"eqfix-b", "2\n" + longTest + "6 1 501 2 123456\n", longLine,
       "eqfix-b: test 2: the modulus 501 is above 500, the most residues this table method "
       "holds\n"},
      {"eqfix-b", "2\n" + longTest + "7 1 10 2 123456\n", longLine,
       "eqfix-b: test 2: n = 7 but the digit string has only 6 characters\n"},
      {"eqfix-b", "2\n" + longTest + "6 1 10 1 12x456\n", longLine,
       "eqfix-b: test 2: character 3 of the digit string, 'x', is not a digit\n"},
  };
  for (const Stop& stop : stops) {
    RunResult run = runProgram(stop.program, stop.input);
    EXPECT_EQ(run.out, stop.out) << shellLine(stop.program, stop.input);
    EXPECT_EQ(run.err, stop.err) << shellLine(stop.program, stop.input);
    EXPECT_EQ(run.status, 1);
  }
}

TEST(EqfixB, StopsWhenTheTablesWouldNotFitInMemory) {
  for (int64_t t : {1, 2}) {
    const std::string digits(200000, '7');
    const std::string input = "2\n" + std::string("11 1 1 1 11111111111\n") + "200000 1 7 " +
                              std::to_string(t) + " " + digits + "\n";
    RunResult run = runProgram("eqfix-b", input);
    EXPECT_EQ(run.out, "1+1+1+1+1+1+1+1+1+1=1\n");
    EXPECT_EQ(run.err.rfind("eqfix-b: test 2: the tables for n = 200000 need ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("more than the memory available"), std::string::npos) << run.err;
    EXPECT_EQ(run.status, 1);
  }
  RunResult run = runProgram("eqfix-b", "2000000000\n");
  EXPECT_EQ(run.err.rfind("eqfix-b: 2000000000 tests need ", 0), 0u) << run.err;
  EXPECT_EQ(run.status, 1);
}

// Random digits, with k anywhere in -1 … n: beyond the rules at both ends too.
std::vector<EqfixRecord> randomTests(generators::Random& random, int count, int64_t minN,
                                     int64_t maxN, int64_t maxP) {
  eqfix_gen::Shape shape;
  shape.n = {minN, maxN};
  shape.p = {1, maxP};
  shape.t = {1, 2};
  std::vector<EqfixRecord> tests;
  for (int i = 0; i < count; ++i) {
    EqfixRecord test = eqfix_gen::randomRecord(random, shape);
    test.k = generators::between(random, -1, test.n);
    tests.push_back(test);
  }
  return tests;
}

// eqfix-a prints the first valid candidate in the order nothing, "=", "+", "*": "Fail" exactly
// when no candidate of the operator set is valid, and otherwise a valid line.
TEST(EqfixA, SeededTestsAgreeWithTheSearchOrderAndTheJudge) {
  generators::Random random(91214);
  const std::vector<EqfixRecord> tests = randomTests(random, 400, 1, 7, 40);
  const std::vector<std::string> lines = answers("eqfix-a", tests);
  for (size_t i = 0; i < tests.size(); ++i) {
    const EqfixRecord& test = tests[i];
    const std::string operators = operatorsOf(test.t, OtherT::Sums);
    const std::string where = inputOf({test});
    EXPECT_EQ(lines[i], firstValidInOrder(test.s, test.k, test.p, operators)) << where;
    EXPECT_EQ(lines[i] == "Fail", !eqfix_judge::candidateExists(test.s, test.k, test.p, operators))
        << where;
    if (lines[i] != "Fail") {
      EXPECT_EQ(eqfix_judge::judgeEquation(test.s, test.k, test.p, operators, lines[i]), "")
          << where;
    }
  }
}

// With a total above 10, every test but those with n = 4 goes to a table method: a valid line
// of the smallest common side value, or "Fail" exactly when no candidate exists. Moduli up to
// the bit sets' capacities.
TEST(EqfixB, SeededTableAnswersAreValidWithTheSmallestCommonValue) {
  generators::Random random(121491);
  for (int64_t maxP : {int64_t{30}, int64_t{500}}) {
    const std::vector<EqfixRecord> tests = randomTests(random, 300, 1, 7, maxP);
    const std::vector<std::string> lines = answers("eqfix-b", tests);
    for (size_t i = 0; i < tests.size(); ++i) {
      const EqfixRecord& test = tests[i];
      if (test.n == 4) continue;  // searched; the search is checked below
      const std::string operators = operatorsOf(test.t, OtherT::Sums);
      const std::string where = inputOf({test});
      const std::optional<uint64_t> smallest =
          smallestCommonValue(test.s, test.k, test.p, operators);
      ASSERT_EQ(lines[i] == "Fail", !smallest) << where << lines[i];
      if (!smallest) continue;
      EXPECT_EQ(eqfix_judge::judgeEquation(test.s, test.k, test.p, operators, lines[i]), "")
          << where << lines[i];
      EXPECT_EQ(commonValue(lines[i], test.p), *smallest) << where << lines[i];
    }
  }
}

// Searched tests: those declaring n = 4 whatever the total (the search then works on s as
// read, whatever its length), and every test of an input whose lengths add up to at most 10.
// "*" is tried before "+".
TEST(EqfixB, SeededSearchedTestsAgreeWithTheSearchOrder) {
  generators::Random random(141291);
  std::vector<std::vector<EqfixRecord>> inputs = {randomTests(random, 300, 1, 7, 40)};
  for (EqfixRecord& test : inputs[0]) test.n = 4;
  for (int run = 0; run < 10; ++run) inputs.push_back(randomTests(random, 2, 1, 5, 40));
  for (const std::vector<EqfixRecord>& tests : inputs) {
    const std::vector<std::string> lines = answers("eqfix-b", tests);
    for (size_t i = 0; i < tests.size(); ++i) {
      const EqfixRecord& test = tests[i];
      const std::string order = test.t == 2 ? "=*+" : "=+";
      EXPECT_EQ(lines[i], firstValidInOrder(test.s, test.k, test.p, order)) << inputOf({test});
    }
  }
}

}  // namespace
