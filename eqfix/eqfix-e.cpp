// eqfix-e: the line of eqfix-d for every modulus up to 500: equations with "=", "+" and, when
// t = 2, "*" (any other t: "=" and "+" only), "Fail" exactly when no such candidate is valid.
// Method: the term sets and "*" tables of eqfix-d, but every residue set a 500-bit set; a side
// set grows by adding a whole term set, shifted, per left side value, and no table of "+"
// positions is kept: each side's "+" signs are found from right to left by a scan over the
// values the part left of a gap can take.
// Cost: n³ · p / 6 shift pairs on 500-bit sets at most, and p steps per gap in the rebuild;
// memory about n² · (8p + 136) bytes. Limited to p <= 500 (stops with an error above).
#include <string>

#include "eqfix_e_method.h"
#include "stretch_sets.h"
#include "test_loop.h"

namespace {

using namespace eqfix;

std::string answerTest(const EqfixTest& test) {
  requireStretchTables(test, productTableBytesPerStretch(test.p));
  return eqfixELine(test);
}

}  // namespace

int main() { return answerEachTest(kProductSetBits, answerTest); }
