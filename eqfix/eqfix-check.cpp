// eqfix-check: judges eqfix answers exactly (eqfix-check INPUT EXPECTED ANSWER)
//
// Answers: the input, the jury's expected answers and an answer; exit status 0 accepted, 1 wrong,
//   2 malformed, 3 judge error, with one line saying why, by the verdict rule of checker.h
//   (--help).
// Method: test by test, every equation judged by the rules of the problem with the judge of
//   judge.h, which shares nothing with the solvers: the digits in order, at most one allowed
//   operator per gap, exactly k "=" and all sides equal modulo p. "Fail" is accepted only where
//   "Fail" is expected; every expected equation is judged too, whatever the answer.
// Cost: linear in the sizes of the three files; memory for one test, the answer read only up to
//   the token that decides and kept no longer than an equation of the test can be.
// Right on: every modulus p from 1 to 2^63 − 1 (the signed 64-bit p the solvers read), with
//   exact 128-bit arithmetic.
// Wrong or stops on: a faulty input or expected file, or a valid answer where "Fail" is expected
//   (the jury's answer is wrong), is a judge error naming the test.
#include <cstdint>

#include "checker.h"
#include "judge.h"

namespace {

// A test as the checker reads it from INPUT.
struct CheckedTest {
  int64_t k = 0, p = 0, t = 0;
  std::string s;
};

CheckedTest readTest(common::JuryFile& input) {
  CheckedTest test;
  int64_t n = input.integer("n", 1);
  test.k = input.integer("k", 0);
  test.p = input.integer("p", 1);
  test.t = input.integer("t", 1, 2);
  test.s = input.word("s");
  if (test.s.find_first_not_of("0123456789") != std::string::npos)
    input.judgeError("s " + common::shown({test.s, test.s.size(), true}) + " is not all digits");
  if (static_cast<int64_t>(test.s.size()) != n)
    input.judgeError("s has " + std::to_string(test.s.size()) + " digits, n = " + std::to_string(n));
  return test;
}

// Why the equation is not valid for the test, or empty when it is.
std::string problemWith(const CheckedTest& test, const std::string& equation) {
  return common::printable(eqfix_judge::judgeEquation(test.s, test.k, static_cast<uint64_t>(test.p),
                                                      test.t == 1 ? "=+" : "=+*", equation));
}

// Whether an answer token, fed a character at a time, may still be "Fail" or an equation's text
// (digits and operators).
struct AnswerShape {
  uint64_t size = 0;
  bool fail = true, equation = true;

  bool add(char c) {
    fail = fail && size < 4 && c == "Fail"[size];
    equation = equation && ((c >= '0' && c <= '9') || eqfix_judge::isOperator(c));
    ++size;
    return fail || equation;
  }
  bool isFail() const { return fail && size == 4; }
};

// The expected answer of test `number`: "Fail" or a valid equation.
std::string readExpected(common::JuryFile& expected, const CheckedTest& test, int64_t number,
                         int64_t tests) {
  std::optional<common::Token> wanted = expected.next();
  if (!wanted)
    expected.judgeError(std::to_string(number - 1) + " answers for " + std::to_string(tests) +
                        " tests");
  std::string problem = wanted->head == "Fail" ? "" : problemWith(test, wanted->head);
  if (!problem.empty())
    expected.judgeError("test " + std::to_string(number) + ": " + common::shown(*wanted, false) +
                        ": " + problem);
  return wanted->head;
}

void judgeAnswer(common::CheckFiles& files, const CheckedTest& test, const std::string& wanted,
                 int64_t number, int64_t tests) {
  using common::Verdict;
  common::AnswerFile& answer = files.answer;
  const std::string where = "test " + std::to_string(number) + ": ";
  const size_t longest = 2 * test.s.size() - 1;  // every gap holding an operator
  AnswerShape shape;
  std::optional<common::Token> got = answer.next(longest, [&](char c) { return shape.add(c); });
  if (!got) {
    answer.decide(Verdict::WrongAnswer, std::to_string(number - 1) + " answers for " +
                                            std::to_string(tests) + " tests");
    return;
  }
  std::string shown = common::shown(*got, false);
  if (!shape.isFail() && !shape.equation) {
    answer.decide(Verdict::Malformed, "answer " + std::to_string(number) + " " +
                                          common::shown(*got) + " is neither Fail nor an equation");
  } else if (shape.isFail()) {
    if (wanted != "Fail")
      answer.decide(Verdict::WrongAnswer, where + "Fail: Fail, but " +
                                              common::shown({wanted, wanted.size(), true}, false) +
                                              " is valid");
  } else if (got->length > longest) {
    answer.decide(Verdict::WrongAnswer, where + shown + ": longer than any equation of " +
                                            std::to_string(test.s.size()) + " digits");
  } else {
    std::string problem = problemWith(test, got->head);
    if (problem.empty() && wanted == "Fail")
      files.expected.judgeError(where + "Fail, but the answer " + shown + " is valid");
    if (!problem.empty()) answer.decide(Verdict::WrongAnswer, where + shown + ": " + problem);
  }
}

common::Decision judge(common::CheckFiles& files) {
  common::JuryFile& input = files.input;
  int64_t tests = input.integer("T", 0);
  for (int64_t i = 1; i <= tests; ++i) {
    input.where = "test " + std::to_string(i) + ": ";
    CheckedTest test = readTest(input);
    std::string wanted = readExpected(files.expected, test, i, tests);
    if (files.answer.undecided()) judgeAnswer(files, test, wanted, i, tests);
  }
  input.end();
  if (uint64_t more = files.expected.tokensLeft())
    files.expected.judgeError(std::to_string(static_cast<uint64_t>(tests) + more) +
                              " answers for " + std::to_string(tests) + " tests");
  files.answer.end(std::to_string(tests) + " expected answers");
  return files.answer.verdict(std::to_string(tests) + " answers");
}

}  // namespace

int main(int argc, char** argv) {
  return common::runChecker(
      argc, argv,
      "Judges each test's answer: \"Fail\" only where \"Fail\" is expected, otherwise a valid\n"
      "equation (any one), for every p from 1 to 2^63 - 1. An expected equation that is not\n"
      "valid, or a valid answer where \"Fail\" is expected, is a judge error naming the test.\n",
      judge);
}
