// eqfix-check INPUT EXPECTED ANSWER: judges every line of the answer by the rules of the equation
// problem with exact arithmetic for any modulus that fits in 64 bits. "Fail" is accepted only
// where the expected line is "Fail"; an equation is accepted when it is valid. Exit 0 accepted,
// 1 wrong, 2 malformed.
#include <cstdint>
#include <sstream>

#include "checker.h"
#include "judge.h"

namespace {

struct EquationTest {
  int64_t n = 0, k = 0, p = 0, t = 0;
  std::string s;
};

std::vector<EquationTest> readTests(const std::string& input) {
  std::istringstream stream(input);
  int64_t count = 0;
  stream >> count;
  std::vector<EquationTest> tests;
  for (int64_t i = 0; i < count; ++i) {
    EquationTest test;
    if (!(stream >> test.n >> test.k >> test.p >> test.t >> test.s) || test.p < 1 || test.n < 0) {
      std::fprintf(stderr, "eqfix-check: test %lld of the input is not a valid test\n",
                   static_cast<long long>(i + 1));
      std::exit(3);
    }
    tests.push_back(test);
  }
  return tests;
}

bool isEquationText(const std::string& line) {
  for (char c : line)
    if (!(c >= '0' && c <= '9') && !eqfix_judge::isOperator(c)) return false;
  return !line.empty();
}

// Why the answer line is wrong for the test, or empty when it is accepted.
std::string judgeLine(const EquationTest& test, const std::string& expected,
                      const std::string& answer) {
  if (answer == "Fail") return expected == "Fail" ? "" : "Fail, but " + expected + " is valid";
  std::string digits = test.s.substr(0, static_cast<size_t>(test.n));
  std::string operators = test.t == 1 ? "=+" : "=+*";
  return eqfix_judge::judgeEquation(digits, test.k, static_cast<uint64_t>(test.p), operators,
                                    answer);
}

}  // namespace

int main(int argc, char** argv) {
  CheckFiles files = readCheckFiles(argc, argv);
  std::vector<EquationTest> tests = readTests(files.input);
  std::vector<std::string> expected = lines(files.expected), answer = lines(files.answer);
  if (answer.size() != tests.size())
    verdict(Verdict::Malformed, std::to_string(answer.size()) + " lines for " +
                                    std::to_string(tests.size()) + " tests");
  for (size_t i = 0; i < tests.size(); ++i) {
    std::string where = "test " + std::to_string(i + 1) + ": ";
    if (answer[i] != "Fail" && !isEquationText(answer[i]))
      verdict(Verdict::Malformed, where + "\"" + answer[i] + "\" is neither Fail nor an equation");
    std::string problem = judgeLine(tests[i], i < expected.size() ? expected[i] : "", answer[i]);
    if (!problem.empty()) verdict(Verdict::WrongAnswer, where + answer[i] + ": " + problem);
  }
  verdict(Verdict::Accepted, std::to_string(tests.size()) + " lines");
}
