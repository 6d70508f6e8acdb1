// rings-testmaker: writes one random rings test; the same arguments give the same bytes
//
// Answers: reads the arguments C (outer radius), n (passages) and the order flag; writes "n C",
//   n passage lines joining neighbouring rings inside the structure, and a last line with one
//   point inside the structure and one far outside (the inside point first when the flag is
//   not 0).
// Method: draws a ring (r = isqrt of a value in 1 … C², so larger rings are likelier) and a side
//   per passage, discarding full sides; then per side either shuffles the full position lists
//   (a crowded side) or draws distinct positions one by one (a sparse side); a swap draw per
//   passage, a shuffle of all passages, and finally the outside and inside points. Every draw
//   comes from random_source.h.
// Cost: O(n log n) time and O(n) memory, except that filling a side of ring |C| takes about C²
//   draws per passage, so n near 4·C² costs about 8·|C|³ draws.
// Right on: 1 <= C < 10^9 with 0 <= n <= 4·C², and C = 0 with n = 0.
// Wrong or stops on: fewer than two arguments: "rings-testmaker:21: check failed: argc >= 3"
//   and status 1 before anything is written; exactly two: the test up to the passage lines,
//   then "rings-testmaker:112: check failed: argc >= 4". n above 4·C², |C| >= 2^30 and a test
//   too large for the memory available are refused with status 1 before anything is written.
//   C = 0 with n > 0, C < 0 and C >= 10^9 end in the random source's failure report (status 3)
//   at the draw with an empty range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fail.h"
#include "fits_in_memory.h"
#include "point.h"
#include "random_source.h"

namespace {

using namespace rings;

constexpr int32_t kMaxCoordinate = 1000000000;
constexpr int64_t kRadiusLimit = int64_t{1} << 30;

// k passages on side s of ring r.
struct SideCount {
  int32_t r, s, k;
};

// An ordered map's node of one side count (links, key and count) with the allocator's header.
constexpr uint64_t kCountNodeBytes = 48;

// What a run holds at its peak: the passage records; the count table (an array of 4 counts per
// ring when |C| <= n, else a map node per side drawn, at most one per passage) and the list of
// sides with passages; and the position lists of one side of ring r with k passages: two
// shuffled lists of 2r values when k > r/4 (so r < 4n), else two sets of k tree nodes, at
// most 32 bytes per ring either way.
uint64_t bytesHeld(int64_t radius, int64_t n) {
  const uint64_t passages = static_cast<uint64_t>(n), rings = static_cast<uint64_t>(radius) + 1;
  const uint64_t countTable =
      radius <= n ? 4 * rings * sizeof(int32_t) : passages * kCountNodeBytes;
  const uint64_t sides = std::min(passages, 4 * rings) * sizeof(SideCount);
  const uint64_t positions = 32 * std::min(rings, 4 * passages);
  return passages * sizeof(Passage) + countTable + sides + positions;
}

// The argument-count checks name a place as `program:line:`. The place is part of the report,
// not a line of this file: judges' scripts and the recorded runs match these reports byte for
// byte, so each check keeps its number however this source is laid out.
constexpr int32_t kPlaceOfFirstArgumentCheck = 21;   // "argc >= 3", before anything is written
constexpr int32_t kPlaceOfOrderArgumentCheck = 112;  // "argc >= 4", before the last line

// The argument-count stops: `program:line: check failed: condition`, after everything written
// so far.
[[noreturn]] void failArgumentCheck(int32_t line, const char* condition) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s:%d: check failed: %s\n", PROGRAM_NAME, line, condition);
  std::exit(1);
}

// The C library's atoi without its undefined overflow: strtol's result truncated to 32 bits,
// which is what glibc's atoi returns for every text.
int32_t atoiValue(const char* text) { return static_cast<int32_t>(std::strtol(text, nullptr, 10)); }

// The largest r with r² ≤ x, for 1 ≤ x < 2^60: the extended-precision root is exact or one off.
int32_t integerSquareRoot(int64_t x) {
  int64_t root = static_cast<int64_t>(std::sqrt(static_cast<long double>(x)));
  while (root * root > x) --root;
  while ((root + 1) * (root + 1) <= x) ++root;
  return static_cast<int32_t>(root);
}

// Requests no run can finish (or no 32-bit coordinate can hold), refused before any output.
void refuseImpossibleRequests(int32_t c, int32_t n) {
  const int64_t radius = std::abs(int64_t{c});
  if (radius >= kRadiusLimit)
    common::stop("outer radius " + std::to_string(c) +
                 " is out of range: |C| must be below 2^30 = " + std::to_string(kRadiusLimit));
  // C = 0 is left to the first draw: its empty range ends the run with the random source's report
  // (status 3) after the first line, the stop the header documents for that request.
  if (c == 0 || n <= 0) return;
  const int64_t capacity = 4 * radius * radius;
  if (n > capacity)
    common::stop(std::to_string(n) + " passages do not fit in rings 1 to " +
                 std::to_string(radius) +
                 ", which hold at most 4·C² = " + std::to_string(capacity));
  const uint64_t bytes = bytesHeld(radius, n);
  if (!common::fitsInMemory(bytes, 1))
    common::stop(std::to_string(n) + " passages need " + common::gibibytes(bytes, 1));
}

// The side count stored under key 4r + s (so keys order as (r, s)).
SideCount sideCount(size_t key, int32_t k) {
  return {static_cast<int32_t>(key / 4), static_cast<int32_t>(key % 4), k};
}

// Draws a ring and a side per passage until n are placed; a draw that hits a full side (2r − 1
// passages) is discarded. `counts[4r + s]` is the count of side s of ring r.
template <typename Table>
void placePassages(int32_t c, int32_t n, Table& counts) {
  const int64_t squareOfC = int64_t{c} * c;
  for (int32_t placed = 0; placed < n;) {
    const int32_t r = integerSquareRoot(1 + rnd.next(squareOfC));
    const int32_t s = rnd.next(0, 3);
    int32_t& count = counts[4 * static_cast<size_t>(r) + static_cast<size_t>(s)];
    if (count == 2 * r - 1) continue;
    ++count;
    ++placed;
  }
}

// The count table in (r, s) order, sides without passages left out. Filling the outer ring
// takes about C² draws per passage, so when |C| ≤ n (where a count per side costs no more memory
// than the passages themselves) the counts are a plain array, several times faster to look up
// than an ordered map; a large ring radius with few passages keeps the map, whose draws are few.
std::vector<SideCount> drawSideCounts(int32_t c, int32_t n) {
  std::vector<SideCount> sides;
  const int64_t radius = std::abs(int64_t{c});
  if (radius <= n) {
    std::vector<int32_t> counts(4 * static_cast<size_t>(radius) + 4, 0);
    placePassages(c, n, counts);
    for (size_t key = 0; key < counts.size(); ++key)
      if (counts[key] != 0) sides.push_back(sideCount(key, counts[key]));
  } else {
    std::map<size_t, int32_t> counts;
    placePassages(c, n, counts);
    for (const auto& [key, k] : counts) sides.push_back(sideCount(key, k));
  }
  return sides;
}

// The first k values of first, first + 1, …, last after a shuffle, ascending.
std::vector<int32_t> shuffledPrefix(int32_t first, int32_t last, int32_t k) {
  std::vector<int32_t> values(static_cast<size_t>(last - first + 1));
  std::iota(values.begin(), values.end(), first);
  shuffle(values.begin(), values.end());
  values.resize(static_cast<size_t>(k));
  std::sort(values.begin(), values.end());
  return values;
}

// A new value of first … last not yet in `chosen`, redrawn until it is new.
void addDistinctDraw(int32_t first, int32_t last, std::set<int32_t>& chosen) {
  int32_t value = rnd.next(first, last);
  while (chosen.count(value) != 0) value = rnd.next(first, last);
  chosen.insert(value);
}

// Outer positions (of 0 … 2r − 1) and inner positions (of 1 … 2r − 1) of k passages of one side,
// each list ascending. A crowded side shuffles both full lists; a sparse one (k ≤ r / 4) draws
// outer and inner positions alternately, so memory stays proportional to k.
std::pair<std::vector<int32_t>, std::vector<int32_t>> choosePositions(int32_t r, int32_t k) {
  if (k > r / 4) {
    std::vector<int32_t> outer = shuffledPrefix(0, 2 * r - 1, k);
    return {outer, shuffledPrefix(1, 2 * r - 1, k)};
  }
  std::set<int32_t> outer, inner;
  for (int32_t i = 0; i < k; ++i) {
    addDistinctDraw(0, 2 * r - 1, outer);
    addDistinctDraw(1, 2 * r - 1, inner);
  }
  return {{outer.begin(), outer.end()}, {inner.begin(), inner.end()}};
}

// The passage of side s of ring r from outer position a (on ring r) to inner position b (on
// ring r − 1). Sides 0 … 3 lie on x = r, y = −r, x = −r, y = r.
Passage sidePassage(int32_t r, int32_t s, int32_t a, int32_t b) {
  switch (s) {
    case 0:
      return {{r, a - r}, {r - 1, b - r}};
    case 1:
      return {{r - a, -r}, {r - b, 1 - r}};
    case 2:
      return {{-r, r - a}, {1 - r, r - b}};
    default:
      return {{a - r, r}, {b - r, r - 1}};
  }
}

// Every side's passages in table order, each end-point order decided by a draw; then shuffled.
std::vector<Passage> makePassages(const std::vector<SideCount>& sides, int32_t n) {
  std::vector<Passage> passages;
  passages.reserve(static_cast<size_t>(std::max(n, 0)));
  for (const auto& [r, s, k] : sides) {
    const auto [outer, inner] = choosePositions(r, k);
    for (int32_t i = 0; i < k; ++i) {
      Passage passage = sidePassage(r, s, outer[i], inner[i]);
      if (rnd.next(0, 1) == 1) std::swap(passage.a, passage.b);
      passages.push_back(passage);
    }
  }
  shuffle(passages.begin(), passages.end());
  return passages;
}

// A coordinate of the outside point: magnitude C + 1 … 10^9 first, then its sign.
int32_t outsideCoordinate(int32_t c) {
  const int32_t magnitude = rnd.next(c + 1, kMaxCoordinate);
  return magnitude * (2 * rnd.next(0, 1) - 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  registerGen(argc, argv, 1);
  if (argc < 3) failArgumentCheck(kPlaceOfFirstArgumentCheck, "argc >= 3");
  const int32_t c = atoiValue(argv[1]);
  const int32_t n = atoiValue(argv[2]);
  refuseImpossibleRequests(c, n);
  std::printf("%d %d\n", n, c);

  const std::vector<Passage> passages = common::stopIfOutOfMemory(
      "drawing the passages", 0, [c, n] { return makePassages(drawSideCounts(c, n), n); });
  for (const Passage& p : passages) std::printf("%d %d %d %d\n", p.a.x, p.a.y, p.b.x, p.b.y);

  const int32_t ox = outsideCoordinate(c);
  const int32_t oy = outsideCoordinate(c);
  const int32_t ix = rnd.next(-c, c);
  const int32_t iy = rnd.next(-c, c);
  if (argc < 4) failArgumentCheck(kPlaceOfOrderArgumentCheck, "argc >= 4");
  if (atoiValue(argv[3]) != 0)
    std::printf("%d %d %d %d\n", ix, iy, ox, oy);
  else
    std::printf("%d %d %d %d\n", ox, oy, ix, iy);
  return 0;
}
