// rings-validate: checks one rings input strictly; with --generated, a generated test's rules too
//
// Answers: rings-validate [--generated] [--every-ring] [--beyond-statement] [--NAME=LO..HI]...
//   < INPUT; nothing and status 0 when the input is valid, else one line "line L, token T: what
//   is wrong" on standard error and status 1; status 2 on a bad command line, 3 on an input that
//   cannot be read (validator.h, --help).
// Method: layout line 1 "n C", n lines "x1 y1 x2 y2", one passage each, last line "sx sy tx ty";
//   rules n >= 0, C >= 0, every coordinate at most 10^9 in magnitude (the solvers' differences
//   fit in 32 bits), all signed 32-bit; each passage joins a point of ring k to a point of ring
//   k - 1 with 1 <= k <= C; at least one of S and T lies inside the structure; the statement's
//   limits (kStatementLimits) unless --beyond-statement lifts them. With --generated also: the
//   other point lies outside, with both coordinates' magnitudes in C + 1 ... 10^9, as
//   rings-testmaker writes it. With --every-ring also: every ring 0 ... C holds a passage end
//   point and both S and T lie inside, so that the all-pairs solvers find every corner a route
//   turns at and no chord across a ring (a subtask's constraint).
// Cost: one pass; constant memory, but the set of the passages' rings with --every-ring.
// Right on: every input.
// Wrong or stops on: stops at the first fault; the passages' geometry beyond their rings
//   (crossings, which the statement allows) is not checked.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <utility>

#include "validator.h"

namespace {

using common::validator::Reader;

constexpr int64_t kMaxCoordinate = 1000000000;

const std::vector<common::validator::Limit> kStatementLimits = {{"n", {0, 10000}},
                                                                {"C", {0, 1000000}}};

const common::validator::Format kFormat = {
    {"n", "C"},
    {"generated", "every-ring"},
    "Rules: line 1 \"n C\", n passage lines \"x1 y1 x2 y2\", last line \"sx sy tx ty\"; n >= 0,\n"
    "C >= 0, every coordinate within -10^9..10^9; each passage joins ring k to ring k - 1 with\n"
    "1 <= k <= C; at least one of S and T inside the structure (both coordinates within\n"
    "-C..C).\n"
    "--generated: exactly one of S and T inside, the other outside with both coordinates'\n"
    "magnitudes in C+1..10^9, as rings-testmaker writes them.\n"
    "--every-ring: every ring 0..C holds a passage end point; S and T both inside.\n",
    kStatementLimits};

struct Point {
  int64_t x, y;
};

int64_t ringOf(Point p) { return std::max(std::abs(p.x), std::abs(p.y)); }

std::string pointText(Point p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

Point readPoint(Reader& in, const char* xName, const char* yName) {
  int64_t x = in.readInt32(xName, -kMaxCoordinate, kMaxCoordinate);
  return {x, in.readInt32(yName, -kMaxCoordinate, kMaxCoordinate)};
}

// The passage's rings must be neighbours inside the structure; a fault is shown at the end that
// lies on the outer ring.
void checkPassage(Reader& in, Point a, Point b, int64_t radius) {
  int64_t outer = std::max(ringOf(a), ringOf(b)), inner = std::min(ringOf(a), ringOf(b));
  int64_t outerToken = ringOf(a) >= ringOf(b) ? 1 : 3;
  if (outer > radius)
    in.reject(in.line(), outerToken,
              pointText(ringOf(a) >= ringOf(b) ? a : b) + " lies on ring " + std::to_string(outer) +
                  ", outside the structure (C = " + std::to_string(radius) + ")");
  if (outer != inner + 1)
    in.reject(in.line(), 1,
              "the passage joins ring " + std::to_string(inner) + " to ring " +
                  std::to_string(outer) + ", not neighbouring rings");
}

enum class Place { Inside, FarOutside, Between };

Place placeOf(Point p, int64_t radius) {
  int64_t low = std::min(std::abs(p.x), std::abs(p.y)), high = ringOf(p);
  if (high <= radius) return Place::Inside;
  return low > radius ? Place::FarOutside : Place::Between;
}

// A generated test's end points: one inside, the other outside on a ring no passage reaches.
void checkGeneratedEnds(Reader& in, Point s, Point t, int64_t radius) {
  Place sPlace = placeOf(s, radius), tPlace = placeOf(t, radius);
  for (auto [place, point, token] : {std::tuple{sPlace, s, 1}, std::tuple{tPlace, t, 3}})
    if (place == Place::Between)
      in.reject(in.line(), token,
                pointText(point) + " lies outside the structure (C = " + std::to_string(radius) +
                    ") with a coordinate of magnitude at most C");
  if (sPlace == tPlace)
    in.reject(in.line(), 1,
              std::string("S and T both lie ") + (sPlace == Place::Inside ? "inside" : "outside") +
                  " the structure; one must lie inside and the other outside");
}

// The statement's rule, which the generated one above implies.
void checkEnds(Reader& in, Point s, Point t, int64_t radius) {
  if (placeOf(s, radius) != Place::Inside && placeOf(t, radius) != Place::Inside)
    in.reject(in.line(), 1,
              "S and T both lie outside the structure (C = " + std::to_string(radius) +
                  "); at least one must lie inside");
}

// A subtask's rule: the passages' end points (their rings gathered, at most 2n of them, each
// within 0..C) cover every ring, and neither S nor T lies outside.
void checkEveryRing(Reader& in, const std::set<int64_t>& rings, Point s, Point t, int64_t radius) {
  for (auto [point, token] : {std::pair{s, 1}, std::pair{t, 3}})
    if (placeOf(point, radius) != Place::Inside)
      in.reject(in.line(), token,
                pointText(point) + " lies outside the structure (C = " + std::to_string(radius) +
                    "; --every-ring)");
  if (static_cast<int64_t>(rings.size()) <= radius) {
    int64_t missing = 0;
    while (rings.count(missing) > 0) ++missing;
    in.reject(in.line(), 1,
              "no passage end point lies on ring " + std::to_string(missing) + " (--every-ring)");
  }
}

void validate(Reader& in) {
  int64_t passages = in.readInt32("n", 0, common::validator::kInt32Max);
  int64_t radius = in.readInt32("C", 0, common::validator::kInt32Max);
  in.endLine();
  const bool everyRing = in.hasFlag("every-ring");
  std::set<int64_t> rings;
  for (int64_t i = 0; i < passages; ++i) {
    Point a = readPoint(in, "x1", "y1"), b = readPoint(in, "x2", "y2");
    checkPassage(in, a, b, radius);
    if (everyRing) rings.insert({ringOf(a), ringOf(b)});
    in.endLine();
  }
  Point s = readPoint(in, "sx", "sy"), t = readPoint(in, "tx", "ty");
  if (in.hasFlag("generated"))
    checkGeneratedEnds(in, s, t, radius);
  else
    checkEnds(in, s, t, radius);
  if (everyRing) checkEveryRing(in, rings, s, t, radius);
  in.endLine();
}

}  // namespace

int main(int argc, char** argv) { return common::validator::run(argc, argv, kFormat, validate); }
