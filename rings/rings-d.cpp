// rings-d: as rings-c, but corners only from passage ends and straight chords across a ring
//
// Answers: one rings test on standard input; the length of a route from S to T, with 20
//   significant digits, or "-1".
// Method: rings-c's Floyd–Warshall (all_pairs.h) with two rules dropped: only passage end points
//   give rings their corner vertices, and line neighbours are joined by the ring test alone.
// Cost: V <= 10n + 2 vertices; 8 V^2 bytes and V^3 relaxations, whatever the sparsity.
// Right on: inputs where no chord across a ring arises and the rings of S and T hold passage
//   ends; there it agrees with rings-c.
// Wrong or stops on: knowingly wrong elsewhere: two opposite points of a ring with nothing
//   between them on a line get a chord of length 2R across it, and S or T on a ring without a
//   passage end point may have no edge ("-1"). Stops as rings-c does when memory is short.
#include "all_pairs.h"

int main() {
  const rings::AllPairsRules rules{/*cornersOfStartAndEndRings=*/false, /*sideTestOnLines=*/false};
  return rings::solveAllPairs(rules);
}
