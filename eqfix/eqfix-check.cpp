// eqfix-check: judges eqfix answers exactly (eqfix-check INPUT EXPECTED ANSWER)
//
// Answers: the input, the jury's expected answers and an answer; exit status 0 accepted, 1 wrong,
//   2 malformed, 3 judge error, with one line saying why, by the verdict rule of checker.h
//   (--help).
// Method: test by test, every equation judged by the rules of the problem with the judge of
//   judge.h, which shares nothing with the solvers: the digits in order, at most one allowed
//   operator per gap, exactly k "=" and all sides equal modulo p. "Fail" is accepted only where
//   "Fail" is expected; every expected equation is judged too, whatever the answer.
// Cost: linear in the sizes of the three files; memory for one test's digits: the expected and
//   the given equations are judged as they stream by, a character at a time, and only their
//   first characters are kept, to show; the answer is read only up to the token that decides.
// Right on: every modulus p from 1 to 2^63 − 1 (the signed 64-bit p the solvers read), with
//   exact 128-bit arithmetic.
// Wrong or stops on: a faulty input or expected file, or a valid answer where "Fail" is expected
//   (the jury's answer is wrong), is a judge error naming the test; so is an expected token
//   longer than any answer of its test (2n − 1 characters, or 4), as soon as it shows.
#include <algorithm>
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
  bool digits = true;
  std::optional<common::Token> s = input.next(
      "s", static_cast<uint64_t>(n), [&](char c) { return digits = c >= '0' && c <= '9'; },
      std::string::npos);
  if (!s) input.judgeError("s is missing");
  if (!digits) input.judgeError("s " + common::shown(*s) + " is not all digits");
  if (static_cast<int64_t>(s->length) != n)
    input.judgeError("s has " + std::to_string(s->length) + " digits, n = " + std::to_string(n));
  test.s = std::move(s->head);
  return test;
}

// The longest equation of the test: an operator in every gap.
uint64_t longestEquation(const CheckedTest& test) { return 2 * test.s.size() - 1; }

// The longest answer token of the test, "Fail" or an equation.
uint64_t longestAnswer(const CheckedTest& test) {
  return std::max<uint64_t>(4, longestEquation(test));
}

const std::string& operatorsOf(const CheckedTest& test) {
  static const std::string kSums = "=+", kProducts = "=+*";
  return test.t == 1 ? kSums : kProducts;
}

eqfix_judge::EquationJudge judgeOf(const CheckedTest& test) {
  return {test.s, test.k, static_cast<uint64_t>(test.p), operatorsOf(test)};
}

// Whether an answer token, fed a character at a time, may still be "Fail" or an equation's text
// (digits and operators).
struct AnswerShape {
  uint64_t size = 0;
  bool maybeFail = true, equation = true;

  bool add(char c) {
    maybeFail = maybeFail && size < 4 && c == "Fail"[size];
    equation = equation && ((c >= '0' && c <= '9') || eqfix_judge::isOperator(c));
    ++size;
    return maybeFail || equation;
  }
  bool isFail() const { return maybeFail && size == 4; }
};

// The expected answer of a test, as far as judging shows it.
struct Expected {
  bool fail;
  common::Token token;
};

// The expected answer of test `number`: "Fail" or a valid equation, judged as it is read; reading
// stops at its first character out of place.
Expected readExpected(common::JuryFile& expected, const CheckedTest& test, int64_t number,
                      int64_t tests) {
  const std::string where = "test " + std::to_string(number) + ": ";
  AnswerShape shape;
  eqfix_judge::EquationJudge judge = judgeOf(test);
  std::optional<common::Token> wanted =
      expected.next(where + "the answer", longestAnswer(test), [&](char c) {
        shape.add(c);
        return judge.add(c) || shape.maybeFail;
      });
  if (!wanted)
    expected.judgeError(std::to_string(number - 1) + " answers for " + std::to_string(tests) +
                        " tests");
  if (shape.isFail()) return {true, *wanted};
  std::string problem = common::printable(judge.problem());
  if (!problem.empty()) expected.judgeError(where + common::shown(*wanted, false) + ": " + problem);
  return {false, *wanted};
}

// The answer's token is judged as it streams by: only its first characters are kept, to show.
void judgeAnswer(common::CheckFiles& files, const CheckedTest& test, const Expected& wanted,
                 int64_t number, int64_t tests) {
  using common::Verdict;
  common::AnswerFile& answer = files.answer;
  const std::string where = "test " + std::to_string(number) + ": ";
  AnswerShape shape;
  eqfix_judge::EquationJudge judge = judgeOf(test);
  std::optional<common::Token> got = answer.next(0, [&](char c) {
    bool going = shape.add(c);
    if (shape.equation) judge.add(c);
    return going;
  });
  if (!got) {
    answer.decide(Verdict::WrongAnswer,
                  std::to_string(number - 1) + " answers for " + std::to_string(tests) + " tests");
    return;
  }
  std::string shown = common::shown(*got, false);
  if (!shape.isFail() && !shape.equation) {
    answer.decide(Verdict::Malformed, "answer " + std::to_string(number) + " " +
                                          common::shown(*got) + " is neither Fail nor an equation");
  } else if (shape.isFail()) {
    if (!wanted.fail)
      answer.decide(Verdict::WrongAnswer,
                    where + "Fail: Fail, but " + common::shown(wanted.token, false) + " is valid");
  } else if (got->length > longestEquation(test)) {
    answer.decide(Verdict::WrongAnswer, where + shown + ": longer than any equation of " +
                                            std::to_string(test.s.size()) + " digits");
  } else {
    std::string problem = common::printable(judge.problem());
    if (problem.empty() && wanted.fail)
      files.expected.judgeError(where + "Fail, but the answer " + shown + " is valid");
    if (!problem.empty()) answer.decide(Verdict::WrongAnswer, where + shown + ": " + problem);
  }
}

common::Decision judge(common::CheckFiles& files) {
  common::JuryFile& input = files.input;
  int64_t tests = input.integer("T", 0);
  uint64_t longest = 4;  // of any test's answer
  for (int64_t i = 1; i <= tests; ++i) {
    input.where = "test " + std::to_string(i) + ": ";
    CheckedTest test = readTest(input);
    longest = std::max(longest, longestAnswer(test));
    Expected wanted = readExpected(files.expected, test, i, tests);
    if (files.answer.undecided()) judgeAnswer(files, test, wanted, i, tests);
  }
  input.end();
  if (uint64_t more = files.expected.tokensLeft(longest))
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
