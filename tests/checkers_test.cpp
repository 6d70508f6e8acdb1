// The answer checkers: each one on accepted, wrong and malformed answers, one table row a case.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

struct CheckCase {
  std::string checker, input, expected, answer;
  int status;             // 0 accepted, 1 wrong answer, 2 malformed
  std::string verdictLine;  // the whole line the checker prints
};

const std::string kEquations = "3\n4 1 5 1 1234\n3 1 10 1 055\n5 1 100 2 23414\n";
const std::string kEquationAnswers = "12=3+4\n05=5\n2+3*4=14\n";

const std::vector<CheckCase> kCases = {
    {"eqfix-check", kEquations, kEquationAnswers, kEquationAnswers, 0, "ok: 3 lines"},
    // Another valid equation than the expected one is accepted.
    {"eqfix-check", kEquations, kEquationAnswers, "1=2+34\n05=5\n2+3*4=14\n", 0, "ok: 3 lines"},
    {"eqfix-check", "1\n2 1 7 1 12\n", "Fail\n", "Fail\n", 0, "ok: 1 lines"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n0=55\n2+3*4=14\n", 1,
     "wrong answer: test 2: 0=55: sides differ modulo 10"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n05=5\nFail\n", 1,
     "wrong answer: test 3: Fail: Fail, but 2+3*4=14 is valid"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=3*4\n05=5\n2+3*4=14\n", 1,
     "wrong answer: test 1: 12=3*4: operator * not allowed"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=34\n05=5\n2+3*4=14\n", 1,
     "wrong answer: test 1: 12=34: sides differ modulo 5"},
    {"eqfix-check", kEquations, kEquationAnswers, "1234\n05=5\n2+3*4=14\n", 1,
     "wrong answer: test 1: 1234: 0 signs '=' instead of 1"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n05=5\n", 2,
     "malformed answer: 2 lines for 3 tests"},
    {"eqfix-check", kEquations, kEquationAnswers, "12 = 3+4\n05=5\n2+3*4=14\n", 2,
     "malformed answer: test 1: \"12 = 3+4\" is neither Fail nor an equation"},
    // Equal sides only when the product 2^32 · 2^31 = 2^63 ≡ 1 (mod 2^63 − 1) is formed exactly.
    {"eqfix-check", "1\n21 1 9223372036854775807 2 429496729621474836481\n", "Fail\n",
     "4294967296*2147483648=1\n", 0, "ok: 1 lines"},
    {"eqfix-check", "1\n21 1 9223372036854775807 2 429496729621474836481\n", "Fail\n",
     "4294967296*2147483649=1\n", 1,
     "wrong answer: test 1: 4294967296*2147483649=1: digits 429496729621474836491 instead of "
     "429496729621474836481"},

    {"rings-check", "", "6.000000000000000\n", "6.000000000000000\n", 0, "ok: 6.000000000000000"},
    {"rings-check", "", "1.414213562373095\n", "1.4142135623730951455\n", 0,
     "ok: 1.4142135623730951455"},
    {"rings-check", "", "1000000000\n", "1000000500\n", 0, "ok: 1000000500"},
    {"rings-check", "", "6\n", "6.00001\n", 1, "wrong answer: 6.00001, expected 6"},
    {"rings-check", "", "-1\n", "-1\n", 0, "ok: no route"},
    {"rings-check", "", "-1\n", "4\n", 1, "wrong answer: 4, expected no route"},
    {"rings-check", "", "4\n", "-1\n", 1, "wrong answer: no route, expected 4"},
    {"rings-check", "", "4\n", "four\n", 2, "malformed answer: the answer \"four\" is not a number"},
    {"rings-check", "", "4\n", "", 2, "malformed answer: the answer holds 0 tokens, not one"},
    {"rings-check", "", "4\n", "nan\n", 2, "malformed answer: the answer \"nan\" is not a number"},

    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 3 4 \n", 0, "ok: 4 tokens"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 4 4 \n", 1,
     "wrong answer: token 3 is 4, expected 3"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 3 \n", 1,
     "wrong answer: 3 tokens, expected 4"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 x 4 \n", 2,
     "malformed answer: token 3 \"x\" is not an integer"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8\n0\n", 0, "ok: 2 tokens"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8\n-20\n", 1,
     "wrong answer: token 2 is -20, expected 0"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8\n0\n0\n", 1,
     "wrong answer: 3 tokens, expected 2"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8\n-\n", 2,
     "malformed answer: token 2 \"-\" is not an integer"},
};

std::string writeTemp(const std::string& name, const std::string& contents) {
  std::string path = ::testing::TempDir() + "checker_" + name;
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

TEST(Checkers, VerdictsOnAcceptedWrongAndMalformedAnswers) {
  for (const CheckCase& c : kCases) {
    std::vector<std::string> files = {writeTemp("input", c.input),
                                      writeTemp("expected", c.expected),
                                      writeTemp("answer", c.answer)};
    RunResult run = runProgram(c.checker, "", files);
    std::string where = c.checker + " with answer \"" + c.answer + "\"";
    EXPECT_EQ(run.out, c.verdictLine + "\n") << where;
    EXPECT_EQ(run.status, c.status) << where;
  }
}

}  // namespace
