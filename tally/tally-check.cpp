// tally-check: judges a tally answer: exactly the expected m items
//
// Answers: tally-check INPUT EXPECTED ANSWER; one verdict line on standard output, exit status
//   0 accepted, 1 wrong, 2 malformed, 3 judge error, by the verdict rule of checker.h (--help).
// Method: checks INPUT (m, n and the n counts: never negative, never decreasing, m at most the
//   last), then compares the answer's integer tokens with the expected m items one by one,
//   stopping at the first that differs.
// Cost: time linear in the files, the answer only up to the token that decides; constant memory.
// Right on: every answer.
// Wrong or stops on: a faulty INPUT, or an EXPECTED file without exactly m integers, is a judge
//   error; the expected items are taken as given, not recomputed from the counts.
#include "checker.h"

namespace {

common::Decision judge(common::CheckFiles& files) {
  common::JuryFile& input = files.input;
  int64_t items = input.integer("m", 0);
  int64_t counts = input.integer("n", 0);
  int64_t last = 0;
  for (int64_t i = 1; i <= counts; ++i) {
    std::string name = "c" + std::to_string(i);
    int64_t count = input.integer(name, last);
    last = count;
  }
  if (items > last)
    input.judgeError("m = " + std::to_string(items) + " exceeds the length of the expansion, " +
                     std::to_string(last));
  input.end();
  return common::compareIntegerTokens(files, items);
}

}  // namespace

int main(int argc, char** argv) {
  return common::runChecker(
      argc, argv,
      "Accepts exactly the expected m items; an integer too large for 64 bits is a\n"
      "wrong value.\n",
      judge);
}
