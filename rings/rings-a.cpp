// rings-a: Dijkstra over sorted ring cycles, stopping at T
//
// Answers: one rings test on standard input; the length of a shortest route from S to T along
//   the rings and through the passages, in fixed notation with 15 decimals, or "-1".
// Method: the vertices are only the passage end points, S and T. Each ring that holds some of
//   them is walked once counter-clockwise from just above the corner (k, −k), its four corners
//   included as waypoints: neighbouring vertices are joined by the length walked between them,
//   and the last vertex closes the cycle back to the first with 8k minus the length walked from
//   the first to the last. Passages are edges of their Euclidean length. Dijkstra's algorithm
//   (sparse_route.h) runs from S and stops when T is taken out.
// Cost: at most 2n + 2 vertices and O(n) edges; O(n log n) time and O(n) memory, whatever C is.
// Right on: every input within the problem's ranges. A point outside that it does not reject
//   lies on a ring no passage touches, so it reaches only its own ring: S and T both there get
//   the shorter way along it (14 for (−7, 0) to (0, −7) with C = 2), otherwise "-1".
// Wrong or stops on: S and T are tested against C only by their signed maximum coordinate, so a
//   point far out on the negative side is accepted and routed on its own ring; n <= 0 reads no
//   passage line. Stops with status 1 when a ring length wraps around 32 bits to below zero
//   (coordinates beyond ±10^9) and when an allocation fails.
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

// A distance never lowered stays kUnreached and prints "-1"; every route length is far below
// kNoRouteLimit. The values differ from rings-b's: for a route whose length wrapped around 32 bits
// they decide whether a number or "-1" is printed, and that is part of each solver's behaviour.
constexpr double kUnreached = 1e100;
constexpr double kNoRouteLimit = 1e50;

// Point -> vertex number, numbers given as the rings are walked.
using VertexTable = std::map<Point, int32_t>;

// Radius -> the points on that ring that matter, duplicates allowed until the ring is walked.
using RingTable = std::map<int32_t, std::vector<Point>>;

// The ring as this solver files a point: by the larger wrapped magnitude, so a coordinate of
// -2^31 counts as below every other (unlike ringOf, which is exact).
int32_t wrappedRingOf(Point p) { return std::max(wrappedMagnitude(p.x), wrappedMagnitude(p.y)); }

// Position in the counter-clockwise walk of ring k: side 1 (top, x descending), 2 (left,
// y descending), 3 (bottom, x ascending), 0 (right without its corners, y ascending), sorted
// 0, 1, 2, 3. Keys are 64-bit so that negating a coordinate cannot overflow.
std::pair<int32_t, int64_t> ringOrderKey(Point p, int32_t k) {
  if (p.y == k) return {1, -int64_t{p.x}};
  if (p.x == wrapNegate(k)) return {2, -int64_t{p.y}};
  if (p.y == wrapNegate(k)) return {3, p.x};
  return {0, p.y};
}

// The points of ring k with its corners, each once, in walking order.
std::vector<Point> walkingOrder(int32_t k, std::vector<Point> ring) {
  int32_t m = wrapNegate(k);
  ring.insert(ring.end(), {{k, k}, {k, m}, {m, k}, {m, m}});
  std::sort(ring.begin(), ring.end());
  ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
  std::sort(ring.begin(), ring.end(),
            [k](Point a, Point b) { return ringOrderKey(a, k) < ringOrderKey(b, k); });
  return ring;
}

// Numbers the ring's vertices in walking order, joins each to the one before it by the length
// walked, and closes the cycle from the first to the last with 8k minus the length between them.
void addRingCycle(int32_t k, const std::vector<Point>& ring, const std::set<Point>& points,
                  VertexTable& vertices, Adjacency& adjacency) {
  int32_t first = -1, latest = -1;
  double sinceFirst = 0, sinceLatest = 0;  // whole numbers below 2^53: exact
  for (size_t i = 0; i < ring.size(); ++i) {
    Point p = ring[i];
    if (points.count(p) != 0) {
      int32_t v = static_cast<int32_t>(adjacency.size());
      vertices[p] = v;
      if (first < 0) {
        adjacency.emplace_back();
        first = v;
        sinceFirst = sinceLatest = 0;
      } else {
        adjacency[latest].push_back({v, sinceLatest});
        adjacency.push_back({{latest, sinceLatest}});
        sinceLatest = 0;
      }
      latest = v;
    }
    Point next = ring[(i + 1) % ring.size()];
    int32_t step = common::wrapAdd(wrappedMagnitude(common::wrapSub(next.x, p.x)),
                                   wrappedMagnitude(common::wrapSub(next.y, p.y)));
    sinceFirst += step;
    sinceLatest += step;
  }
  if (latest != first) {
    double firstToLast = sinceFirst - sinceLatest;
    // The ring's length is 4 sides of 2k. Both factors are powers of two, so each product is
    // exact; the cycle closes with what the walk from the first to the last did not cover.
    double closing = static_cast<double>(k) * 4.0 * 2.0 - firstToLast;
    adjacency[first].push_back({latest, closing});
    adjacency[latest].push_back({first, closing});
  }
}

// One test read, routed and answered.
int answerTest() {
  prepareStreams();
  int32_t n = 0, C = 0;
  std::cin >> n >> C;
  std::set<Point> points;
  std::vector<Passage> passages;
  RingTable ringPoints;
  // Once the input has ended every further line reads as zeros: a passage from (0, 0) to itself
  // adds nothing the start/end line (then also zeros) does not, so such lines are not read.
  for (int32_t i = 0; i < n && std::cin; ++i) {
    Passage passage = readPassage(std::cin);
    points.insert(passage.a);
    points.insert(passage.b);
    passages.push_back(passage);
    ringPoints[wrappedRingOf(passage.a)].push_back(passage.a);
    ringPoints[wrappedRingOf(passage.b)].push_back(passage.b);
  }
  const Point start = readPoint(std::cin), end = readPoint(std::cin);
  points.insert(start);
  points.insert(end);
  if (std::max(start.x, start.y) > C || std::max(end.x, end.y) > C) {
    writeNoRoute();
    return 0;
  }
  ringPoints[wrappedRingOf(start)].push_back(start);
  ringPoints[wrappedRingOf(end)].push_back(end);

  VertexTable vertices;
  Adjacency adjacency;
  for (const auto& [k, ring] : ringPoints)
    addRingCycle(k, walkingOrder(k, ring), points, vertices, adjacency);
  for (const Passage& passage : passages) {
    int32_t a = vertices[passage.a], b = vertices[passage.b];
    double length = extendedLength(passage.a, passage.b);
    adjacency[a].push_back({b, length});
    adjacency[b].push_back({a, length});
  }
  const int32_t from = vertices[start], to = vertices[end];
  std::vector<double> dist = shortestDistances(adjacency, from, kUnreached, to);
  writeAnswer(dist[to], kNoRouteLimit);
  return 0;
}

}  // namespace

int main() { return common::stopIfOutOfMemory("building the graph", 0, answerTest); }
