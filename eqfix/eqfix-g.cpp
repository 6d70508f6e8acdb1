// eqfix-g: the line of eqfix-f for every modulus up to 1000: equations with "=" and "+" only
// (t is read and ignored), "Fail" exactly when no such candidate is valid.
// Method: each stretch's side values as a 1000-bit set, filled by adding the last factor's value
// to a whole set with two shifts; no table of "+" positions: each side's "+" signs are found
// from right to left by testing whether the part left of a gap can take what remains.
// Cost: n³/6 shift pairs on 1000-bit sets whatever p is, up to p · n² · k for the search,
// memory about 132 · n² bytes. Limited to p <= 1000 (stops with an error above). 32-bit residues.
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "residue_stages.h"

namespace {

constexpr int32_t kSetBits = 1000;
using ResidueSet = std::bitset<kSetBits>;
using SideSets = std::vector<std::vector<ResidueSet>>;  // [l][r]: values s[l..r] takes as a side

// Stage 2, by increasing length: the stretch as one factor, then for each split before the last
// factor s[m..r], the side values of s[l..m-1] plus that factor's value, modulo p.
SideSets sideSets(const std::vector<std::vector<int32_t>>& factorValue, int32_t n, int32_t p) {
  const ResidueSet mask = fullMask<kSetBits>(p);
  SideSets sides(n, std::vector<ResidueSet>(n));
  for (int32_t length = 1; length <= n; ++length) {
    for (int32_t l = 0; l + length <= n; ++l) {
      const int32_t r = l + length - 1;
      sides[l][r].set(factorValue[l][r]);
      for (int32_t m = l + 1; m <= r; ++m)
        orAddedModulo(sides[l][r], sides[l][m - 1], factorValue[m][r], p, mask);
    }
  }
  return sides;
}

// Stage 4, "+" signs: in each side, the gaps from right to left; a "+" goes where the part left
// of the gap can take the value that remains after the factor right of it.
void markPluses(const SideSets& sides, const std::vector<std::vector<int32_t>>& factorValue,
                int32_t p, const SideSplit& split, OperatorMarks& marks) {
  for (size_t j = 1; j < split.cuts.size(); ++j) {
    const int32_t a = split.cuts[j - 1], b = split.cuts[j];
    int32_t r = b - 1, v = split.commonValue;
    for (int32_t i = b - 2; i >= a; --i) {
      const int32_t u = (v - factorValue[i + 1][r] + p) % p;
      if (!sides[a][i].test(u)) continue;
      marks[i] = '+';
      v = u;
      r = i;
    }
  }
}

std::string restoreEquation(const EqfixTest& test) {
  requireStretchTables(test, sizeof(ResidueSet) + sizeof(int32_t));
  const std::vector<std::vector<int32_t>> factorValue = factorValues<int32_t>(test);
  const SideSets sides = sideSets(factorValue, test.n, test.p);
  const std::optional<SideSplit> split =
      findCommonValue(test.n, test.k, test.p, [&sides](int32_t first, int32_t last, int32_t v) {
        return sides[first][last].test(v);
      });
  if (!split) return "Fail";
  OperatorMarks marks = equalsMarks(*split, test.n);
  markPluses(sides, factorValue, test.p, *split, marks);
  return equationLine(test, marks);
}

}  // namespace

int main() { return answerEachTest(kSetBits, restoreEquation); }
