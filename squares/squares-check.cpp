// squares-check INPUT EXPECTED ANSWER: accepts an answer whose T counts are exactly the expected
// ones; otherwise names the first count that differs. Exit 0 accepted, 1 wrong, 2 malformed,
// 3 judge error (see --help).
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
