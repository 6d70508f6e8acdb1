// squares-validate: checks one squares input strictly
//
// Answers: squares-validate [--NAME=LO..HI]... < INPUT; nothing and status 0 when the input is
//   valid, else one line "line L, token T: what is wrong" on standard error and status 1;
//   status 2 on a bad command line, 3 on an input that cannot be read
//   (validator.h, --help).
// Method: layout T on line 1, then one line "n m" per grid, exactly T of them; rules T >= 0, a
//   signed 32-bit integer; n >= 0 and m >= 0, signed 64-bit integers; the statement's limits
//   (kStatementLimits) unless --beyond-statement lifts them.
// Cost: one pass, constant memory.
// Right on: every input.
// Wrong or stops on: stops at the first fault.
#include "validator.h"

namespace {

const std::vector<common::validator::Limit> kStatementLimits = {
    {"T", {0, 20000}}, {"n", {0, 1000000}}, {"m", {0, 1000000}}};

const common::validator::Format kFormat = {
    {"T", "n", "m"},
    {},
    "Rules: T >= 0 grids (32 bits), one line \"n m\" each; n >= 0 and m >= 0 (64 bits).\n",
    kStatementLimits};

void validate(common::validator::Reader& in) {
  using common::validator::kInt32Max, common::validator::kInt64Max;
  int64_t tests = in.readInt32("T", 0, kInt32Max);
  in.endLine();
  for (int64_t i = 0; i < tests; ++i) {
    in.readInt64("n", 0, kInt64Max);
    in.readInt64("m", 0, kInt64Max);
    in.endLine();
  }
}

}  // namespace

int main(int argc, char** argv) { return common::validator::run(argc, argv, kFormat, validate); }
