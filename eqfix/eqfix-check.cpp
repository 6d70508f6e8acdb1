// eqfix-check: judges eqfix answers exactly (eqfix-check INPUT EXPECTED ANSWER)
//
// Answers: the input, the jury's expected answers and an answer; exit status 0 accepted, 1 wrong,
//   2 malformed, 3 judge error, with one line saying why (see --help).
// Method: every equation judged by the rules of the problem with the judge of judge.h, which
//   shares nothing with the solvers: the digits in order, at most one allowed operator per gap,
//   exactly k "=" and all sides equal modulo p. "Fail" is accepted only where "Fail" is expected;
//   every expected equation is judged too.
// Cost: linear in the sizes of the three files.
// Right on: every modulus p from 1 to 2^63 − 1 (the signed 64-bit p the solvers read), with
//   exact 128-bit arithmetic.
// Wrong or stops on: a faulty input or expected file, or a valid answer where "Fail" is expected
//   (the jury's answer is wrong), is a judge error naming the test.
#include <cstdint>

#include "checker.h"
#include "judge.h"

namespace {

struct EqfixTest {
  int64_t k = 0, p = 0, t = 0;
  std::string s;
};

std::vector<EqfixTest> readTests(InputValues input) {
  int64_t count = input.integer("T", 0);
  std::vector<EqfixTest> tests;
  for (int64_t i = 0; i < count; ++i) {
    input.where = "test " + std::to_string(i + 1) + ": ";
    EqfixTest test;
    int64_t n = input.integer("n", 1);
    test.k = input.integer("k", 0);
    test.p = input.integer("p", 1);
    test.t = input.integer("t", 1, 2);
    test.s = input.word("s");
    if (test.s.find_first_not_of("0123456789") != std::string::npos)
      input.fail("s \"" + test.s + "\" is not all digits");
    if (static_cast<int64_t>(test.s.size()) != n)
      input.fail("s has " + std::to_string(test.s.size()) + " digits, n = " + std::to_string(n));
    tests.push_back(test);
  }
  return tests;
}

bool isEquationText(const std::string& token) {
  for (char c : token)
    if (!(c >= '0' && c <= '9') && !eqfix_judge::isOperator(c)) return false;
  return true;
}

// Why the equation is not valid for the test, or empty when it is.
std::string problemWith(const EqfixTest& test, const std::string& equation) {
  return eqfix_judge::judgeEquation(test.s, test.k, static_cast<uint64_t>(test.p),
                                    test.t == 1 ? "=+" : "=+*", equation);
}

// The expected answers: one per test, each "Fail" or a valid equation.
std::vector<std::string> readExpected(const CheckFiles& files,
                                      const std::vector<EqfixTest>& tests) {
  std::vector<std::string> expected = tokens(files.expected);
  if (expected.size() != tests.size())
    faultyExpected(files, std::to_string(expected.size()) + " answers for " +
                              std::to_string(tests.size()) + " tests");
  for (size_t i = 0; i < tests.size(); ++i) {
    if (expected[i] == "Fail") continue;
    std::string problem = problemWith(tests[i], expected[i]);
    if (!problem.empty())
      faultyExpected(files, "test " + std::to_string(i + 1) + ": " + expected[i] + ": " + problem);
  }
  return expected;
}

}  // namespace

int main(int argc, char** argv) {
  CheckFiles files = readCheckFiles(
      argc, argv,
      "Judges each test's answer: \"Fail\" only where \"Fail\" is expected, otherwise a valid\n"
      "equation (any one), for every p from 1 to 2^63 - 1. An expected equation that is not\n"
      "valid, or a valid answer where \"Fail\" is expected, is a judge error naming the test.\n");
  std::vector<EqfixTest> tests = readTests(InputValues(files.inputPath, files.input));
  std::vector<std::string> expected = readExpected(files, tests);
  std::vector<std::string> answer = tokens(files.answer);
  for (size_t i = 0; i < answer.size(); ++i)
    if (answer[i] != "Fail" && !isEquationText(answer[i]))
      verdict(Verdict::Malformed, "answer " + std::to_string(i + 1) + " \"" + answer[i] +
                                      "\" is neither Fail nor an equation");
  if (answer.size() != tests.size())
    verdict(Verdict::Malformed, std::to_string(answer.size()) + " answers for " +
                                    std::to_string(tests.size()) + " tests");
  // A judge error anywhere outweighs a wrong answer before it: the jury must see it.
  std::string wrong;
  for (size_t i = 0; i < tests.size(); ++i) {
    std::string where = "test " + std::to_string(i + 1) + ": ";
    bool answerFails = answer[i] == "Fail", expectedFails = expected[i] == "Fail";
    std::string problem = answerFails ? "" : problemWith(tests[i], answer[i]);
    if (!answerFails && problem.empty() && expectedFails)
      faultyExpected(files, where + "Fail, but the answer " + answer[i] + " is valid");
    if (answerFails && !expectedFails) problem = "Fail, but " + expected[i] + " is valid";
    if (!problem.empty() && wrong.empty()) wrong = where + answer[i] + ": " + problem;
  }
  if (!wrong.empty()) verdict(Verdict::WrongAnswer, wrong);
  verdict(Verdict::Accepted, std::to_string(tests.size()) + " answers");
}
