// eqfix-a: exhaustive search: right everywhere, slow on long strings
//
// Answers: T, then per test n k p t s; prints per test the first valid candidate in the order
//   nothing, "=", "+", "*" per gap (the first gap the slowest to change), or "Fail", each line
//   flushed as it is written. t = 1 allows "=+", t = 2 "=+*"; any other t keeps the previous
//   test's operators (none before any). n is ignored: s is searched as read.
// Method: every placement of operators visited in that order, each candidate judged from scratch
//   (search.h); no tables, no pruning.
// Cost: 3^(n − 1) candidates for t = 1, 4^(n − 1) for t = 2, each judged in O(n) time; O(n)
//   memory.
// Right on: every test while (p − 1)² fits in signed 64 bits (p is read as signed 64-bit, the
//   other numbers as signed 32-bit).
// Wrong or stops on: larger or negative p, where the wrapped residues decide. A test the input
//   ends before keeps k, p and t, has an empty s and prints "Fail". Stops with "test N: the
//   modulus must be at least 1" on p = 0 where a candidate has k + 1 sides to value (else
//   "Fail"), and with "out of memory" where an allocation fails.
#include <cstdint>
#include <iostream>
#include <string>

#include "fail.h"
#include "search.h"

using namespace eqfix;

int main() {
  int32_t tests = 0;
  std::cin >> tests;
  std::string operators;
  int32_t n = 0, k = 0, t = 0;
  int64_t p = 0;
  for (int32_t test = 0; test < tests; ++test) {
    std::string s;
    common::stopIfOutOfMemory("reading the digit string", test + 1,
                              [&] { std::cin >> n >> k >> p >> t >> s; });
    chooseOperators(operators, t, "=+*");
    std::cout << common::stopIfOutOfMemory("searching", test + 1, [&] {
      return restoreEquation(test + 1, s, k, p, operators);
    }) << std::endl;
  }
  return 0;
}
