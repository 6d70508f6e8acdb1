// rings-c: the length of a shortest route from S to T along the rings and through the passages,
// or -1, printed with 20 significant digits. Floyd–Warshall over every passage end point, S, T and
// the corners of all their rings: V^2 memory and V^3 time for V <= 10n + 10 vertices.
// C is never used: points outside the structure are routed on their own rings, not rejected.
#include "all_pairs.h"

int main() {
  // The corners of S's and T's rings are vertices, and line neighbours are joined only on a side.
  const rings::AllPairsRules rules{/*cornersOfStartAndEndRings=*/true, /*sideTestOnLines=*/true};
  return rings::solveAllPairs(rules);
}
