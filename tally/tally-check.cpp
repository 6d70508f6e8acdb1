// tally-check: judges a tally answer: exactly the expected m items
//
// Answers: tally-check INPUT EXPECTED ANSWER; one verdict line on standard output, exit status
//   0 accepted, 1 wrong, 2 malformed, 3 judge error (checker.h, --help).
// Method: reads m, n and the n counts from INPUT, then compares the answer's integer tokens with
//   the expected m items one by one, naming the first that differs.
// Cost: time and memory linear in the size of the files.
// Right on: every answer.
// Wrong or stops on: a faulty INPUT, or an EXPECTED file without exactly m integers, is a judge
//   error; the expected items are taken as given, not recomputed from the counts.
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
