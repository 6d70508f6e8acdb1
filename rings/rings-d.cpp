// rings-d: rings-c with two rules dropped, so it is knowingly wrong off a subset of the tests.
// Only passage end points give rings their corner vertices, so S or T on a ring without a passage
// end point may have no edge ("-1"); and line neighbours are joined by the ring test alone, so two
// opposite points of a ring with nothing between them on a line get a chord of length 2R across
// it. It agrees with rings-c when no such chord arises and the rings of S and T hold passage ends.
// Cost as rings-c: V^2 memory and V^3 time for V <= 10n + 2 vertices.
#include "all_pairs.h"

int main() {
  const rings::AllPairsRules rules{/*cornersOfStartAndEndRings=*/false, /*sideTestOnLines=*/false};
  return rings::solveAllPairs(rules);
}
