// squares-validate: checks one squares input strictly
//
// Answers: squares-validate [--n-le-m] [--n-eq-m] [--NAME=LO..HI]... < INPUT; nothing and
//   status 0 when the input is valid, else one line "line L, token T: what is wrong" on
//   standard error and status 1; status 2 on a bad command line, 3 on an input that cannot be
//   read (validator.h, --help).
// Method: layout T on line 1, then one line "n m" per grid, exactly T of them; rules T >= 0, a
//   signed 32-bit integer; n >= 0 and m >= 0, signed 64-bit integers; the statement's limits
//   (kStatementLimits) unless --beyond-statement lifts them. With --n-le-m every grid has
//   n <= m, with --n-eq-m n = m: the constraints of a subtask.
// Cost: one pass, constant memory.
// Right on: every input.
// Wrong or stops on: stops at the first fault.
#include "validator.h"

namespace {

const std::vector<common::validator::Limit> kStatementLimits = {
    {"T", {0, 20000}}, {"n", {0, 1000000}}, {"m", {0, 1000000}}};

const common::validator::Format kFormat = {
    {"T", "n", "m"},
    {"n-le-m", "n-eq-m"},
    "Rules: T >= 0 grids (32 bits), one line \"n m\" each; n >= 0 and m >= 0 (64 bits).\n"
    "--n-le-m: n <= m in every grid. --n-eq-m: n = m in every grid.\n",
    kStatementLimits};

// A subtask's order of the sides, shown at m.
void checkOrder(common::validator::Reader& in, int64_t n, int64_t m) {
  std::string sides = "n = " + std::to_string(n) + ", m = " + std::to_string(m);
  if (in.hasFlag("n-le-m") && n > m) in.reject(sides + ": n > m (--n-le-m)");
  if (in.hasFlag("n-eq-m") && n != m) in.reject(sides + ": n != m (--n-eq-m)");
}

void validate(common::validator::Reader& in) {
  using common::validator::kInt32Max, common::validator::kInt64Max;
  int64_t tests = in.readInt32("T", 0, kInt32Max);
  in.endLine();
  for (int64_t i = 0; i < tests; ++i) {
    int64_t n = in.readInt64("n", 0, kInt64Max);
    int64_t m = in.readInt64("m", 0, kInt64Max);
    checkOrder(in, n, m);
    in.endLine();
  }
}

}  // namespace

int main(int argc, char** argv) { return common::validator::run(argc, argv, kFormat, validate); }
