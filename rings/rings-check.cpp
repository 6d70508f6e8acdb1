// rings-check: judges a rings answer: "-1" against "-1", a distance within 1e-6
//
// Answers: rings-check INPUT EXPECTED ANSWER; one verdict line on standard output, exit status
//   0 accepted, 1 wrong, 2 malformed, 3 judge error (checker.h, --help).
// Method: the expected file and the answer must each hold one token, a finite decimal number;
//   a distance is accepted within an absolute or relative error of 1e-6.
// Cost: time and memory linear in the size of the files.
// Right on: every answer that is "-1" or a distance.
// Wrong or stops on: a distance shorter than the expected one is only a wrong answer: the
//   checker cannot tell a shorter route from a wrong one. An expected file that is not one
//   distance or "-1" is a judge error.
#include <cmath>
#include <cstdlib>

#include "checker.h"

namespace {

const double kTolerance = 1e-6;

// The number in a lone token, or nothing when the token is not a finite decimal number.
std::optional<double> distanceIn(const std::string& token) {
  if (token.find_first_not_of("0123456789.-+eE") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(token.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  CheckFiles files = readCheckFiles(argc, argv,
                                    "Accepts \"-1\" where \"-1\" is expected, and a distance within "
                                    "1e-6 (absolute or relative)\nof the expected one.\n");
  std::vector<std::string> expectedTokens = tokens(files.expected);
  std::optional<double> expected =
      expectedTokens.size() == 1 ? distanceIn(expectedTokens[0]) : std::nullopt;
  if (!expected || (*expected < 0 && expectedTokens[0] != "-1"))
    faultyExpected(files, "not one distance or -1");
  std::vector<std::string> answerTokens = tokens(files.answer);
  if (answerTokens.size() != 1)
    verdict(Verdict::Malformed,
            "the answer holds " + std::to_string(answerTokens.size()) + " tokens, not one");
  std::optional<double> answer = distanceIn(answerTokens[0]);
  if (!answer) verdict(Verdict::Malformed, "the answer \"" + answerTokens[0] + "\" is not a number");
  bool answerNone = answerTokens[0] == "-1", expectedNone = expectedTokens[0] == "-1";
  if (answerNone || expectedNone) {
    if (answerNone == expectedNone) verdict(Verdict::Accepted, "no route");
    verdict(Verdict::WrongAnswer, answerNone ? "no route, expected " + expectedTokens[0]
                                             : answerTokens[0] + ", expected no route");
  }
  double error = std::fabs(*answer - *expected);
  if (error <= kTolerance || error <= kTolerance * std::fabs(*expected))
    verdict(Verdict::Accepted, answerTokens[0]);
  verdict(Verdict::WrongAnswer, answerTokens[0] + ", expected " + expectedTokens[0]);
}
