// eqfix-e: as eqfix-d on 500-bit sets: p up to 500
//
// Answers: the line of eqfix-d for every modulus up to 500: equations with "=", "+" and, when
//   t = 2, "*" (any other t: "=" and "+" only), "Fail" exactly when no such candidate is valid.
// Method: tables/eqfix_e_method.h: the term sets of eqfix-d on 500-bit sets; a side set grows by
//   adding a whole term set, shifted, per left side value; the common-value search; each side's
//   "+" signs found from right to left by a scan over the values the part left of a gap can
//   take, and the "*" signs read back from the term sets' tables.
// Cost: n³ · p / 6 multiplications for the term sets and at most as many shift pairs on 500-bit
//   sets for the side sets; up to p · n² · (k + 1) steps for the common-value search; p steps
//   per gap in the rebuild; memory about n² · (8p + 136) bytes.
// Right on: every test with p up to 500.
// Wrong or stops on: as eqfix-d, with 500 in place of 2^30 as the largest modulus.
#include <string>

#include "tables/eqfix_e_method.h"
#include "tables/solver_test.h"
#include "tables/table_memory.h"
#include "tables/table_test_loop.h"

namespace {

using namespace eqfix;

std::string answerTest(const SolverTest& test) {
  requireStretchTables(test, eqfixETableBytesPerStretch(test.p));
  return eqfixELine(test);
}

}  // namespace

int main() { return answerEachTest(kEqfixESetBits, answerTest); }
