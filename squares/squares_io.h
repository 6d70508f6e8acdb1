// The main loop shared by the squares counters, and the 64-bit wrap-around arithmetic their
// formulas are defined in.
#pragma once

#include <cstdint>
#include <iostream>

// Two's-complement wrap-around, done in unsigned arithmetic so that overflow is defined.
inline int64_t wrapAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t wrapSub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
inline int64_t wrapMul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

enum class LineEnd { NewlineOnly, NewlineAndFlush };

// Reads T, then answers each pair n m with count(n, m). A pair missing at the end of the input
// keeps the previous pair's values, so the previous line is written again.
template <class Count>
int answerAllTests(Count count, LineEnd lineEnd) {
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
