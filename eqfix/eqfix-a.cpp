// eqfix-a: restores each equation by the exhaustive search, printing the first valid candidate in
// the order nothing, "=", "+", "*" per gap, or "Fail"; each line is flushed as it is written.
// Cost: 3^(n − 1) candidates for t = 1, 4^(n − 1) for t = 2, each judged in O(n): quick only for
// short digit strings. Exact while (p − 1)² fits in signed 64 bits; beyond it the wrapped
// residues decide. p is read as signed 64-bit, the others as signed 32-bit; n is ignored and s is
// searched as read. A t other than 1 or 2 searches with the previous test's operators (none
// before any). A test the input ended before keeps k, p and t, has an empty s and prints "Fail".
// Stops with an error on p = 0 where a candidate has k + 1 sides to value; else p = 0 is "Fail".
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
    stopIfOutOfMemory("reading the digit string", test + 1,
                      [&] { std::cin >> n >> k >> p >> t >> s; });
    chooseOperators(operators, t, "=+*");
    std::cout << stopIfOutOfMemory("searching", test + 1,
                                   [&] { return restoreEquation(test + 1, s, k, p, operators); })
              << std::endl;
  }
  return 0;
}
