// What the two sparse-graph rings solvers (rings-a, rings-b) share: 32-bit coordinate arithmetic
// that wraps instead of overflowing, passage lengths in extended precision, Dijkstra's algorithm
// over an ordered set with removal and reinsertion, and the answer line in fixed notation with
// 15 decimals.
//
// Extended precision is where it decides the printed digits: a passage length is the long double
// square root of the exact sum of squares, rounded to double when stored; a relaxation candidate
// is formed and compared in long double and stored rounded to double.
//
// Cost of the search: O((V + E) log V) with the ordered set; no vertex is ever marked finished, so
// a vertex may be taken out again after a later improvement.
#pragma once

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "fail.h"
#include "point.h"
#include "wrap.h"

namespace rings {

// One adjacency list per vertex: (neighbour vertex number, weight), in insertion order.
using Adjacency = std::vector<std::vector<std::pair<int32_t, double>>>;

// The 32-bit coordinate steps wrap around (wrap.h); inside the stated coordinate range
// (magnitudes up to 10^9) none of them does. Unlike magnitude() (point.h), the wrapped magnitude
// stays signed: that of -2^31 is -2^31, which these solvers compare with C as it is.
inline int32_t wrapNegate(int32_t a) { return common::wrapSub(0, a); }
inline int32_t wrappedMagnitude(int32_t a) { return a < 0 ? wrapNegate(a) : a; }

// √((x1 − x2)² + (y1 − y2)²): 32-bit differences, an exact sum of squares (below 2^63 + 1, so it
// fits unsigned 64 bits and the 64-bit significand), one long double root, rounded once.
inline double extendedLength(Point a, Point b) {
  int64_t dx = common::wrapSub(a.x, b.x), dy = common::wrapSub(a.y, b.y);
  uint64_t sum = static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy);
  long double root = std::sqrt(static_cast<long double>(sum));
  return static_cast<double>(root);
}

// Distances from `start` to every vertex, `unreached` where none. With `stopAt` >= 0 the search
// ends when that vertex is taken out of the set. Among equal distances the smaller vertex number
// is taken out first, and each list is relaxed in its order: both decide which of several equally
// long routes sets a distance, and so its last bits.
// A negative weight arises only when a ring length wraps around 32 bits (coordinates beyond
// ±10^9). Once reached, the two ends of that edge would lower each other for ever: a search
// without a stop vertex would never end, one with a stop vertex only by chance, with a meaningless
// distance. The run stops there instead.
inline std::vector<double> shortestDistances(const Adjacency& adjacency, int32_t start,
                                             double unreached, int32_t stopAt) {
  std::vector<double> dist(adjacency.size(), unreached);
  std::set<std::pair<double, int32_t>> pending;
  dist[start] = 0;
  pending.insert({0.0, start});
  while (!pending.empty()) {
    int32_t u = pending.begin()->second;
    pending.erase(pending.begin());
    if (u == stopAt) break;
    for (const auto& [t, w] : adjacency[u]) {
      if (w < 0) common::stop("a ring length wrapped around 32 bits to below zero");
      long double candidate = static_cast<long double>(dist[u]) + w;
      if (static_cast<long double>(dist[t]) > candidate) {
        pending.erase({dist[t], t});
        dist[t] = static_cast<double>(candidate);
        pending.insert({dist[t], t});
      }
    }
  }
  return dist;
}

// Stream settings of both solvers, made before anything is read or written.
inline void prepareStreams() {
  std::ios::sync_with_stdio(false);
  std::cout << std::fixed << std::setprecision(15);
}

inline void writeNoRoute() { std::cout << "-1\n"; }

// The one output line: "-1" when the distance is above the no-route limit, else the distance.
inline void writeAnswer(double distance, double noRouteLimit) {
  if (distance > noRouteLimit) {
    writeNoRoute();
  } else {
    std::cout << distance << '\n';
  }
}

}  // namespace rings
