// The rings generator: seeded structured tests that the rings tests, tools/verify (through
// rings-gen), bench/ and bench/growth all draw.
//
// API (stable):
//   rings_gen::Point{x, y}, Passage{a, b}
//   RingsTest{C, passages, start, end, text}         text = the input exactly as a solver reads it
//   inputText(C, passages, start, end) -> std::string
//   ringOf(point) -> the ring the point lies on
//   TestShape{maxRadius, maxPassages, integerLengths, minRadius, minPassages, layout, ladderStep,
//             minBand, maxBand}
//   randomTest(seed, shape) -> RingsTest              same seed and shape, same test
//
// The generator draws C in minRadius … maxRadius and minPassages … maxPassages passages (a
// minimum equal to its maximum gives an exact value), each joining a point of some ring r
// (1 ≤ r ≤ C) to a point of ring r − 1; end points favour corners and points already used, so
// that passages share end points and routes exist. S and T lie inside the structure,
// mostly on rings that hold passage end points; sometimes S = T. With `integerLengths` every
// passage has a whole length (a run of Pythagorean draws, else a straight radial step), so every
// route length is an exact integer and all solvers must print the same double.
//
// Three other layouts: `ladder`, where passage i joins a random point of ring ladderStep·i + 2 to
// one of ring ladderStep·i + 1 (C = the outermost of them), S is the outer end of the last passage
// and T the inner end of the first; with step 1 the route crosses every ring, with step 2 every
// end point lies on a ring of its own (no route: a worst case for all-pairs methods, which pay
// for every vertex anyway). And `facing`: no passage, S and T face each other across one ring
// off its corners, where a straight chord is shorter than the way round. And `band`: a band of
// W + 1 rings C − W … C (W drawn in minBand … maxBand, at most C and at most the passage count),
// every neighbouring pair joined by at least one passage and the other passages spread over the
// pairs at random, end points drawn as in the default layout (corners, shared points), the
// passages in random order; S lies on ring C and T on ring C − W, or the other way round. So a
// route always exists and crosses the whole band: at C near 10^6 and W in the thousands its
// length is some 10^10, walked round thousands of corners, with a choice of passage at each ring.
//
// Draws come from draws.h, so a seed gives the same test with every standard library.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "draws.h"

namespace rings_gen {

struct Point {
  int32_t x = 0, y = 0;
  bool operator<(const Point& other) const { return x != other.x ? x < other.x : y < other.y; }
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

enum class Layout { scattered, ladder, facing, band };

struct TestShape {
  int32_t maxRadius = 12;
  int32_t maxPassages = 30;
  bool integerLengths = false;
  int32_t minRadius = 1;
  int32_t minPassages = 0;
  Layout layout = Layout::scattered;
  int32_t ladderStep = 1;
  int32_t minBand = 1;
  int32_t maxBand = 1;
};

inline std::string inputText(int32_t C, const std::vector<Passage>& passages, Point start,
                             Point end) {
  std::ostringstream text;
  text << passages.size() << ' ' << C << '\n';
  for (const Passage& p : passages)
    text << p.a.x << ' ' << p.a.y << ' ' << p.b.x << ' ' << p.b.y << '\n';
  text << start.x << ' ' << start.y << ' ' << end.x << ' ' << end.y << '\n';
  return text.str();
}

// Test coordinates stay far below 2^31, so plain int64 arithmetic is safe here.
inline int64_t ringOf(Point p) { return std::max(std::llabs(p.x), std::llabs(p.y)); }

namespace detail {

using generators::chance;
using generators::Random;

inline int64_t draw(Random& random, int64_t low, int64_t high) {
  return generators::between(random, low, high);
}

// A point of ring k at position t (−k … k) along side s (0 right, 1 top, 2 left, 3 bottom).
inline Point sidePoint(int32_t k, int32_t s, int32_t t) {
  switch (s) {
    case 0:
      return {k, t};
    case 1:
      return {t, k};
    case 2:
      return {-k, t};
    default:
      return {t, -k};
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

// A passage from a point of ring k to one of ring k − 1, its ends recorded as used.
inline Passage stepInwards(Random& random, int32_t k, Used& used) {
  Passage p{pointOnRing(random, k, used), pointOnRing(random, k - 1, used)};
  used[k].push_back(p.a);
  used[k - 1].push_back(p.b);
  return p;
}

// Needs minBand <= maxBand <= min(minRadius, minPassages), which rings-gen checks.
inline RingsTest bandTest(Random& random, const TestShape& shape) {
  RingsTest test;
  test.C = int32_t(draw(random, shape.minRadius, shape.maxRadius));
  int64_t count = draw(random, shape.minPassages, shape.maxPassages);
  int32_t inner = test.C - int32_t(draw(random, shape.minBand, shape.maxBand));
  Used used;
  for (int32_t k = inner + 1; k <= test.C; ++k)
    test.passages.push_back(stepInwards(random, k, used));
  while (int64_t(test.passages.size()) < count)
    test.passages.push_back(stepInwards(random, int32_t(draw(random, inner + 1, test.C)), used));
  for (Passage& p : test.passages)
    if (chance(random, 50)) std::swap(p.a, p.b);
  generators::shuffle(random, test.passages);
  test.start = pointOnRing(random, test.C, used);
  test.end = pointOnRing(random, inner, used);
  if (chance(random, 50)) std::swap(test.start, test.end);
  return test;
}

}  // namespace detail

inline RingsTest randomTest(uint64_t seed, const TestShape& shape) {
  detail::Random random(seed);
  if (shape.layout != Layout::scattered) {
    RingsTest test = shape.layout == Layout::ladder   ? detail::ladderTest(random, shape)
                     : shape.layout == Layout::facing ? detail::facingTest(random, shape)
                                                      : detail::bandTest(random, shape);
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

}  // namespace rings_gen
