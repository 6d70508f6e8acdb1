// squares-check: judges a squares answer: exactly the expected count of each grid
//
// Answers: squares-check INPUT EXPECTED ANSWER; one verdict line on standard output, exit status
//   0 accepted, 1 wrong, 2 malformed, 3 judge error (checker.h, --help).
// Method: reads T and the T grids from INPUT, then compares the answer's integer tokens with the
//   T expected counts one by one, naming the first that differs.
// Cost: time and memory linear in the size of the files.
// Right on: every answer.
// Wrong or stops on: a faulty INPUT, or an EXPECTED file without exactly T integers, is a judge
//   error; the expected counts are taken as given, not recomputed.
#include "checker.h"

int main(int argc, char** argv) {
  CheckFiles files = readCheckFiles(argc, argv, "Accepts exactly the expected count of each grid.\n");
  InputValues input(files.inputPath, files.input);
  int64_t grids = input.integer("T", 0);
  for (int64_t i = 0; i < grids; ++i) {
    input.where = "grid " + std::to_string(i + 1) + ": ";
    input.integer("n");
    input.integer("m");
  }
  compareIntegerTokens(files, grids);
}
