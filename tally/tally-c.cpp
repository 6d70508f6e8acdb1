// tally-c: builds the expansion in memory; any steps
//
// Answers: one tally test on standard input (m, n, then n cumulative counts); the first m items
//   of the expansion, each followed by a space, then "\n".
// Method: keeps all counts, builds the whole expansion in memory, then writes its prefix.
// Cost: O(n + length of the expansion) time and memory (4 bytes per count and per item).
// Right on: any counts and any m up to the expansion's length.
// Wrong or stops on: m beyond the expansion writes only what the expansion holds. Counts or an
//   expansion larger than the memory available stop the run with status 1 and a message naming
//   the size; a failed allocation stops it with "out of memory while ...".
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "fail.h"
#include "fits_in_memory.h"

namespace {

std::vector<int32_t> readCounts(int32_t n) {
  uint64_t size = static_cast<uint64_t>(std::max(n, 0));
  if (!common::fitsInMemory(size, sizeof(int32_t)))
    common::stop(std::to_string(size) + " counts need " + common::gibibytes(size, sizeof(int32_t)));
  std::vector<int32_t> counts(size, 0);
  // Counts missing at the end of the input stay 0.
  for (int32_t& count : counts)
    if (!(std::cin >> count)) break;
  return counts;
}

uint64_t expansionLength(const std::vector<int32_t>& counts) {
  uint64_t length = 0;
  int32_t prev = 0;
  for (int32_t count : counts) {
    if (count > prev) length += static_cast<uint64_t>(int64_t{count} - prev);
    prev = count;
  }
  return length;
}

std::vector<int32_t> expand(const std::vector<int32_t>& counts) {
  uint64_t length = expansionLength(counts);
  if (!common::fitsInMemory(length, sizeof(int32_t)))
    common::stop("the expansion of " + std::to_string(length) + " items needs " +
                 common::gibibytes(length, sizeof(int32_t)));
  std::vector<int32_t> items;
  items.reserve(length);
  int32_t prev = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    for (int64_t copies = int64_t{counts[i]} - prev; copies > 0; --copies)
      items.push_back(static_cast<int32_t>(i + 1));
    prev = counts[i];
  }
  return items;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int32_t m = 0, n = 0;
  std::cin >> m >> n;
  const std::vector<int32_t> counts =
      common::stopIfOutOfMemory("reading the counts", 0, [n] { return readCounts(n); });
  const std::vector<int32_t> items =
      common::stopIfOutOfMemory("building the expansion", 0, [&counts] { return expand(counts); });
  size_t written = std::min(static_cast<size_t>(std::max(m, 0)), items.size());
  for (size_t i = 0; i < written; ++i) std::cout << items[i] << ' ';
  std::cout << std::endl;
  return 0;
}
