// Test-side tools for every rings solver: a seeded generator of structured tests (the one the
// package has: rings-structure puts it on a command line for tools/verify and bench/) and an
// independent shortest-route computation by the geometry's own definition.
//
// API (stable):
//   rings_reference::Point{x, y}, Passage{a, b}
//   RingsTest{C, passages, start, end, text}         text = the input exactly as a solver reads it
//   inputText(C, passages, start, end) -> std::string
//   TestShape{maxRadius, maxPassages, integerLengths, minRadius, minPassages, layout, ladderStep}
//   randomTest(seed, shape) -> RingsTest              same seed and shape, same test
//   shortestRoute(test) -> std::optional<long double> std::nullopt when there is no route
//   answerMismatch(out, expected, relativeTolerance) -> std::string   "" when `out` agrees
//
// The generator draws C in minRadius … maxRadius and minPassages … maxPassages passages (a
// minimum equal to its maximum gives an exact value), each joining a point of some ring r
// (1 ≤ r ≤ C) to a point of ring r − 1; end points favour corners and points already used, so
// that passages share end points and routes exist. S and T lie inside the structure,
// mostly on rings that hold passage end points; sometimes S = T. With `integerLengths` every
// passage has a whole length (a run of Pythagorean draws, else a straight radial step), so every
// route length is an exact integer and all solvers must print the same double.
//
// Two other layouts: `ladder`, where passage i joins a random point of ring ladderStep·i + 2 to
// one of ring ladderStep·i + 1 (C = the outermost of them), S is the outer end of the last passage
// and T the inner end of the first; with step 1 the route crosses every ring, with step 2 every
// end point lies on a ring of its own (no route: a worst case for all-pairs methods, which pay
// for every vertex anyway). And `facing`: no passage, S and T face each other across one ring
// off its corners, where a straight chord is shorter than the way round.
//
// Draws take whole numbers from std::mt19937_64 by rejection, so a seed gives the same test
// with every standard library.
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
#include <iterator>
#include <map>
#include <optional>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace rings_reference {

struct Point {
  int32_t x = 0, y = 0;
  bool operator<(const Point& other) const {
    return x != other.x ? x < other.x : y < other.y;
  }
  bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};

struct Passage {
  Point a, b;
};

struct RingsTest {
  int32_t C = 0;
  std::vector<Passage> passages;
  Point start, end;
  std::string text;
};

enum class Layout { scattered, ladder, facing };

struct TestShape {
  int32_t maxRadius = 12;
  int32_t maxPassages = 30;
  bool integerLengths = false;
  int32_t minRadius = 1;
  int32_t minPassages = 0;
  Layout layout = Layout::scattered;
  int32_t ladderStep = 1;
};

inline std::string inputText(int32_t C, const std::vector<Passage>& passages, Point start,
                             Point end) {
  std::ostringstream text;
  text << passages.size() << ' ' << C << '\n';
  for (const Passage& p : passages) text << p.a.x << ' ' << p.a.y << ' ' << p.b.x << ' ' << p.b.y << '\n';
  text << start.x << ' ' << start.y << ' ' << end.x << ' ' << end.y << '\n';
  return text.str();
}

// Test coordinates stay far below 2^31, so plain int64 arithmetic is safe here.
inline int64_t ringOf(Point p) { return std::max(std::llabs(p.x), std::llabs(p.y)); }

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

namespace detail {

using Random = std::mt19937_64;

// Uniform in low … high; unlike std::uniform_int_distribution, the same on every library.
inline int64_t draw(Random& random, int64_t low, int64_t high) {
  const uint64_t span = uint64_t(high) - uint64_t(low) + 1;  // 0: the whole 64-bit range
  if (span == 0) return int64_t(random());
  const uint64_t usable = Random::max() - (Random::max() % span + 1) % span;
  uint64_t value = random();
  while (value > usable) value = random();
  return int64_t(uint64_t(low) + value % span);
}

inline bool chance(Random& random, int32_t percent) { return draw(random, 0, 99) < percent; }

// A point of ring k at position t (−k … k) along side s (0 right, 1 top, 2 left, 3 bottom).
inline Point sidePoint(int32_t k, int32_t s, int32_t t) {
  switch (s) {
    case 0: return {k, t};
    case 1: return {t, k};
    case 2: return {-k, t};
    default: return {t, -k};
  }
}

// Points already used on each ring, so that later draws can land on them again.
using Used = std::map<int32_t, std::vector<Point>>;

inline Point anyPointOnRing(Random& random, int32_t k) {
  int32_t s = int32_t(draw(random, 0, 3));
  return sidePoint(k, s, int32_t(draw(random, -k, k)));
}

inline Point pointOnRing(Random& random, int32_t k, const Used& used) {
  if (k == 0) return {0, 0};
  auto known = used.find(k);
  if (known != used.end() && chance(random, 25))
    return known->second[draw(random, 0, int64_t(known->second.size()) - 1)];
  if (chance(random, 15)) {
    int32_t s = int32_t(draw(random, 0, 3));
    return sidePoint(k, s, chance(random, 50) ? k : -k);
  }
  return anyPointOnRing(random, k);
}

inline bool wholeLength(Passage p) {
  int64_t dx = int64_t(p.a.x) - p.b.x, dy = int64_t(p.a.y) - p.b.y;
  int64_t square = dx * dx + dy * dy;
  int64_t root = std::llround(std::sqrt(static_cast<long double>(square)));
  return root * root == square;
}

inline Passage randomPassage(Random& random, int32_t C, bool integerLengths, const Used& used) {
  int32_t k = int32_t(draw(random, 1, C));
  for (int32_t attempt = 0; attempt < 64; ++attempt) {
    Passage p{pointOnRing(random, k, used), pointOnRing(random, k - 1, used)};
    if (!integerLengths || wholeLength(p)) return p;
  }
  // A straight step inwards across one side: length 1.
  int32_t s = int32_t(draw(random, 0, 3)), t = int32_t(draw(random, 1 - k, k - 1));
  return {sidePoint(k, s, t), sidePoint(k - 1, s, t)};
}

inline Point randomEnd(Random& random, int32_t C, const Used& used) {
  if (!used.empty() && chance(random, 80)) {
    auto ring = used.begin();
    std::advance(ring, draw(random, 0, int64_t(used.size()) - 1));
    if (chance(random, 50)) return ring->second[draw(random, 0, int64_t(ring->second.size()) - 1)];
    return pointOnRing(random, ring->first, used);
  }
  return pointOnRing(random, int32_t(draw(random, 0, C)), used);
}

inline RingsTest ladderTest(Random& random, const TestShape& shape) {
  RingsTest test;
  int64_t count = draw(random, std::max(shape.minPassages, 1), shape.maxPassages);
  for (int64_t i = 0; i < count; ++i) {
    int32_t inner = int32_t(shape.ladderStep * i + 1);
    test.passages.push_back({anyPointOnRing(random, inner + 1), anyPointOnRing(random, inner)});
  }
  test.C = int32_t(ringOf(test.passages.back().a));
  test.start = test.passages.back().a;
  test.end = test.passages.front().b;
  return test;
}

inline RingsTest facingTest(Random& random, const TestShape& shape) {
  RingsTest test;
  test.C = int32_t(draw(random, shape.minRadius, shape.maxRadius));
  int32_t k = int32_t(draw(random, 1, test.C));
  int32_t y = int32_t(draw(random, 1 - k, k - 1));
  test.start = {k, y};
  test.end = {-k, y};
  return test;
}

}  // namespace detail

inline RingsTest randomTest(uint64_t seed, const TestShape& shape) {
  detail::Random random(seed);
  if (shape.layout != Layout::scattered) {
    RingsTest test = shape.layout == Layout::ladder ? detail::ladderTest(random, shape)
                                                    : detail::facingTest(random, shape);
    test.text = inputText(test.C, test.passages, test.start, test.end);
    return test;
  }
  RingsTest test;
  test.C = int32_t(detail::draw(random, shape.minRadius, shape.maxRadius));
  int64_t count = detail::draw(random, shape.minPassages, shape.maxPassages);
  detail::Used used;
  for (int64_t i = 0; i < count; ++i) {
    Passage p;
    if (!test.passages.empty() && detail::chance(random, 5)) {
      p = test.passages[detail::draw(random, 0, int64_t(test.passages.size()) - 1)];
      if (detail::chance(random, 50)) std::swap(p.a, p.b);
    } else {
      p = detail::randomPassage(random, test.C, shape.integerLengths, used);
      if (detail::chance(random, 50)) std::swap(p.a, p.b);
    }
    test.passages.push_back(p);
    used[int32_t(ringOf(p.a))].push_back(p.a);
    used[int32_t(ringOf(p.b))].push_back(p.b);
  }
  test.start = detail::randomEnd(random, test.C, used);
  test.end = detail::chance(random, 8) ? test.start : detail::randomEnd(random, test.C, used);
  test.text = inputText(test.C, test.passages, test.start, test.end);
  return test;
}

// "" when a solver's standard output `out` is the line "-1" for no route, or a number within
// `relativeTolerance` (relative to max(1, expected)) of the expected length; otherwise a message.
inline std::string answerMismatch(const std::string& out, const std::optional<long double>& expected,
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
