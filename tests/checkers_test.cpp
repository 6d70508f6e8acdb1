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
#include <random>
#include <string>
#include <vector>

#include "support/problems.h"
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
    {"rings-check", kRings, "-1\n", "-1.0\n", 0, "ok: no route"},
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
    // An integer too large for 64 bits is still an integer, of a wrong value.
    {"tally-check", kTally, "1 3 3 4 \n", "1 3 3 99999999999999999999\n", 1,
     "wrong answer: token 4 is 99999999999999999999, expected 4"},
    {"tally-check", kTally, "1 3 3 4 \n", "1 3 3 -99999999999999999999x\n", 2,
     "malformed answer: token 4 \"-99999999999999999999x\" is not an integer"},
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
    {"squares-check", kSquares, "8\n0\n", "8\n-9223372036854775809\n", 1,
     "wrong answer: token 2 is -9223372036854775809, expected 0"},
    {"squares-check", kSquares, "8\n0\n", "8\n-0\n", 2,
     "malformed answer: token 2 \"-0\" has a \"-\" sign on zero"},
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
  for (const std::string& problem : problems()) {
    std::string folder = std::string(TEST_DATA_DIR) + "/../../" + problem + "/";
    std::string expected = readFile(folder + "sample.ans");
    std::string trimmed = expected.substr(0, expected.find_last_not_of(" \n") + 1);
    result.push_back({problem + "-check", readFile(folder + "sample.in"), expected,
                      trimmed.substr(trimmed.find_last_of(" \n") + 1)});
  }
  return result;
}

// Extra, missing and empty answers, and an integer of the right form too large for 64 bits, get
// the same status from every checker: a wrong answer.
TEST(Checkers, TheSameFaultGetsTheSameStatusEverywhere) {
  for (const Sample& sample : samples()) {
    std::string withoutLast = sample.expected.substr(0, sample.expected.rfind(sample.lastToken));
    struct Fault {
      std::string name, answer;
    };
    for (const Fault& fault :
         std::vector<Fault>{{"extra", sample.expected + "1\n"},
                            {"extra junk", sample.expected + "\x01junk"},
                            {"missing", withoutLast},
                            {"empty", ""},
                            {"blank", " \n\r\n\t\n"},
                            {"integer beyond 64 bits", withoutLast + "99999999999999999999\n"},
                            {"integer of 1000 digits", withoutLast + std::string(1000, '9')}}) {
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

// A jury's token is read no further than the format holds: an endless file of NUL bytes, a token
// longer than any the format writes, or one after the last value, is a judge error as soon as it
// shows, under a cap far below what reading it whole would take (none in the sanitizer build).
TEST(Checkers, JuryTokensLongerThanTheFormatHoldsAreJudgeErrorsAtOnce) {
  const uint64_t cap = memoryLimitsApply() ? uint64_t{64} << 20 : 0;
  const std::string ones = writeTemp("jury_ones", std::string(16 << 20, '1'));
  const std::string zeros15 = [] {
    std::string shown;
    for (int i = 0; i < 15; ++i) shown += "\\x00";
    return shown + "...";
  }();
  const std::string ones60 = std::string(60, '1') + "...";
  struct Case {
    std::string checker;
    std::string input, expected;  // paths; "" for the problem's sample
    std::string verdictLine;
  };
  const std::vector<Case> cases = {
      {"eqfix-check", "", "/dev/zero",
       "the expected file /dev/zero: test 1: " + zeros15 + ": stray character '\\x00'"},
      {"rings-check", "", "/dev/zero", "the expected file /dev/zero: not one distance or -1"},
      {"tally-check", "", "/dev/zero",
       "the expected file /dev/zero: token 1 \"" + zeros15 + "\" is not an integer"},
      {"squares-check", "", "/dev/zero",
       "the expected file /dev/zero: token 1 \"" + zeros15 + "\" is not an integer"},
      {"eqfix-check", "/dev/zero", "",
       "the input file /dev/zero: T \"" + zeros15 + "\" is not an integer"},
      {"rings-check", "/dev/zero", "",
       "the input file /dev/zero: n \"" + zeros15 + "\" is not an integer"},
      {"eqfix-check", "", ones,
       "the expected file " + ones + ": test 1: the answer \"" + ones60 +
           "\" is longer than 5 bytes, more than the format holds"},
      {"rings-check", "", ones,
       "the expected file " + ones + ": the distance \"" + ones60 +
           "\" is longer than 1100 bytes, more than the format holds"},
      {"tally-check", "", ones,
       "the expected file " + ones + ": token 1 \"" + ones60 + "\" does not fit in 64 bits"},
      {"squares-check", "", ones,
       "the expected file " + ones + ": token 1 \"" + ones60 + "\" does not fit in 64 bits"},
  };
  for (const Sample& sample : samples()) {
    std::vector<Case> all = cases;
    // A token after the expected ones, longer than any answer of the input.
    const std::string extra = writeTemp("jury_extra", sample.expected + std::string(16 << 20, '1'));
    const std::string longest = sample.checker == "eqfix-check"   ? "19"
                                : sample.checker == "rings-check" ? "1100"
                                                                  : "20";
    all.push_back({sample.checker, "", extra,
                   "the expected file " + extra + ": a token \"" + ones60 + "\" is longer than " +
                       longest + " bytes, more than the format holds"});
    for (const Case& c : all) {
      if (c.checker != sample.checker) continue;
      std::vector<std::string> files = {
          c.input.empty() ? writeTemp("jury_input", sample.input) : c.input,
          c.expected.empty() ? writeTemp("jury_expected", sample.expected) : c.expected,
          writeTemp("jury_answer", sample.expected)};
      RunResult run = runProgramWithMemoryLimit(c.checker, "", cap, files);
      std::string where = shellLine(c.checker, "", files);
      EXPECT_EQ(run.out, "judge error: " + c.verdictLine + "\n") << where;
      EXPECT_EQ(run.status, 3) << where;
    }
  }
}

// eqfix: an equation is judged as it streams by, so a valid answer of 2n - 1 bytes costs no
// memory beyond the input's digits: here n = 2·10^7 digits under a cap that holds those digits
// but not the answer as well (no cap in the sanitizer build).
TEST(Checkers, EqfixJudgesAHugeValidAnswerWithoutKeepingIt) {
  const uint64_t cap = memoryLimitsApply() ? uint64_t{100} << 20 : 0;
  const size_t n = 20000000;
  const std::string digits(n, '1');
  std::string spread;  // 1+1+...+1=1: an operator in every gap, valid for p = 1
  spread.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) spread += i == 0 ? "1" : i == n / 2 ? "=1" : "+1";
  const std::string input = "1\n" + std::to_string(n) + " 1 1 1 " + digits + "\n";
  const std::string expected = "1=" + digits.substr(1) + "\n";
  expectVerdict({"eqfix-check", input, expected, spread + "\n", 0, "ok: 1 answers"}, "stream", cap);
  expectVerdict({"eqfix-check", input, spread + "\n", expected, 0, "ok: 1 answers"}, "stream", cap);
  expectVerdict(
      {"eqfix-check", input, expected, spread + "+1\n", 1,
       "wrong answer: test 1: " + spread.substr(0, 60) + "... (" + std::to_string(2 * n + 1) +
           " bytes): longer than any equation of " + std::to_string(n) + " digits"},
      "stream", cap);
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

// rings: the INPUT is checked against the format and its rules; and the tolerance 1e-6 (absolute,
// or relative to the expected distance) decided exactly at its edge, on numbers of any length.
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

// rings: the answer in any usual printed form (sign, leading zeros, either side of the point
// empty, exponent), -1 in any form meaning no route and -0 being 0; the tolerance decided exactly
// with exponents too, and absurd exponents decided in bounded memory. The expected number stays
// in the format's own form.
TEST(Checkers, RingsNumberFormsAndExponentsDecidedExactly) {
  const std::string exponentOf16MB(16 << 20, '9');
  const std::vector<CheckCase> cases = {
      {"rings-check", kRings, "5\n", "+5\n", 0, "ok: +5"},
      {"rings-check", kRings, "5\n", "005\n", 0, "ok: 005"},
      {"rings-check", kRings, "5\n", "5.\n", 0, "ok: 5."},
      {"rings-check", kRings, "0.5\n", ".5\n", 0, "ok: .5"},
      {"rings-check", kRings, "0.5\n", "+.5\n", 0, "ok: +.5"},
      {"rings-check", kRings, "5\n", ".5e1\n", 0, "ok: .5e1"},
      {"rings-check", kRings, "5\n", "5E0\n", 0, "ok: 5E0"},
      {"rings-check", kRings, "5\n", "5.e+0\n", 0, "ok: 5.e+0"},
      {"rings-check", kRings, "5\n", "+0005000000e-6\n", 0, "ok: +0005000000e-6"},
      {"rings-check", kRings, "5\n", "0.00005E+00005\n", 0, "ok: 0.00005E+00005"},
      {"rings-check", kRings, "5\n", "1e308\n", 1, "wrong answer: 1e308, expected 5"},
      {"rings-check", kRings, "5\n", "5e-1\n", 1, "wrong answer: 5e-1, expected 5"},
      // Not numbers.
      {"rings-check", kRings, "5\n", ".\n", 2,
       "malformed answer: the answer \".\" is not a number"},
      {"rings-check", kRings, "5\n", "+\n", 2,
       "malformed answer: the answer \"+\" is not a number"},
      {"rings-check", kRings, "5\n", "-.\n", 2,
       "malformed answer: the answer \"-.\" is not a number"},
      {"rings-check", kRings, "5\n", "e5\n", 2,
       "malformed answer: the answer \"e5\" is not a number"},
      {"rings-check", kRings, "5\n", ".e5\n", 2,
       "malformed answer: the answer \".e5\" is not a number"},
      {"rings-check", kRings, "5\n", "5e\n", 2,
       "malformed answer: the answer \"5e\" is not a number"},
      {"rings-check", kRings, "5\n", "5e+\n", 2,
       "malformed answer: the answer \"5e+\" is not a number"},
      {"rings-check", kRings, "5\n", "5.5.5\n", 2,
       "malformed answer: the answer \"5.5.5\" is not a number"},
      {"rings-check", kRings, "5\n", "+-5\n", 2,
       "malformed answer: the answer \"+-5\" is not a number"},
      {"rings-check", kRings, "5\n", "5e5e5\n", 2,
       "malformed answer: the answer \"5e5e5\" is not a number"},
      {"rings-check", kRings, "5\n", "5e1.5\n", 2,
       "malformed answer: the answer \"5e1.5\" is not a number"},
      {"rings-check", kRings, "5\n", "0x5\n", 2,
       "malformed answer: the answer \"0x5\" is not a number"},
      {"rings-check", kRings, "5\n", "5,0\n", 2,
       "malformed answer: the answer \"5,0\" is not a number"},
      {"rings-check", kRings, "5\n", "inf\n", 2,
       "malformed answer: the answer \"inf\" is not a number"},
      // -1 in any form is no route; -0 is zero; other negative numbers are wrong.
      {"rings-check", kRings, "-1\n", "-1.000000\n", 0, "ok: no route"},
      {"rings-check", kRings, "-1\n", "-1e0\n", 0, "ok: no route"},
      {"rings-check", kRings, "-1\n", "-0.1E+1\n", 0, "ok: no route"},
      {"rings-check", kRings, "-1\n", "-10e-1\n", 0, "ok: no route"},
      {"rings-check", kRings, "-1\n", "-001.\n", 0, "ok: no route"},
      {"rings-check", kRings, "-1\n", "-1.0000001\n", 1,
       "wrong answer: -1.0000001, expected no route"},
      {"rings-check", kRings, "-1\n", "-0.000000\n", 1,
       "wrong answer: -0.000000, expected no route"},
      {"rings-check", kRings, "-1\n", "1\n", 1, "wrong answer: 1, expected no route"},
      {"rings-check", kRings, "4\n", "-1e0\n", 1, "wrong answer: no route, expected 4"},
      {"rings-check", kRings, "0\n", "-0.000000\n", 0, "ok: -0.000000"},
      {"rings-check", kRings, "0\n", "-0e99\n", 0, "ok: -0e99"},
      {"rings-check", kRings, "0\n", "-1e-99\n", 1, "wrong answer: -1e-99, expected 0"},
      // The tolerance's edge with exponents, decided exactly.
      {"rings-check", kRings, "115670.766999\n", "1.15670766999e5\n", 0, "ok: 1.15670766999e5"},
      {"rings-check", kRings, "115670.766999\n", "1.15670766999e4\n", 1,
       "wrong answer: 1.15670766999e4, expected 115670.766999"},
      {"rings-check", kRings, "115670.766999\n", "1.15670882669766999e5\n", 0,
       "ok: 1.15670882669766999e5"},
      {"rings-check", kRings, "115670.766999\n", "1.15670882669767e5\n", 1,
       "wrong answer: 1.15670882669767e5, expected 115670.766999"},
      {"rings-check", kRings, "115670.766999\n", "11567065132.8233001e-5\n", 0,
       "ok: 11567065132.8233001e-5"},
      {"rings-check", kRings, "115670.766999\n", "11567065132.8233e-5\n", 1,
       "wrong answer: 11567065132.8233e-5, expected 115670.766999"},
      {"rings-check", kRings, "1\n", "1000001e-6\n", 0, "ok: 1000001e-6"},
      {"rings-check", kRings, "1\n", "10000010000000001e-16\n", 1,
       "wrong answer: 10000010000000001e-16, expected 1"},
      {"rings-check", kRings, "1\n", "0.000000999999E6\n", 0, "ok: 0.000000999999E6"},
      {"rings-check", kRings, "1\n", "9999989999999999e-16\n", 1,
       "wrong answer: 9999989999999999e-16, expected 1"},
      // Absurd exponents and long mantissas: judged exactly, never overflowing.
      {"rings-check", kRings, "6\n", "1e999999999999\n", 1,
       "wrong answer: 1e999999999999, expected 6"},
      {"rings-check", kRings, "6\n", "6e-999999999999999999999999999999\n", 1,
       "wrong answer: 6e-999999999999999999999999999999, expected 6"},
      {"rings-check", kRings, "0\n", "1e-999999999999\n", 0, "ok: 1e-999999999999"},
      {"rings-check", kRings, "0\n", "0e999999999999999999999999999999\n", 0,
       "ok: 0e999999999999999999999999999999"},
      {"rings-check", kRings, "6\n", "0." + std::string(10000, '0') + "6e10001\n", 0,
       "ok: 0." + std::string(58, '0') + "... (10009 bytes)"},
      {"rings-check", kRings, "6\n", "6" + std::string(10000, '0') + "e-10000\n", 0,
       "ok: 6" + std::string(59, '0') + "... (10008 bytes)"},
      {"rings-check", kRings, "6\n", "6" + std::string(10000, '0') + "1e-10001\n", 0,
       "ok: 6" + std::string(59, '0') + "... (10009 bytes)"},
      {"rings-check", kRings, "6\n", "6e" + exponentOf16MB + "\n", 1,
       "wrong answer: 6e" + std::string(58, '9') + "... (16777218 bytes), expected 6"},
      {"rings-check", kRings, "6\n", "6e-" + exponentOf16MB + "\n", 1,
       "wrong answer: 6e-" + std::string(57, '9') + "... (16777219 bytes), expected 6"},
      // The expected file keeps the format's own form.
      {"rings-check", kRings, "+5\n", "5\n", 3,
       "judge error: the expected file EXPECTED: not one distance or -1"},
      {"rings-check", kRings, "5e0\n", "5\n", 3,
       "judge error: the expected file EXPECTED: not one distance or -1"},
      {"rings-check", kRings, "-1.0\n", "-1\n", 3,
       "judge error: the expected file EXPECTED: not one distance or -1"},
      {"rings-check", kRings, "-0\n", "0\n", 3,
       "judge error: the expected file EXPECTED: not one distance or -1"},
  };
  const uint64_t cap = memoryLimitsApply() ? uint64_t{64} << 20 : 0;
  for (const CheckCase& c : cases) expectVerdict(c, "rings_forms", cap);
}

// The same value in other printed forms gets the verdict of its plain form: the point moved and
// an exponent to make up for it, leading zeros, a "+" sign, an empty side of the point. Seeded
// expected values with answers changed in their digits around the tolerance's reach, so that
// both verdicts occur.
TEST(Checkers, RingsGivesEveryFormOfAValueThePlainFormsVerdict) {
  std::mt19937_64 random(20240611);
  auto below = [&](uint64_t bound) { return static_cast<size_t>(random() % bound); };
  auto digitsOf = [&](size_t count) {
    std::string digits;
    for (size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + below(10));
    return digits;
  };
  const std::string input = writeTemp("forms_input", kRings);
  int verdicts[2] = {0, 0};
  for (int trial = 0; trial < 40; ++trial) {
    const std::string whole = std::to_string(1 + below(999999999) / (1 + below(1000000)));
    const std::string fraction = digitsOf(below(7));
    const std::string expected = whole + (fraction.empty() ? "" : "." + fraction);
    // The answer: the expected digits with some from the seventh significant one on replaced.
    std::string answerWhole = whole, answerFraction = fraction + digitsOf(below(12));
    const bool inWhole = answerWhole.size() > 7 && below(2) == 0;
    std::string& changed = inWhole ? answerWhole : answerFraction;
    const size_t seventh = inWhole ? 6 : 6 - std::min<size_t>(6, whole.size());
    for (size_t i = seventh; i < changed.size(); ++i)
      if (below(3) == 0) changed[i] = static_cast<char>('0' + below(10));
    const std::string plain = answerWhole + (answerFraction.empty() ? "" : "." + answerFraction);
    const std::vector<std::string> files = {input, writeTemp("forms_expected", expected + "\n"),
                                            writeTemp("forms_answer", plain + "\n")};
    const int status = runProgram("rings-check", "", files).status;
    ASSERT_TRUE(status == 0 || status == 1) << shellLine("rings-check", "", files);
    ++verdicts[status];
    const std::string digits = answerWhole + answerFraction;
    for (int form = 0; form < 3; ++form) {
      const size_t point = below(digits.size() + 1);
      const int64_t exponent = static_cast<int64_t>(answerWhole.size()) - int64_t(point);
      std::string text = std::string(below(3), '0') + digits.substr(0, point) + "." +
                         digits.substr(point) + (below(2) == 0 ? "e" : "E") +
                         std::to_string(exponent);
      if (below(2) == 0) text = "+" + text;
      const std::vector<std::string> formFiles = {files[0], files[1],
                                                  writeTemp("forms_other", text + "\n")};
      EXPECT_EQ(runProgram("rings-check", "", formFiles).status, status)
          << shellLine("rings-check", "", formFiles) << " against the plain " << plain;
    }
  }
  EXPECT_GT(verdicts[0], 5) << "too few accepted answers to compare forms on";
  EXPECT_GT(verdicts[1], 5) << "too few wrong answers to compare forms on";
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
  for (const std::string& name : programsOfEveryProblem("check")) {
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
  // The jury's faults of the call itself: too few arguments; a feedback file that cannot be
  // opened (its folder is missing) or written (it is /dev/full), whatever the verdict: one line
  // on standard error, nothing on standard output, a judge error's status.
  const std::string program = std::string(PACKAGE_DIR) + "/squares-check";
  const std::string input = writeTemp("package_input", kSquares);
  const std::string expected = writeTemp("package_expected", "8\n0\n");
  EXPECT_EQ(runPath(program, "8 0\n", {input, input}).status, 3);
  const std::string full = ::testing::TempDir() + "checker_feedback_full";
  std::filesystem::remove_all(full);
  std::filesystem::create_directory(full);
  std::filesystem::create_symlink("/dev/full", full + "/judgemessage.txt");
  for (const std::string& folder : {feedback + "/no_such_folder", full}) {
    for (const auto& [answer, verdict] : std::vector<std::pair<std::string, std::string>>{
             {"8 0\n", "accepted"}, {"8 1\n", "wrong"}, {"8 x\n", "malformed"}}) {
      for (const std::string& jury : {expected, input}) {  // the input as EXPECTED: a judge error
        RunResult unwritable = runPath(program, answer, {input, jury, folder});
        std::string where =
            program + " " + input + " " + jury + " " + folder + " with a " + verdict + " answer";
        EXPECT_EQ(unwritable.status, 3) << where;
        EXPECT_EQ(unwritable.out, "") << where;
        EXPECT_EQ(unwritable.err, "squares-check: judge error: the feedback file " + folder +
                                      "/judgemessage.txt cannot be written\n")
            << where;
      }
    }
  }
}

}  // namespace
