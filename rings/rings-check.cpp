// rings-check INPUT EXPECTED ANSWER: "-1" must meet "-1"; a distance is accepted within an
// absolute or relative error of 1e-6. Exit 0 accepted, 1 wrong, 2 malformed.
#include <cmath>
#include <cstdlib>

#include "checker.h"

namespace {

const double kTolerance = 1e-6;

// The one token of an answer as a finite number, or a malformed verdict.
double distanceOf(const std::vector<std::string>& answer, const char* whose) {
  if (answer.size() != 1)
    verdict(Verdict::Malformed, std::string(whose) + " holds " + std::to_string(answer.size()) +
                                    " tokens, not one");
  char* end = nullptr;
  double value = std::strtod(answer[0].c_str(), &end);
  if (*end != '\0' || !std::isfinite(value))
    verdict(Verdict::Malformed, std::string(whose) + " \"" + answer[0] + "\" is not a number");
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  CheckFiles files = readCheckFiles(argc, argv);
  std::vector<std::string> expectedTokens = tokens(files.expected);
  std::vector<std::string> answerTokens = tokens(files.answer);
  double answer = distanceOf(answerTokens, "the answer");
  double expected = distanceOf(expectedTokens, "the expected answer");
  bool answerNone = answerTokens[0] == "-1", expectedNone = expectedTokens[0] == "-1";
  if (answerNone || expectedNone) {
    if (answerNone == expectedNone) verdict(Verdict::Accepted, "no route");
    verdict(Verdict::WrongAnswer, answerNone ? "no route, expected " + expectedTokens[0]
                                             : answerTokens[0] + ", expected no route");
  }
  double error = std::fabs(answer - expected);
  if (error <= kTolerance || error <= kTolerance * std::fabs(expected))
    verdict(Verdict::Accepted, answerTokens[0]);
  verdict(Verdict::WrongAnswer, answerTokens[0] + ", expected " + expectedTokens[0]);
}
