// The plane's vocabulary shared by the rings programs: an integer point ordered by x and then by y
// (the order of the solvers' point and vertex tables), a passage between two points as an input
// line gives it, and the ring a point lies on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <istream>
#include <tuple>

namespace rings {

struct Point {
  int32_t x = 0, y = 0;
};

inline bool operator<(const Point& a, const Point& b) {
  return std::tie(a.x, a.y) < std::tie(b.x, b.y);
}
inline bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

// A passage from a to b, as an input line gives it.
struct Passage {
  Point a, b;
};

// |v| without overflow: the magnitude of -2^31 is 2^31.
inline uint32_t magnitude(int32_t v) {
  return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
}

// The radius of the ring a point lies on.
inline uint32_t ringOf(Point p) { return std::max(magnitude(p.x), magnitude(p.y)); }

// Numbers missing at the end of the input read as 0.
inline Point readPoint(std::istream& in) {
  Point p;
  in >> p.x >> p.y;
  return p;
}

inline Passage readPassage(std::istream& in) {
  Passage passage;
  passage.a = readPoint(in);
  passage.b = readPoint(in);
  return passage;
}

}  // namespace rings
