// rings-c: Floyd-Warshall over all pairs; cubic in the vertices
//
// Answers: one rings test on standard input; the length of a shortest route from S to T along
//   the rings and through the passages, with 20 significant digits, or "-1".
// Method: Floyd–Warshall (all_pairs.h) over every passage end point, S, T and the corners of all
//   their rings; neighbours on a line are joined when they lie on one ring and on that line's
//   own side of it.
// Cost: V <= 10n + 10 vertices; 8 V^2 bytes and V^3 relaxations, whatever the sparsity.
// Right on: every input within the problem's ranges. A point outside the structure lies on a
//   ring no passage touches, so it reaches only its own ring: S and T both there get the shorter
//   way along it (18 for (1, 5) to (1, −5) with C = 2), otherwise "-1".
// Wrong or stops on: C is never used: a point outside the structure is routed on its own ring,
//   not rejected. A matrix larger than the memory available (physical, ulimit or control group)
//   stops the run with status 1 and "V vertices need X GiB"; a failed allocation stops it with
//   "out of memory while building the graph".
#include "all_pairs.h"

int main() {
  // The corners of S's and T's rings are vertices, and line neighbours are joined only on a side.
  const rings::AllPairsRules rules{/*cornersOfStartAndEndRings=*/true, /*sideTestOnLines=*/true};
  return rings::solveAllPairs(rules);
}
