// tally-check INPUT EXPECTED ANSWER: accepts an answer whose m items are exactly the expected
// ones; otherwise names the first item that differs. Exit 0 accepted, 1 wrong, 2 malformed,
// 3 judge error (see --help).
#include "checker.h"

int main(int argc, char** argv) {
  CheckFiles files = readCheckFiles(argc, argv, "Accepts exactly the expected m items.\n");
  InputValues input(files.inputPath, files.input);
  int64_t items = input.integer("m", 0);
  int64_t counts = input.integer("n", 0);
  for (int64_t i = 0; i < counts; ++i)
    input.integer("c" + std::to_string(i + 1));
  compareIntegerTokens(files, items);
}
