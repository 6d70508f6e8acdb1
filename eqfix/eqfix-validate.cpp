// eqfix-validate: checks one eqfix input strictly (eqfix-validate [--NAME=LO..HI]... < INPUT)
//
// Answers: one input on standard input; status 0 when it keeps every rule, else status 1 and
//   one line naming the first fault (status 2 for a bad command line, 3 for an input that cannot
//   be read), by validator.h (--help).
// Method: T on line 1, then one line "n k p t s" per test, exactly T of them, read token by
//   token with validator.h; s is checked a character at a time, never kept.
// Cost: one pass up to the first fault, constant memory.
// Right on: the rules T >= 0; n >= 1; k >= 0; p >= 1; t is 1 or 2; s is exactly n digits; every
//   number a signed 32-bit integer, the width in which all solvers but eqfix-a read p; and the
//   statement's limits (kStatementLimits), which --beyond-statement lifts.
// Wrong or stops on: nothing beyond its rules; --NAME=LO..HI narrows the range of a value.
#include "validator.h"

namespace {

using common::validator::Reader;

const std::vector<common::validator::Limit> kStatementLimits = {
    {"T", {1, 10}}, {"n", {1, 50}}, {"k", {0, 50}}, {"p", {1, 500}}, {"t", {1, 2}}};

const common::validator::Format kFormat = {
    {"T", "n", "k", "p", "t"},
    {},
    "Rules: T >= 0 tests, one line \"n k p t s\" each; n >= 1, k >= 0, p >= 1, t = 1 or 2, s of\n"
    "exactly n digits; every number fits in 32 bits.\n",
    kStatementLimits};

// The digit string s of a test, fed a character at a time: the first character that is not a
// digit, or the first beyond n, is its fault.
struct DigitString {
  int64_t n = 0, seen = 0;
  std::string fault;

  bool add(char c) {
    ++seen;
    if (c < '0' || c > '9')
      fault = "s holds " + common::validator::quoted(std::string(1, c)) + " at position " +
              std::to_string(seen) + ", not a digit";
    else if (seen > n)
      fault = "s has more than n = " + std::to_string(n) + " characters";
    return fault.empty();
  }
};

void validate(Reader& in) {
  using common::validator::kInt32Max;
  int64_t tests = in.readInt32("T", 0, kInt32Max);
  in.endLine();
  for (int64_t i = 0; i < tests; ++i) {
    DigitString s;
    s.n = in.readInt32("n", 1, kInt32Max);
    in.readInt32("k", 0, kInt32Max);
    in.readInt32("p", 1, kInt32Max);
    in.readInt32("t", 1, 2);
    in.readWord("s", [&](char c) { return s.add(c); });
    if (!s.fault.empty()) in.reject(s.fault);
    if (s.seen < s.n)
      in.reject("s has " + std::to_string(s.seen) +
                " characters, expected n = " + std::to_string(s.n));
    in.endLine();
  }
}

}  // namespace

int main(int argc, char** argv) { return common::validator::run(argc, argv, kFormat, validate); }
