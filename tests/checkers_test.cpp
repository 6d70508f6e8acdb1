// The answer checkers as black boxes: each one on accepted, wrong and malformed answers and on
// the jury's faults; then one table per concern over all four: the same status for the same
// fault, huge and endless answers under a judge's memory cap, bounded verdict lines, rings'
// number forms and tolerance edge, and the package format's protocol.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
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
const std::string kRings = "1 2\n2 0 1 0\n0 2 1 1\n";
const std::string kTally = "4 4\n1 1 3 4\n";
const std::string kSquares = "2\n2 3\n5 0\n";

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
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n05=5\n", 1,
     "wrong answer: 2 answers for 3 tests"},
    // Tokens, not lines: the first token is an equation's text, and wrong.
    {"eqfix-check", kEquations, kEquationAnswers, "12 = 3+4\n05=5\n2+3*4=14\n", 1,
     "wrong answer: test 1: 12: digits 12 instead of 1234"},
    // An equation longer than the test allows is judged without being kept.
    {"eqfix-check", kEquations, kEquationAnswers, "1+2+3+4+5\n05=5\n2+3*4=14\n", 1,
     "wrong answer: test 1: 1+2+3+4+5: longer than any equation of 4 digits"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n05=5\r\n2+3/4=14\n", 2,
     "malformed answer: answer 3 \"2+3/4=14\" is neither Fail nor an equation"},
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n05=5\n2+3\x01=14\n", 2,
     "malformed answer: answer 3 \"2+3\\x01=14\" is neither Fail nor an equation"},
    {"eqfix-check", kEquations, kEquationAnswers, "Fai\n05=5\n2+3*4=14\n", 2,
     "malformed answer: answer 1 \"Fai\" is neither Fail nor an equation"},
    // The first token that decides, decides: a wrong answer before a malformed one.
    {"eqfix-check", kEquations, kEquationAnswers, "12=3+4\n0=55\nnothing\n", 1,
     "wrong answer: test 2: 0=55: sides differ modulo 10"},
    // Equal sides only when the product 2^32 · 2^31 = 2^63 ≡ 1 (mod 2^63 − 1) is formed exactly.
    {"eqfix-check", "1\n21 1 9223372036854775807 2 429496729621474836481\n",
     "4294967296*2147483648=1\n", "4294967296*2147483648=1\n", 0, "ok: 1 answers"},
    {"eqfix-check", "1\n21 1 9223372036854775807 2 429496729621474836481\n",
     "4294967296*2147483648=1\n", "4294967296*2147483649=1\n", 1,
     "wrong answer: test 1: 4294967296*2147483649=1: digits 429496729621474836491 instead of "
     "429496729621474836481"},
    // The jury's faults: a valid answer where "Fail" is expected, a wrong expected equation, a
    // missing or extra expected answer, an input no solver reads.
    {"eqfix-check", kEquations, "12=3+4\nFail\n2+3*4=14\n", kEquationAnswers, 3,
     "judge error: the expected file EXPECTED: test 2: Fail, but the answer 05=5 is valid"},
    {"eqfix-check", kEquations, "12=3+4\n0=55\n2+3*4=14\n", kEquationAnswers, 3,
     "judge error: the expected file EXPECTED: test 2: 0=55: sides differ modulo 10"},
    {"eqfix-check", kEquations, "12=3+4\n05=5\n", kEquationAnswers, 3,
     "judge error: the expected file EXPECTED: 2 answers for 3 tests"},
    {"eqfix-check", kEquations, kEquationAnswers + "Fail\n", kEquationAnswers, 3,
     "judge error: the expected file EXPECTED: 4 answers for 3 tests"},
    // A jury's fault after the token that decides is still the verdict.
    {"eqfix-check", kEquations, "12=3+4\n05=5\n2*3+4=14\n", "12=3*4\n", 3,
     "judge error: the expected file EXPECTED: test 3: 2*3+4=14: sides differ modulo 100"},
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

    {"rings-check", kRings, "6.000000000000000\n", "6.000000000000000\n", 0,
     "ok: 6.000000000000000"},
    {"rings-check", kRings, "1.414213562373095\n", "1.4142135623730951455\n", 0,
     "ok: 1.4142135623730951455"},
    {"rings-check", kRings, "1000000000\n", "1000000500\n", 0, "ok: 1000000500"},
    {"rings-check", kRings, "6\n", " 6.0000001 \r\n\n", 0, "ok: 6.0000001"},
    {"rings-check", kRings, "6\n", "6.00001\n", 1, "wrong answer: 6.00001, expected 6"},
    {"rings-check", kRings, "6\n", "5\n", 1, "wrong answer: 5, expected 6"},
    {"rings-check", kRings, "-1\n", "-1\n", 0, "ok: no route"},
    {"rings-check", kRings, "-1\n", "4\n", 1, "wrong answer: 4, expected no route"},
    {"rings-check", kRings, "4\n", "-1\n", 1, "wrong answer: no route, expected 4"},
    {"rings-check", kRings, "-1\n", "-1.0\n", 1, "wrong answer: -1.0, expected no route"},
    {"rings-check", kRings, "4\n", "four\n", 2,
     "malformed answer: the answer \"four\" is not a number"},
    {"rings-check", kRings, "4\n", "", 1, "wrong answer: 0 tokens, expected 1"},
    {"rings-check", kRings, "4\n", "4 4\n", 1,
     "wrong answer: token 2 \"4\" after the 1 expected token"},
    {"rings-check", kRings, "4\n", "nan\n", 2,
     "malformed answer: the answer \"nan\" is not a number"},
    {"rings-check", kRings, "4\n", "4\x01\n", 2,
     "malformed answer: the answer \"4\\x01\" is not a number"},
    {"rings-check", kRings, "four\n", "4\n", 3,
     "judge error: the expected file EXPECTED: not one distance or -1"},
    {"rings-check", kRings, "", "4\n", 3,
     "judge error: the expected file EXPECTED: the distance is missing"},
    {"rings-check", kRings, "-2\n", "4\n", 3,
     "judge error: the expected file EXPECTED: not one distance or -1"},
    {"rings-check", kRings, "4 4\n", "4\n", 3,
     "judge error: the expected file EXPECTED: not one distance or -1"},

    {"tally-check", kTally, "1 3 3 4 \n", "1 3 3 4 \n", 0, "ok: 4 tokens"},
    {"tally-check", kTally, "1 3 3 4 \n", "1 3 3 4\r\n\n", 0, "ok: 4 tokens"},
    {"tally-check", "0 0\n\n", "\n", "\n", 0, "ok: 0 tokens"},
    {"tally-check", kTally, "1 3 3 4 \n", "1 3 4 4 \n", 1,
     "wrong answer: token 3 is 4, expected 3"},
    {"tally-check", kTally, "1 3 3 4 \n", "1 3 3 \n", 1, "wrong answer: 3 tokens, expected 4"},
    {"tally-check", kTally, "1 3 3 4 \n", "1 3 x 4 \n", 2,
     "malformed answer: token 3 \"x\" is not an integer"},
    {"tally-check", kTally, "1 3 3 4 \n", "1 3 03 4 \n", 2,
     "malformed answer: token 3 \"03\" has a leading zero"},
    {"tally-check", kTally, "1 3 3 4 \n", "1 3 3 99999999999999999999\n", 2,
     "malformed answer: token 4 \"99999999999999999999\" does not fit in 64 bits"},
    {"tally-check", "3 4\n1 1 3 4\n", "1 3 3 4 \n", "1 3 3 \n", 3,
     "judge error: the expected file EXPECTED: 4 tokens, the input asks for 3"},
    {"tally-check", kTally, "1 3 y 4 \n", "1 3 3 4 \n", 3,
     "judge error: the expected file EXPECTED: token 3 \"y\" is not an integer"},
    {"tally-check", "4 4\n1 1 3\n", "1 3 3 4 \n", "1 3 3 4 \n", 3,
     "judge error: the input file INPUT: c4 is missing"},
    {"tally-check", "-4 0\n", "\n", "\n", 3,
     "judge error: the input file INPUT: m = -4 is outside 0..9223372036854775807"},
    {"tally-check", "4 4\n1 2 1 4\n", "1 3 3 4 \n", "1 3 3 4 \n", 3,
     "judge error: the input file INPUT: c3 = 1 is outside 2..9223372036854775807"},
    {"tally-check", "5 4\n1 1 3 4\n", "1 3 3 4 4\n", "1 3 3 4 4\n", 3,
     "judge error: the input file INPUT: m = 5 exceeds the length of the expansion, 4"},

    {"squares-check", kSquares, "8\n0\n", "8\n0\n", 0, "ok: 2 tokens"},
    {"squares-check", kSquares, "8\n0\n", "8 0", 0, "ok: 2 tokens"},
    {"squares-check", kSquares, "8\n0\n", "8\n-20\n", 1,
     "wrong answer: token 2 is -20, expected 0"},
    {"squares-check", kSquares, "8\n0\n", "8\n0\n0\n", 1,
     "wrong answer: token 3 \"0\" after the 2 expected tokens"},
    {"squares-check", kSquares, "8\n0\n", "8\n-\n", 2,
     "malformed answer: token 2 \"-\" is not an integer"},
    {"squares-check", kSquares, "8\n", "8\n0\n", 3,
     "judge error: the expected file EXPECTED: 1 tokens, the input asks for 2"},
    {"squares-check", "2\n2 3\n5\n", "8\n0\n", "8\n0\n", 3,
     "judge error: the input file INPUT: grid 2: m is missing"},
    {"squares-check", "two\n", "8\n0\n", "8\n0\n", 3,
     "judge error: the input file INPUT: T \"two\" is not an integer"},
    {"squares-check", "2\n2 -3\n5 0\n", "8\n0\n", "8\n0\n", 3,
     "judge error: the input file INPUT: grid 1: m = -3 is outside 0..9223372036854775807"},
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

// Runs `c` (under `limitBytes` of address space when not 0) and compares all it prints.
void expectVerdict(const CheckCase& c, const std::string& prefix, uint64_t limitBytes = 0) {
  std::vector<std::string> files = {writeTemp(prefix + "_input", c.input),
                                    writeTemp(prefix + "_expected", c.expected),
                                    writeTemp(prefix + "_answer", c.answer)};
  std::string line = c.verdictLine;
  replaceAll(line, "INPUT", files[0]);
  replaceAll(line, "EXPECTED", files[1]);
  RunResult run = runProgramWithMemoryLimit(c.checker, "", limitBytes, files);
  std::string where =
      shellLine(c.checker, "", files) + " with answer \"" + c.answer.substr(0, 100) + "\"";
  EXPECT_EQ(run.out, line + "\n") << where;
  EXPECT_EQ(run.status, c.status) << where;
  EXPECT_EQ(run.err, c.status == 3 ? c.checker + ": " + line + "\n" : "") << where;
}

TEST(Checkers, VerdictsOnEveryKindOfAnswerAndJuryFault) {
  for (const CheckCase& c : kCases) expectVerdict(c, "verdicts");
}

// Each checker with its problem's sample: the faults every checker judges alike.
struct Sample {
  std::string checker, input, expected;
  std::string lastToken;  // of the expected answer
};

std::vector<Sample> samples() {
  std::vector<Sample> result;
  for (const std::string problem : {"eqfix", "rings", "tally", "squares"}) {
    std::string folder = std::string(TEST_DATA_DIR) + "/../../" + problem + "/";
    std::string expected = readFile(folder + "sample.ans");
    std::string trimmed = expected.substr(0, expected.find_last_not_of(" \n") + 1);
    result.push_back({problem + "-check", readFile(folder + "sample.in"), expected,
                      trimmed.substr(trimmed.find_last_of(" \n") + 1)});
  }
  return result;
}

// Extra, missing and empty answers get the same status from every checker: a wrong answer.
TEST(Checkers, TheSameFaultGetsTheSameStatusEverywhere) {
  for (const Sample& sample : samples()) {
    std::string withoutLast = sample.expected.substr(0, sample.expected.rfind(sample.lastToken));
    struct Fault {
      std::string name, answer;
    };
    for (const Fault& fault : std::vector<Fault>{{"extra", sample.expected + "1\n"},
                                                 {"extra junk", sample.expected + "\x01junk"},
                                                 {"missing", withoutLast},
                                                 {"empty", ""},
                                                 {"blank", " \n\r\n\t\n"}}) {
      std::vector<std::string> files = {writeTemp("same_input", sample.input),
                                        writeTemp("same_expected", sample.expected),
                                        writeTemp("same_answer", fault.answer)};
      RunResult run = runProgram(sample.checker, "", files);
      EXPECT_EQ(run.status, 1) << fault.name << ": " << shellLine(sample.checker, "", files) << "\n"
                               << run.out;
      EXPECT_EQ(run.out.rfind("wrong answer: ", 0), 0u) << fault.name << ": " << run.out;
    }
  }
}

// Answers far beyond any valid one, under a judge's cap of 256 MiB (no cap in the sanitizer
// build): each checker still gives the contestant's verdict, on one short line, never a judge
// error.
TEST(Checkers, HugeAnswersGetTheContestantsVerdictOnOneShortLine) {
  const uint64_t cap = memoryLimitsApply() ? uint64_t{256} << 20 : 0;
  const size_t size = 16 << 20;
  std::string spaced;
  for (size_t i = 0; i < size / 2; ++i) spaced += "1 ";
  struct Answer {
    std::string name, text;
  };
  const std::vector<Answer> answers = {{"16 MB of \"1 \"", spaced},
                                       {"one 16 MB token of digits", std::string(size, '7')},
                                       {"one 16 MB token of \"=\"", std::string(size, '=')},
                                       {"16 MB of NUL bytes", std::string(size, '\0')},
                                       {"one 1 MB token of x", std::string(1 << 20, 'x')}};
  for (const Sample& sample : samples()) {
    for (const Answer& answer : answers) {
      std::vector<std::string> files = {writeTemp("huge_input", sample.input),
                                        writeTemp("huge_expected", sample.expected),
                                        writeTemp("huge_answer", answer.text)};
      RunResult run = runProgramWithMemoryLimit(sample.checker, "", cap, files);
      std::string where = answer.name + ": " + shellLine(sample.checker, "", files);
      EXPECT_TRUE(run.status == 1 || run.status == 2) << where << "\n" << run.out << run.err;
      EXPECT_LT(run.out.size(), 200u) << where;
      EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << where;
    }
  }
}

// A valid 60 MB tally test and its right answer fit in the same cap: the counts are checked as
// they stream by.
TEST(Checkers, ALongInputFitsUnderTheCap) {
  if (!memoryLimitsApply()) GTEST_SKIP() << "the sanitizer build cannot run under ulimit -v";
  std::string input = "5 30000000\n";
  for (int i = 0; i < 30000000; ++i) input += "7 ";
  input += "\n";
  expectVerdict({"tally-check", input, "1 1 1 1 1\n", "1 1 1 1 1\n", 0, "ok: 5 tokens"}, "long",
                uint64_t{256} << 20);
}

// rings: the INPUT is checked against the format and its rules; the answer's number forms; and
// the tolerance 1e-6 (absolute, or relative to the expected distance) decided exactly at its
// edge, on numbers of any length.
TEST(Checkers, RingsInputNumberFormsAndTolerance) {
  const std::vector<CheckCase> cases = {
      {"rings-check", "garbage\n", "6\n", "6\n", 3,
       "judge error: the input file INPUT: n \"garbage\" is not an integer"},
      {"rings-check", "", "6\n", "6\n", 3, "judge error: the input file INPUT: n is missing"},
      {"rings-check", "-1 2\n0 2 1 1\n", "6\n", "6\n", 3,
       "judge error: the input file INPUT: n = -1 is outside 0..9223372036854775807"},
      {"rings-check", "2 2\n2 0 1 0\n0 2 1 1\n", "6\n", "6\n", 3,
       "judge error: the input file INPUT: sx is missing"},
      {"rings-check", "1 2\n2 0 1 1000000001\n0 2 1 1\n", "6\n", "6\n", 3,
       "judge error: the input file INPUT: passage 1: y2 = 1000000001 is outside "
       "-1000000000..1000000000"},
      {"rings-check", kRings + "7\n", "6\n", "6\n", 3,
       "judge error: the input file INPUT: \"7\" after the last value"},
      // Forms no solver writes.
      {"rings-check", kRings, "5\n", "+5\n", 2,
       "malformed answer: the answer \"+5\" is not a number"},
      {"rings-check", kRings, "5\n", "005\n", 2,
       "malformed answer: the answer \"005\" is not a number"},
      {"rings-check", kRings, "5\n", "5.\n", 2,
       "malformed answer: the answer \"5.\" is not a number"},
      {"rings-check", kRings, "5\n", ".5e1\n", 2,
       "malformed answer: the answer \".5e1\" is not a number"},
      {"rings-check", kRings, "5\n", "5E0\n", 2,
       "malformed answer: the answer \"5E0\" is not a number"},
      {"rings-check", kRings, "5\n", "1e308\n", 2,
       "malformed answer: the answer \"1e308\" is not a number"},
      {"rings-check", kRings, "5\n", "1e309\n", 2,
       "malformed answer: the answer \"1e309\" is not a number"},
      // Negative numbers are numbers, and no distance.
      {"rings-check", kRings, "0\n", "-0.0000005\n", 1, "wrong answer: -0.0000005, expected 0"},
      {"rings-check", kRings, "0\n", "0.0000005\n", 0, "ok: 0.0000005"},
      // The edge, on both sides, absolute below 1 and relative above.
      {"rings-check", kRings, "1\n", "1.000001\n", 0, "ok: 1.000001"},
      {"rings-check", kRings, "1\n", "0.999999\n", 0, "ok: 0.999999"},
      {"rings-check", kRings, "1\n", "1.0000010000000000000000000000001\n", 1,
       "wrong answer: 1.0000010000000000000000000000001, expected 1"},
      {"rings-check", kRings, "1\n", "0.9999989999999999999999999999999\n", 1,
       "wrong answer: 0.9999989999999999999999999999999, expected 1"},
      {"rings-check", kRings, "0.5\n", "0.500001\n", 0, "ok: 0.500001"},
      {"rings-check", kRings, "0.5\n", "0.4999990\n", 0, "ok: 0.4999990"},
      {"rings-check", kRings, "0.5\n", "0.5000010001\n", 1,
       "wrong answer: 0.5000010001, expected 0.5"},
      {"rings-check", kRings, "2000000\n", "2000002\n", 0, "ok: 2000002"},
      {"rings-check", kRings, "2000000\n", "1999998.000\n", 0, "ok: 1999998.000"},
      {"rings-check", kRings, "2000000\n", "2000002.000000000000000000001\n", 1,
       "wrong answer: 2000002.000000000000000000001, expected 2000000"},
      {"rings-check", kRings, "1.000000000000001\n", "1.000001000000001\n", 0,
       "ok: 1.000001000000001"},
      // Numbers of any length: read without overflow, shown cut.
      {"rings-check", kRings, "6\n", std::string(10000, '9') + "\n", 1,
       "wrong answer: " + std::string(60, '9') + "... (10000 bytes), expected 6"},
      {"rings-check", kRings, "6\n", "6." + std::string(10000, '0') + "\n", 0,
       "ok: 6." + std::string(58, '0') + "... (10002 bytes)"},
  };
  for (const CheckCase& c : cases) expectVerdict(c, "rings");
}

// A missing or unreadable ANSWER is the solver's fault; a missing INPUT or EXPECTED, or a wrong
// call, is the jury's. A pipe is read as a stream. Every checker states the rule in its --help.
TEST(Checkers, FilesThatCannotBeReadPipesAndTheHelp) {
  const std::string input = writeTemp("files_input", kSquares);
  const std::string expected = writeTemp("files_expected", "8\n0\n");
  const std::string missing = ::testing::TempDir() + "checker_no_such_file";
  const std::string folder = ::testing::TempDir();
  const std::string usage = "judge error: usage: squares-check INPUT EXPECTED ANSWER (see --help)";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string verdictLine;
  };
  const std::vector<Case> cases = {
      {{input, expected, missing},
       2,
       "malformed answer: the answer file " + missing + " cannot be read"},
      {{input, expected, folder},
       2,
       "malformed answer: the answer file " + folder + " cannot be read"},
      {{missing, expected, expected},
       3,
       "judge error: the input file " + missing + " cannot be read"},
      {{input, folder, expected},
       3,
       "judge error: the expected file " + folder + " cannot be read"},
      {{input, expected}, 3, usage},
      {{input, expected, expected, expected}, 3, usage},
      {{input, expected, "--help"}, 3, usage},
  };
  for (const Case& c : cases) {
    RunResult run = runProgram("squares-check", "", c.args);
    EXPECT_EQ(run.out, c.verdictLine + "\n") << shellLine("squares-check", "", c.args);
    EXPECT_EQ(run.status, c.status) << shellLine("squares-check", "", c.args);
  }
  const std::string checker = std::string(PROGRAM_DIR) + "/squares-check";
  RunResult piped =
      runPath("/bin/sh", "",
              {"-c", "printf '8 0' | \"$0\" \"$1\" \"$2\" /dev/stdin", checker, input, expected});
  EXPECT_EQ(piped.out, "ok: 2 tokens\n");
  EXPECT_EQ(piped.status, 0);
  for (const std::string name : {"eqfix-check", "rings-check", "tally-check", "squares-check"}) {
    RunResult run = runProgram(name, "", {"--help"});
    EXPECT_EQ(run.status, 0) << name;
    for (const std::string status :
         {"0 ok", "1 wrong answer", "2 malformed answer", "3 judge error"})
      EXPECT_NE(run.out.find("\n  " + status + " "), std::string::npos) << name << ": " << status;
    EXPECT_NE(run.out.find("The verdict rule of every checker"), std::string::npos) << name;
  }
}

// The checkers built for the package format's judge (build/package/): the same verdicts, with the
// answer on standard input, the line in FEEDBACK_DIR/judgemessage.txt, and statuses 42 accepted,
// 43 wrong or malformed, 3 judge error.
TEST(Checkers, ThePackageFormatsProtocol) {
  const std::string feedback = ::testing::TempDir() + "checker_feedback";
  struct Case {
    std::string checker, input, expected, answer;
    std::vector<std::string> flags;
    int status;
    std::string verdictLine;
  };
  const std::vector<Case> cases = {
      {"squares-check", kSquares, "8\n0\n", "8 0\n", {}, 42, "ok: 2 tokens"},
      {"squares-check", kSquares, "8\n0\n", "8 0\n", {"--case-sensitive", "x"}, 42, "ok: 2 tokens"},
      {"squares-check",
       kSquares,
       "8\n0\n",
       "8 1\n",
       {},
       43,
       "wrong answer: token 2 is 1, expected 0"},
      {"squares-check",
       kSquares,
       "8\n0\n",
       "8\n0\n0\n",
       {},
       43,
       "wrong answer: token 3 \"0\" after the 2 expected tokens"},
      {"squares-check",
       kSquares,
       "8\n0\n",
       std::string("8 \0", 3),
       {},
       43,
       "malformed answer: token 2 \"\\x00\" is not an integer"},
      {"squares-check",
       kSquares,
       "8\n",
       "8 0\n",
       {},
       3,
       "judge error: the expected file EXPECTED: 1 tokens, the input asks for 2"},
      {"eqfix-check", kEquations, kEquationAnswers, kEquationAnswers, {}, 42, "ok: 3 answers"},
      {"eqfix-check",
       kEquations,
       kEquationAnswers,
       "12=3+4\n0=55\n",
       {},
       43,
       "wrong answer: test 2: 0=55: sides differ modulo 10"},
      {"rings-check", kRings, "6\n", "6.0000001\n", {}, 42, "ok: 6.0000001"},
      {"rings-check",
       kRings,
       "6\n",
       "nan\n",
       {},
       43,
       "malformed answer: the answer \"nan\" is not a number"},
      {"rings-check",
       "garbage\n",
       "6\n",
       "6\n",
       {},
       3,
       "judge error: the input file INPUT: n \"garbage\" is not an integer"},
      {"tally-check", kTally, "1 3 3 4\n", "", {}, 43, "wrong answer: 0 tokens, expected 4"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(feedback);
    std::filesystem::create_directory(feedback);
    std::vector<std::string> args = {writeTemp("package_input", c.input),
                                     writeTemp("package_expected", c.expected), feedback + "/"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    std::string line = c.verdictLine;
    replaceAll(line, "INPUT", args[0]);
    replaceAll(line, "EXPECTED", args[1]);
    const std::string program = std::string(PACKAGE_DIR) + "/" + c.checker;
    RunResult run = runPath(program, c.answer, args);
    std::string where = program + " with answer \"" + c.answer + "\"";
    EXPECT_EQ(run.status, c.status) << where;
    EXPECT_EQ(readFile(feedback + "/judgemessage.txt"), line + "\n") << where;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(feedback),
                            std::filesystem::directory_iterator()),
              1)
        << where << ": only judgemessage.txt in the feedback folder";
  }
  // The jury's faults of the call itself: too few arguments, a feedback folder that is missing.
  const std::string program = std::string(PACKAGE_DIR) + "/squares-check";
  const std::string input = writeTemp("package_input", kSquares);
  EXPECT_EQ(runPath(program, "8 0\n", {input, input}).status, 3);
  RunResult unwritable = runPath(program, "8 0\n", {input, input, feedback + "/no_such_folder"});
  EXPECT_EQ(unwritable.status, 3);
  EXPECT_EQ(unwritable.err, "squares-check: judge error: the feedback file " + feedback +
                                "/no_such_folder/judgemessage.txt cannot be written\n");
}

}  // namespace
