// tally-validate: checks one tally input strictly
//
// Answers: tally-validate [--unit-steps] [--NAME=LO..HI]... < INPUT; nothing and status 0 when
//   the input is valid, else one line "line L, token T: what is wrong" on standard error and
//   status 1; status 2 on a bad command line, 3 on an input that cannot be read (validator.h,
//   --help).
// Method: layout line 1 "m n", line 2 the n counts c1 ... cn (an empty line when n = 0); rules
//   n >= 0, the counts cumulative (c1 >= 0 and never decreasing), m the length of the expansion,
//   cn (0 when n = 0); all signed 32-bit; the statement's limits (kStatementLimits) unless
//   --beyond-statement lifts them. A range given as --c, and the limit of c, apply to every
//   count. With --unit-steps every count exceeds the one before it (0 before c1) by at most 1:
//   the constraint of a subtask.
// Cost: one pass, constant memory.
// Right on: every input.
// Wrong or stops on: stops at the first fault.
#include "validator.h"

namespace {

const std::vector<common::validator::Limit> kStatementLimits = {{"n", {0, 100000}},
                                                                {"c", {0, 1000000}}};

const common::validator::Format kFormat = {
    {"m", "n", "c"},
    {"unit-steps"},
    "Rules: line 1 \"m n\", line 2 the n counts (empty when n = 0); n >= 0; counts >= 0 and\n"
    "never decreasing; m = cn, the expansion's length (0 when n = 0); --c and the limit of c\n"
    "apply to every count; every number fits in 32 bits.\n"
    "--unit-steps: every count exceeds the one before it (0 before c1) by at most 1.\n",
    kStatementLimits};

void validate(common::validator::Reader& in) {
  using common::validator::kInt32Max;
  int64_t m = in.readInt32("m", 0, kInt32Max);
  int64_t n = in.readInt32("n", 0, kInt32Max);
  in.endLine();
  int64_t last = 0;
  for (int64_t i = 0; i < n; ++i) {
    int64_t count = in.readInt32("c", 0, kInt32Max);
    if (count < last)
      in.reject("c = " + std::to_string(count) + " is below the count before it, " +
                std::to_string(last) + ": counts never decrease");
    if (in.hasFlag("unit-steps") && count > last + 1)
      in.reject("c = " + std::to_string(count) + " exceeds the count before it, " +
                std::to_string(last) + ", by more than 1 (--unit-steps)");
    last = count;
  }
  in.endLine();
  if (m != last)
    in.reject(1, 1,
              "m = " + std::to_string(m) + (m > last ? " exceeds" : " falls short of") +
                  " the length of the expansion, cn = " + std::to_string(last));
}

}  // namespace

int main(int argc, char** argv) { return common::validator::run(argc, argv, kFormat, validate); }
