// An integer point of the plane, ordered by x and then by y (the order of the solvers' point and
// vertex tables).
#pragma once

#include <cstdint>
#include <tuple>

struct Point {
  int32_t x = 0, y = 0;
};

inline bool operator<(const Point& a, const Point& b) {
  return std::tie(a.x, a.y) < std::tie(b.x, b.y);
}
inline bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
