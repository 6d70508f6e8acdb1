// squares-check: judges a squares answer: exactly the expected count of each grid
//
// Answers: squares-check INPUT EXPECTED ANSWER; one verdict line on standard output, exit status
//   0 accepted, 1 wrong, 2 malformed, 3 judge error, by the verdict rule of checker.h (--help).
// Method: checks INPUT (T, then T grids "n m" with n, m >= 0), then compares the answer's
//   integer tokens with the T expected counts one by one, stopping at the first that differs.
// Cost: time linear in the files, the answer only up to the token that decides; constant memory.
// Right on: every answer.
// Wrong or stops on: a faulty INPUT, or an EXPECTED file without exactly T integers, is a judge
//   error; the expected counts are taken as given, not recomputed.
#include "checker.h"

namespace {

common::Decision judge(common::CheckFiles& files) {
  common::JuryFile& input = files.input;
  int64_t grids = input.integer("T", 0);
  for (int64_t i = 0; i < grids; ++i) {
    input.where = "grid " + std::to_string(i + 1) + ": ";
    input.integer("n", 0);
    input.integer("m", 0);
  }
  input.end();
  return common::compareIntegerTokens(files, grids);
}

}  // namespace

int main(int argc, char** argv) {
  return common::runChecker(
      argc, argv,
      "Accepts exactly the expected count of each grid; an integer too large for 64\n"
      "bits is a wrong value.\n",
      judge);
}
