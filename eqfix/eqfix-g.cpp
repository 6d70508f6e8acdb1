// eqfix-g: as eqfix-f on 1000-bit sets: p up to 1000
//
// Answers: the line of eqfix-f for every modulus up to 1000: equations with "=" and "+" only
//   (t is read and ignored), "Fail" exactly when no such candidate is valid.
// Method: tables/eqfix_g_method.h: each stretch's side values as a 1000-bit set, filled by adding
//   the last factor's value to a whole set with two shifts; the common-value search; no table of
//   "+" positions: each side's "+" signs are found from right to left by testing whether the
//   part left of a gap can take what remains.
// Cost: n³/6 shift pairs on 1000-bit sets whatever p is, up to p · n² · (k + 1) for the search;
//   memory about 132 · n² bytes. 32-bit residues.
// Right on: every test whose answer needs no "*", with p up to 1000.
// Wrong or stops on: as eqfix-f, and stops on p above 1000.
#include <string>

#include "tables/eqfix_g_method.h"
#include "tables/solver_test.h"
#include "tables/table_memory.h"
#include "tables/table_test_loop.h"

namespace {

using namespace eqfix;

std::string answerTest(const SolverTest& test) {
  requireStretchTables(test, kEqfixGTableBytesPerStretch);
  return eqfixGLine(test);
}

}  // namespace

int main() { return answerEachTest(kEqfixGSetBits, answerTest); }
