// The answer checkers: each one on accepted, wrong and malformed answers, one table row a case.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

struct CheckCase {
  std::string checker, input, expected, answer;
  int status;               // 0 accepted, 1 wrong answer, 2 malformed, 3 judge error
  std::string verdictLine;  // the whole line the checker prints; INPUT and EXPECTED stand for the
                            // paths of those files
};

const std::string kEquations = "3\n4 1 5 1 1234\n3 1 10 1 055\n5 1 100 2 23414\n";
const std::string kEquationAnswers = "12=3+4\n05=5\n2+3*4=14\n";

const std::vector<CheckCase> kCases = {
    {"eqfix-check", kEquations, kEquationAnswers, kEquationAnswers, 0, "ok: 3 answers"},
    // Another valid equation than the expected one is accepted.
    {"eqfix-check", kEquations, kEquationAnswers, "1=2+34\n05=5\n2+3*4=14\n", 0, "ok: 3 answers"},
    // Token by token: trailing spaces, CRLF and trailing blank lines change nothing.
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4 \r\n05=5\r\n2+3*4=14\r\n\n\n", 0,
     "ok: 3 answers"},
    {"eqfix-check", "1\n2 1 7 1 12\n", "Fail\n", "Fail\n", 0, "ok: 1 answers"},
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
     "malformed answer: 2 answers for 3 tests"},
    {"eqfix-check", kEquations, kEquationAnswers, "12 = 3+4\n05=5\n2+3*4=14\n", 2,
     "malformed answer: 5 answers for 3 tests"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n05=5\r\n2+3/4=14\n", 2,
     "malformed answer: answer 3 \"2+3/4=14\" is neither Fail nor an equation"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n05=5\n2+3\x01=14\n", 2,
     "malformed answer: answer 3 \"2+3\\x01=14\" is neither Fail nor an equation"},
    // Equal sides only when the product 2^32 · 2^31 = 2^63 ≡ 1 (mod 2^63 − 1) is formed exactly.
    {"eqfix-check", "1\n21 1 9223372036854775807 2 429496729621474836481\n",
     "4294967296*2147483648=1\n", "4294967296*2147483648=1\n", 0, "ok: 1 answers"},
    {"eqfix-check", "1\n21 1 9223372036854775807 2 429496729621474836481\n",
     "4294967296*2147483648=1\n", "4294967296*2147483649=1\n", 1,
     "wrong answer: test 1: 4294967296*2147483649=1: digits 429496729621474836491 instead of "
     "429496729621474836481"},
    // The jury's faults: a valid answer where "Fail" is expected, a wrong expected equation, a
    // missing expected answer, an input no solver reads.
    {"eqfix-check", kEquations, "12=3+4\nFail\n2+3*4=14\n", kEquationAnswers, 3,
     "judge error: the expected file EXPECTED: test 2: Fail, but the answer 05=5 is valid"},
    {"eqfix-check", kEquations, "12=3+4\n0=55\n2+3*4=14\n", kEquationAnswers, 3,
     "judge error: the expected file EXPECTED: test 2: 0=55: sides differ modulo 10"},
    {"eqfix-check", kEquations, "12=3+4\n\n2+3*4=14\n", kEquationAnswers, 3,
     "judge error: the expected file EXPECTED: 2 answers for 3 tests"},
    {"eqfix-check", "1\n4 1 18446744073709551615 1 1234\n", "Fail\n", "Fail\n", 3,
     "judge error: the input file INPUT: test 1: p \"18446744073709551615\" does not fit in 64 "
     "bits"},
    {"eqfix-check", "1\n4 1 0 1 1234\n", "Fail\n", "Fail\n", 3,
     "judge error: the input file INPUT: test 1: p = 0 is outside 1..9223372036854775807"},
    {"eqfix-check", "1\n4 1 5 3 1234\n", "Fail\n", "Fail\n", 3,
     "judge error: the input file INPUT: test 1: t = 3 is outside 1..2"},
    {"eqfix-check", "1\n4 1 5 1 123\n", "Fail\n", "Fail\n", 3,
     "judge error: the input file INPUT: test 1: s has 3 digits, n = 4"},
    {"eqfix-check", "1\n4 1 5 1 12a4\n", "Fail\n", "Fail\n", 3,
     "judge error: the input file INPUT: test 1: s \"12a4\" is not all digits"},
    {"eqfix-check", "2\n4 1 5 1 1234\n", "Fail\n", "Fail\n", 3,
     "judge error: the input file INPUT: test 2: n is missing"},

    {"rings-check", "", "6.000000000000000\n", "6.000000000000000\n", 0, "ok: 6.000000000000000"},
    {"rings-check", "", "1.414213562373095\n", "1.4142135623730951455\n", 0,
     "ok: 1.4142135623730951455"},
    {"rings-check", "", "1000000000\n", "1000000500\n", 0, "ok: 1000000500"},
    {"rings-check", "", "6\n", " 6.0000001 \r\n\n", 0, "ok: 6.0000001"},
    {"rings-check", "", "6\n", "6.00001\n", 1, "wrong answer: 6.00001, expected 6"},
    {"rings-check", "", "6\n", "5\n", 1, "wrong answer: 5, expected 6"},
    {"rings-check", "", "-1\n", "-1\n", 0, "ok: no route"},
    {"rings-check", "", "-1\n", "4\n", 1, "wrong answer: 4, expected no route"},
    {"rings-check", "", "4\n", "-1\n", 1, "wrong answer: no route, expected 4"},
    {"rings-check", "", "4\n", "four\n", 2, "malformed answer: the answer \"four\" is not a number"},
    {"rings-check", "", "4\n", "", 2, "malformed answer: the answer holds 0 tokens, not one"},
    {"rings-check", "", "4\n", "4 4\n", 2, "malformed answer: the answer holds 2 tokens, not one"},
    {"rings-check", "", "4\n", "nan\n", 2, "malformed answer: the answer \"nan\" is not a number"},
    {"rings-check", "", "4\n", "4\x01\n", 2,
     "malformed answer: the answer \"4\\x01\" is not a number"},
    {"rings-check", "", "four\n", "4\n", 3,
     "judge error: the expected file EXPECTED: not one distance or -1"},
    {"rings-check", "", "", "4\n", 3, "judge error: the expected file EXPECTED: not one distance or -1"},
    {"rings-check", "", "-2\n", "4\n", 3,
     "judge error: the expected file EXPECTED: not one distance or -1"},

    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 3 4 \n", 0, "ok: 4 tokens"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 3 4\r\n\n", 0, "ok: 4 tokens"},
    {"tally-check", "0 0\n\n", "\n", "\n", 0, "ok: 0 tokens"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 4 4 \n", 1,
     "wrong answer: token 3 is 4, expected 3"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 3 \n", 1,
     "wrong answer: 3 tokens, expected 4"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 x 4 \n", 2,
     "malformed answer: token 3 \"x\" is not an integer"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 03 4 \n", 2,
     "malformed answer: token 3 \"03\" has a leading zero"},
    {"tally-check", "3 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 3 \n", 3,
     "judge error: the expected file EXPECTED: 4 tokens, the input asks for 3"},
    {"tally-check", "4 4\n1 1 3 4\n", "1 3 y 4 \n", "1 3 3 4 \n", 3,
     "judge error: the expected file EXPECTED: token 3 \"y\" is not an integer"},
    {"tally-check", "4 4\n1 1 3\n", "1 3 3 4 \n", "1 3 3 4 \n", 3,
     "judge error: the input file INPUT: c4 is missing"},
    {"tally-check", "-4 0\n", "\n", "\n", 3,
     "judge error: the input file INPUT: m = -4 is outside 0..9223372036854775807"},

    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8\n0\n", 0, "ok: 2 tokens"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8 0", 0, "ok: 2 tokens"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8\n-20\n", 1,
     "wrong answer: token 2 is -20, expected 0"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8\n0\n0\n", 1,
     "wrong answer: 3 tokens, expected 2"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n0\n", "8\n-\n", 2,
     "malformed answer: token 2 \"-\" is not an integer"},
    {"squares-check", "2\n2 3\n5 0\n", "8\n", "8\n0\n", 3,
     "judge error: the expected file EXPECTED: 1 tokens, the input asks for 2"},
    {"squares-check", "2\n2 3\n5\n", "8\n0\n", "8\n0\n", 3,
     "judge error: the input file INPUT: grid 2: m is missing"},
    {"squares-check", "two\n", "8\n0\n", "8\n0\n", 3,
     "judge error: the input file INPUT: T \"two\" is not an integer"},
};

std::string writeTemp(const std::string& name, const std::string& contents) {
  std::string path = ::testing::TempDir() + "checker_" + name;
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

TEST(Checkers, VerdictsOnEveryKindOfAnswerAndJuryFault) {
  for (const CheckCase& c : kCases) {
    std::vector<std::string> files = {writeTemp("input", c.input),
                                      writeTemp("expected", c.expected),
                                      writeTemp("answer", c.answer)};
    std::string line = c.verdictLine;
    replaceAll(line, "INPUT", files[0]);
    replaceAll(line, "EXPECTED", files[1]);
    RunResult run = runProgram(c.checker, "", files);
    std::string where = shellLine(c.checker, "", files) + " with answer \"" + c.answer + "\"";
    EXPECT_EQ(run.out, line + "\n") << where;
    EXPECT_EQ(run.status, c.status) << where;
    EXPECT_EQ(run.err, c.status == 3 ? c.checker + ": " + line + "\n" : "") << where;
  }
}

// A missing or unreadable ANSWER is the solver's fault; a missing INPUT or EXPECTED, or a wrong
// call, is the jury's. Every checker states the contract in its --help.
TEST(Checkers, FilesThatCannotBeReadAndTheHelp) {
  const std::string input = writeTemp("files_input", "2\n2 3\n5 0\n");
  const std::string expected = writeTemp("files_expected", "8\n0\n");
  const std::string missing = ::testing::TempDir() + "checker_no_such_file";
  const std::string folder = ::testing::TempDir();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string verdictLine;
  };
  const std::vector<Case> cases = {
      {{input, expected, missing}, 2,
       "malformed answer: the answer file " + missing + " cannot be read"},
      {{input, expected, folder}, 2, "malformed answer: the answer file " + folder + " cannot be read"},
      {{missing, expected, expected}, 3, "judge error: the input file " + missing + " cannot be read"},
      {{input, folder, expected}, 3, "judge error: the expected file " + folder + " cannot be read"},
      {{input, expected}, 3, "judge error: usage: squares-check INPUT EXPECTED ANSWER (see --help)"},
  };
  for (const Case& c : cases) {
    RunResult run = runProgram("squares-check", "", c.args);
    EXPECT_EQ(run.out, c.verdictLine + "\n") << shellLine("squares-check", "", c.args);
    EXPECT_EQ(run.status, c.status) << shellLine("squares-check", "", c.args);
  }
  for (const std::string checker : {"eqfix-check", "rings-check", "tally-check", "squares-check"}) {
    RunResult run = runProgram(checker, "", {"--help"});
    EXPECT_EQ(run.status, 0) << checker;
    for (const std::string status : {"0 ok", "1 wrong answer", "2 malformed answer", "3 judge error"})
      EXPECT_NE(run.out.find("\n  " + status + " "), std::string::npos) << checker << ": " << status;
  }
}

}  // namespace
