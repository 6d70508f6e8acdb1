// The all-pairs rings solvers' shared work (rings-c, rings-d; their headers say what each answers,
// costs and gets wrong): the shortest route from S to T along the rings and through the passages,
// found with Floyd–Warshall over a full distance matrix.
//
// The vertices are the passage end points, S, T and the four corners of every ring in the radius
// list, numbered in (x, y) order. Neighbouring vertices on one vertical or horizontal line are
// joined when they lie on one ring (and, unless chords are allowed, on that line's own side of
// it), passages join their end points with the length hypot gives, and Floyd–Warshall
// (intermediate vertex outermost) relaxes every pair. Sums are formed and compared in long double
// and stored rounded to double, so the last of the 20 printed digits follow that order of
// rounding. C is read and never used. `AllPairsRules` holds the two rules in which rings-d
// departs from rings-c.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "fail.h"
#include "fits_in_memory.h"
#include "point.h"
#include "wrap.h"

namespace rings {

// The two rules in which rings-d departs from rings-c.
struct AllPairsRules {
  bool cornersOfStartAndEndRings;  // the radii of S and T go into the radius list
  bool sideTestOnLines;            // line neighbours must also lie on the line's own ring side
};

// Reads the n passages. Passages are stored as they arrive rather than in arrays of n made up
// front, so a huge n on a short input costs no memory: once the input ends every later passage
// reads as (0, 0)–(0, 0), and one such passage stands for all of them. A negative n reads none.
inline std::vector<Passage> readPassages(std::istream& in, int32_t n) {
  std::vector<Passage> passages;
  for (int32_t i = 0; i < n; ++i) {
    passages.push_back(readPassage(in));
    if (!in) {
      if (i + 1 < n) passages.push_back(Passage{});
      break;
    }
  }
  return passages;
}

// The rings whose corners become vertices, ascending and without repeats.
inline std::vector<uint32_t> radiusList(const std::vector<Passage>& passages, Point start,
                                        Point end, const AllPairsRules& rules) {
  std::vector<uint32_t> radii;
  for (const Passage& p : passages) {
    radii.push_back(ringOf(p.a));
    radii.push_back(ringOf(p.b));
  }
  if (rules.cornersOfStartAndEndRings) {
    radii.push_back(ringOf(start));
    radii.push_back(ringOf(end));
  }
  std::sort(radii.begin(), radii.end());
  radii.erase(std::unique(radii.begin(), radii.end()), radii.end());
  return radii;
}

// Every vertex once, sorted by (x, y); a vertex's number is its position. A radius of 2^31 has
// no 32-bit corner and wraps to (-2^31, -2^31).
inline std::vector<Point> vertexList(const std::vector<Passage>& passages,
                                     const std::vector<uint32_t>& radii, Point start, Point end) {
  std::vector<Point> vertices;
  for (const Passage& p : passages) {
    vertices.push_back(p.a);
    vertices.push_back(p.b);
  }
  for (uint32_t r : radii) {
    int32_t plus = static_cast<int32_t>(r), minus = static_cast<int32_t>(0u - r);
    vertices.insert(vertices.end(), {{plus, plus}, {minus, plus}, {plus, minus}, {minus, minus}});
  }
  vertices.push_back(start);
  vertices.push_back(end);
  std::sort(vertices.begin(), vertices.end());
  vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
  return vertices;
}

inline int32_t vertexNumber(const std::vector<Point>& vertices, Point p) {
  return static_cast<int32_t>(std::lower_bound(vertices.begin(), vertices.end(), p) -
                              vertices.begin());
}

// V rows of V doubles in one block, row i starting at i·V.
struct DistanceMatrix {
  size_t size = 0;
  std::vector<double> entries;
  double* row(size_t i) { return &entries[i * size]; }
  double& entry(size_t i, size_t j) { return entries[i * size + j]; }
};

// All entries infinite but the diagonal; stops the run when the matrix would not fit in memory.
inline DistanceMatrix emptyDistanceMatrix(size_t vertexCount) {
  const uint64_t rowBytes = vertexCount * sizeof(double);
  if (!common::fitsInMemory(vertexCount, rowBytes)) {
    common::stop(std::to_string(vertexCount) + " vertices need " +
                 common::gibibytes(vertexCount, rowBytes));
  }
  DistanceMatrix dist;
  dist.size = vertexCount;
  dist.entries.assign(vertexCount * vertexCount, std::numeric_limits<double>::infinity());
  for (size_t k = 0; k < vertexCount; ++k) dist.entry(k, k) = 0;
  return dist;
}

// An edge of weight w between A and B, keeping a shorter one already there.
inline void join(DistanceMatrix& dist, int32_t a, int32_t b, double w) {
  if (dist.entry(a, b) > w) dist.entry(a, b) = w;
  if (dist.entry(b, a) > w) dist.entry(b, a) = w;
}

// A vertex seen along one line: `line` is the coordinate fixed on it, `along` the other one.
struct LineEntry {
  int32_t line, along, vertex;
};

inline bool operator<(const LineEntry& a, const LineEntry& b) {
  return std::tie(a.line, a.along) < std::tie(b.line, b.along);
}

// Joins the neighbours on every line of `entries` (sorted by line, then along). Every vertex of a
// line is listed, including those on other rings, so the ring test is what keeps rings apart; the
// side test keeps both points on the line's own side |along| <= |line| of that ring.
inline void joinLineNeighbours(DistanceMatrix& dist, const std::vector<LineEntry>& entries,
                               const AllPairsRules& rules) {
  for (size_t e = 1; e < entries.size(); ++e) {
    const LineEntry& a = entries[e - 1];
    const LineEntry& b = entries[e];
    if (a.line != b.line) continue;
    const uint32_t lineMagnitude = magnitude(a.line);
    const bool sameRing =
        std::max(lineMagnitude, magnitude(a.along)) == std::max(lineMagnitude, magnitude(b.along));
    const bool onSide =
        int64_t{a.along} <= int64_t{lineMagnitude} && int64_t{b.along} <= int64_t{lineMagnitude};
    if (sameRing && (onSide || !rules.sideTestOnLines)) {
      join(dist, a.vertex, b.vertex,
           std::fabs(static_cast<double>(common::wrapSub(a.along, b.along))));
    }
  }
}

// Moves along the rings: neighbours on each vertical line x, then on each horizontal line y.
inline void joinSideEdges(DistanceMatrix& dist, const std::vector<Point>& vertices,
                          const AllPairsRules& rules) {
  std::vector<LineEntry> vertical, horizontal;
  for (size_t k = 0; k < vertices.size(); ++k) {
    const int32_t number = static_cast<int32_t>(k);
    vertical.push_back({vertices[k].x, vertices[k].y, number});
    horizontal.push_back({vertices[k].y, vertices[k].x, number});
  }
  std::sort(horizontal.begin(), horizontal.end());  // vertical is already in (x, y) order
  joinLineNeighbours(dist, vertical, rules);
  joinLineNeighbours(dist, horizontal, rules);
}

// A passage's length from the platform's hypot on the exactly converted 32-bit differences.
inline double hypotLength(const Passage& p) {
  return std::hypot(static_cast<double>(common::wrapSub(p.a.x, p.b.x)),
                    static_cast<double>(common::wrapSub(p.a.y, p.b.y)));
}

inline void joinPassages(DistanceMatrix& dist, const std::vector<Point>& vertices,
                         const std::vector<Passage>& passages) {
  for (const Passage& p : passages) {
    join(dist, vertexNumber(vertices, p.a), vertexNumber(vertices, p.b), hypotLength(p));
  }
}

// Floyd–Warshall in place, intermediate vertex outermost. Each candidate is summed and compared in
// long double and stored rounded to double. dist[i][m] is taken once per row: it cannot change
// while m is the intermediate, since dist[m][m] stays 0 with no negative weight. A row that
// cannot reach m is skipped: infinity plus any entry is never below the entry it would replace.
inline void relaxAllPairs(DistanceMatrix& dist) {
  const size_t size = dist.size;
  for (size_t m = 0; m < size; ++m) {
    const double* throughM = dist.row(m);
    for (size_t i = 0; i < size; ++i) {
      double* fromI = dist.row(i);
      const long double toM = fromI[m];
      if (std::isinf(toM)) continue;
      for (size_t j = 0; j < size; ++j) {
        const long double candidate = toM + throughM[j];
        if (fromI[j] > candidate) fromI[j] = static_cast<double>(candidate);
      }
    }
  }
}

// The answer line: "-1" while the distance is infinite, else 20 significant digits in the
// general notation; the line end flushes.
inline void writeDistance(std::ostream& out, double distance) {
  if (distance > std::numeric_limits<double>::max()) {
    out << "-1" << std::endl;
  } else {
    out.precision(20);
    out << distance << std::endl;
  }
}

// One solver's work: read the test, build the matrix, relax it, write dist[S][T].
inline void answerAllPairs(const AllPairsRules& rules) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int32_t n = 0, outerRadius = 0;  // the outer radius is read and never used
  std::cin >> n >> outerRadius;
  const std::vector<Passage> passages = readPassages(std::cin, n);
  Point start, end;
  std::cin >> start.x >> start.y >> end.x >> end.y;

  const std::vector<Point> vertices =
      vertexList(passages, radiusList(passages, start, end, rules), start, end);
  DistanceMatrix dist = emptyDistanceMatrix(vertices.size());
  joinSideEdges(dist, vertices, rules);
  joinPassages(dist, vertices, passages);
  relaxAllPairs(dist);
  writeDistance(std::cout, dist.entry(vertexNumber(vertices, start), vertexNumber(vertices, end)));
}

// The whole run, stopping with the one-line error when an allocation fails.
inline int solveAllPairs(const AllPairsRules& rules) {
  common::stopIfOutOfMemory("building the graph", 0, [&rules] { answerAllPairs(rules); });
  return 0;
}

}  // namespace rings
