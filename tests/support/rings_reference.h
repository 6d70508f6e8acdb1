// The rings tests' oracle: an independent shortest-route computation by the geometry's own
// definition, and the comparison of a solver's answer with it. The tests it checks come from the
// package's rings generator (rings/rings_gen.h).
//
// API (stable):
//   shortestRoute(test) -> std::optional<long double> std::nullopt when there is no route
//   answerMismatch(out, expected, relativeTolerance) -> std::string   "" when `out` agrees
//   Point, Passage, RingsTest, ringOf: the generator's own, named here too
//
// shortestRoute joins every two points of one ring directly by the shorter way round (positions
// along the perimeter, no corners needed) and every passage's end points by the passage, then
// runs a plain Dijkstra in long double. O(m²) ring edges per ring of m points: for test sizes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "rings/rings_gen.h"

namespace rings_reference {

using rings_gen::Passage;
using rings_gen::Point;
using rings_gen::ringOf;
using rings_gen::RingsTest;

// Distance walked counter-clockwise from the corner (k, −k) to p on ring k, in 0 … 8k.
inline int64_t perimeterPosition(Point p) {
  int64_t k = ringOf(p), x = p.x, y = p.y;
  if (k == 0) return 0;
  if (x == k && y > -k) return y + k;
  if (y == k) return 3 * k - x;
  if (x == -k) return 5 * k - y;
  return 7 * k + x;  // bottom side, y = −k
}

inline int64_t ringDistance(Point p, Point q) {
  int64_t k = ringOf(p);
  int64_t d = std::llabs(perimeterPosition(p) - perimeterPosition(q));
  return std::min(d, 8 * k - d);
}

inline long double passageLength(Passage p) {
  long double dx = static_cast<long double>(int64_t(p.a.x) - p.b.x);
  long double dy = static_cast<long double>(int64_t(p.a.y) - p.b.y);
  return std::sqrt(dx * dx + dy * dy);
}

inline std::optional<long double> shortestRoute(const RingsTest& test) {
  auto outside = [&](Point p) { return ringOf(p) > test.C; };
  if (outside(test.start) || outside(test.end)) return std::nullopt;
  std::map<Point, size_t> index;
  std::vector<Point> points;
  auto vertexOf = [&](Point p) {
    auto [it, added] = index.emplace(p, points.size());
    if (added) points.push_back(p);
    return it->second;
  };
  size_t start = vertexOf(test.start), end = vertexOf(test.end);
  for (const Passage& p : test.passages) vertexOf(p.a), vertexOf(p.b);

  std::vector<std::vector<std::pair<size_t, long double>>> edges(points.size());
  auto join = [&](size_t u, size_t v, long double w) {
    edges[u].push_back({v, w});
    edges[v].push_back({u, w});
  };
  for (const Passage& p : test.passages) join(index[p.a], index[p.b], passageLength(p));
  std::map<int64_t, std::vector<size_t>> rings;
  for (size_t v = 0; v < points.size(); ++v) rings[ringOf(points[v])].push_back(v);
  for (const auto& [k, members] : rings)
    for (size_t i = 0; i < members.size(); ++i)
      for (size_t j = i + 1; j < members.size(); ++j)
        join(members[i], members[j], ringDistance(points[members[i]], points[members[j]]));

  const long double unreached = INFINITY;
  std::vector<long double> dist(points.size(), unreached);
  using Entry = std::pair<long double, size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
  dist[start] = 0;
  queue.push({0, start});
  while (!queue.empty()) {
    auto [d, u] = queue.top();
    queue.pop();
    if (d > dist[u]) continue;
    for (auto [v, w] : edges[u]) {
      if (dist[u] + w < dist[v]) {
        dist[v] = dist[u] + w;
        queue.push({dist[v], v});
      }
    }
  }
  if (dist[end] == unreached) return std::nullopt;
  return dist[end];
}

// "" when a solver's standard output `out` is the line "-1" for no route, or a number within
// `relativeTolerance` (relative to max(1, expected)) of the expected length; otherwise a message.
inline std::string answerMismatch(const std::string& out,
                                  const std::optional<long double>& expected,
                                  long double relativeTolerance = 1e-9L) {
  std::string want = expected ? std::to_string(double(*expected)) : "-1";
  if (out.empty() || out.back() != '\n' || out.find('\n') != out.size() - 1)
    return "expected one line with " + want + ", got \"" + out + "\"";
  std::string line = out.substr(0, out.size() - 1);
  if (!expected) return line == "-1" ? "" : "expected -1, got " + line;
  char* stop = nullptr;
  long double got = std::strtold(line.c_str(), &stop);
  if (line.empty() || *stop != '\0' || line == "-1") return "expected " + want + ", got " + line;
  long double scale = std::max(1.0L, *expected);
  if (std::fabs(got - *expected) > relativeTolerance * scale)
    return "expected " + want + ", got " + line;
  return "";
}

}  // namespace rings_reference
