// The test loop shared by the squares counters: read each grid and write its count.
#pragma once

#include <cstdint>
#include <iostream>

namespace squares {

enum class LineEnd { NewlineOnly, NewlineAndFlush };

// Reads T, then answers each pair n m with count(n, m). A pair missing at the end of the input
// keeps the previous pair's values, so the previous line is written again.
template <class Count>
int answerEachTest(Count count, LineEnd lineEnd) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int32_t tests = 0;
  std::cin >> tests;
  int64_t n = 0, m = 0;
  for (int32_t test = 0; test < tests; ++test) {
    std::cin >> n >> m;
    std::cout << count(n, m);
    if (lineEnd == LineEnd::NewlineAndFlush)
      std::cout << std::endl;
    else
      std::cout << '\n';
  }
  return 0;
}

}  // namespace squares
