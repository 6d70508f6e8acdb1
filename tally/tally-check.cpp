// tally-check INPUT EXPECTED ANSWER: accepts an answer whose items are exactly the expected
// ones; otherwise names the first item that differs. Exit 0 accepted, 1 wrong, 2 malformed.
#include "checker.h"

int main(int argc, char** argv) {
  CheckFiles files = readCheckFiles(argc, argv);
  compareIntegerTokens(files.expected, files.answer);
}
