// rings-b: Dijkstra over side lists and ring corners
//
// Answers: one rings test on standard input; the length of a shortest route from S to T along
//   the rings and through the passages, in fixed notation with 15 decimals, or "-1".
// Method: one graph over the passage end points, S, T and the corners of every ring whose
//   radius, or radius plus one, is the magnitude of a coordinate on some input line (at most C),
//   numbered by first insertion. Vertices on one side line of their ring are joined to their
//   neighbours along it, so each ring inside the structure becomes a closed path through its
//   four corners; passages are edges of their Euclidean length, never merged. Dijkstra's
//   algorithm (sparse_route.h) runs from S until the ordered set is empty, with no early stop.
// Cost: at most 34(n + 1) vertices and O(n) edges; O(n log n) time and O(n) memory, whatever C
//   is.
// Right on: every input within the problem's ranges.
// Wrong or stops on: S or T with a coordinate of magnitude above C gives "-1" before any search.
//   A passage end point beyond C has no corners, so it is joined only along its own side line.
//   With a negative n no passage line is read and the next four numbers are S and T. Stops with
//   status 1 when a ring length wraps around 32 bits to below zero (coordinates beyond ±10^9)
//   and when an allocation fails.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "fail.h"
#include "sparse_route.h"

namespace {

using namespace rings;

// A distance never lowered stays kUnreached and prints "-1"; a route inside the coordinate range
// (edges of at most a few 10^9 each) stays far below kNoRouteLimit, which sits halfway. The exact
// values matter only where lengths wrapped around 32 bits: there they decide whether a number or
// "-1" is printed, so they are kept to the bit (the smallest double above 10^18, and its half).
constexpr double kUnreached = 1000000000000000128.0;
constexpr double kNoRouteLimit = 500000000000000064.0;

// Point -> vertex number, numbers given in order of first insertion.
using VertexTable = std::map<Point, int32_t>;

// Per side line: (coordinate along the line, vertex number).
using SideTable = std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>>;

int32_t vertexOf(VertexTable& table, Point p) {
  return table.try_emplace(p, static_cast<int32_t>(table.size())).first->second;
}

// The corners of rings r and r − 1 for every coordinate magnitude r of the line's points a and b,
// so that the ring of each of them has all four corners (rings beyond C get none). `cornered`
// holds the rings whose four corners are already in the table, which spares most of the table
// look-ups.
void addRingCorners(VertexTable& table, std::set<int32_t>& cornered, Point a, Point b, int32_t C) {
  for (int32_t r : {wrappedMagnitude(a.x), wrappedMagnitude(a.y), wrappedMagnitude(b.x),
                    wrappedMagnitude(b.y)}) {
    for (int32_t q : {r, common::wrapSub(r, 1)}) {
      if (q > C || !cornered.insert(q).second) continue;
      for (int32_t u : {q, wrapNegate(q)})
        for (int32_t v : {q, wrapNegate(q)}) vertexOf(table, {u, v});
    }
  }
}

// The two points and ring corners of one input line (a passage, or S and T); returns the
// points' vertex numbers.
std::pair<int32_t, int32_t> addLineVertices(VertexTable& table, std::set<int32_t>& cornered,
                                            Adjacency& adjacency, Point a, Point b, int32_t C) {
  int32_t first = vertexOf(table, a);
  int32_t second = vertexOf(table, b);
  addRingCorners(table, cornered, a, b, C);
  adjacency.resize(table.size());
  return {first, second};
}

bool outsideByMagnitude(Point start, Point end, int32_t C) {
  return wrappedMagnitude(end.x) > C || wrappedMagnitude(start.x) > C ||
         wrappedMagnitude(start.y) > C || wrappedMagnitude(end.y) > C;
}

// Joins neighbours along each side line, lines in key order, with their integer distance.
void joinSideNeighbours(const SideTable& sides, Adjacency& adjacency) {
  for (const auto& [line, entries] : sides) {
    std::vector<std::pair<int32_t, int32_t>> sorted = entries;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i) {
      auto [cA, A] = sorted[i - 1];
      auto [cB, B] = sorted[i];
      double w = common::wrapSub(cB, cA);
      adjacency[A].push_back({B, w});
      adjacency[B].push_back({A, w});
    }
  }
}

// Every vertex goes on the vertical side line x when |y| <= |x| and on the horizontal side line
// y when |x| <= |y|; corners on both.
void addSideEdges(const VertexTable& table, Adjacency& adjacency) {
  SideTable vertical, horizontal;
  for (const auto& [p, v] : table) {
    if (wrappedMagnitude(p.y) <= wrappedMagnitude(p.x)) vertical[p.x].push_back({p.y, v});
    if (wrappedMagnitude(p.x) <= wrappedMagnitude(p.y)) horizontal[p.y].push_back({p.x, v});
  }
  joinSideNeighbours(vertical, adjacency);
  joinSideNeighbours(horizontal, adjacency);
}

// One test read, routed and answered.
int answerTest() {
  prepareStreams();
  int32_t n = 0, C = 0;
  std::cin >> n >> C;
  VertexTable table;
  std::set<int32_t> cornered;
  Adjacency adjacency;
  // Once the input has ended every further line reads as zeros: a passage from (0, 0) to itself
  // adds only the vertices the start/end line then adds in the same order, so such lines are
  // not read one by one.
  for (int32_t i = 0; i < n && std::cin; ++i) {
    Passage passage = readPassage(std::cin);
    auto [a, b] = addLineVertices(table, cornered, adjacency, passage.a, passage.b, C);
    double length = extendedLength(passage.a, passage.b);
    adjacency[a].push_back({b, length});
    adjacency[b].push_back({a, length});
  }
  const Point start = readPoint(std::cin), end = readPoint(std::cin);
  auto [from, to] = addLineVertices(table, cornered, adjacency, start, end, C);
  if (outsideByMagnitude(start, end, C)) {
    writeNoRoute();
    return 0;
  }
  addSideEdges(table, adjacency);
  std::vector<double> dist = shortestDistances(adjacency, from, kUnreached, -1);
  writeAnswer(dist[to], kNoRouteLimit);
  return 0;
}

}  // namespace

int main() { return common::stopIfOutOfMemory("building the graph", 0, answerTest); }
