// eqfix-validate: checks one eqfix input strictly (eqfix-validate [--NAME=LO..HI]... < INPUT)
//
// Answers: one input on standard input; status 0 when it keeps every rule, else status 1 and
//   one line naming the first fault (status 2 for a bad command line).
// Method: T on line 1, then one line "n k p t s" per test, exactly T of them, read token by
//   token with validator.h.
// Cost: one pass, memory for one digit string.
// Right on: the rules T >= 0; n >= 1; k >= 0; p >= 1; t is 1 or 2; s is exactly n digits; every
//   number a signed 32-bit integer, the width in which all solvers but eqfix-a read p.
// Wrong or stops on: nothing beyond its rules; --NAME=LO..HI narrows the range of a value.
#include "validator.h"

namespace {

const validator::Format kFormat = {
    {"T", "n", "k", "p", "t"},
    {},
    "Rules: T >= 0 tests, one line \"n k p t s\" each; n >= 1, k >= 0, p >= 1, t = 1 or 2, s of\n"
    "exactly n digits; every number fits in 32 bits.\n"};

void checkDigits(validator::Reader& in, const std::string& s, int64_t n) {
  if (static_cast<int64_t>(s.size()) != n)
    in.fail("s has " + std::to_string(s.size()) + " characters, expected n = " + std::to_string(n));
  size_t bad = s.find_first_not_of("0123456789");
  if (bad != std::string::npos)
    in.fail("s holds " + validator::quoted(s.substr(bad, 1)) + " at position " +
            std::to_string(bad + 1) + ", not a digit");
}

}  // namespace

int main(int argc, char** argv) {
  validator::Reader in(argc, argv, kFormat);
  int64_t tests = in.readInt32("T", 0, validator::kInt32Max);
  in.endLine();
  for (int64_t i = 0; i < tests; ++i) {
    int64_t n = in.readInt32("n", 1, validator::kInt32Max);
    in.readInt32("k", 0, validator::kInt32Max);
    in.readInt32("p", 1, validator::kInt32Max);
    in.readInt32("t", 1, 2);
    checkDigits(in, in.readWord("s"), n);
    in.endLine();
  }
  in.endInput();
}
