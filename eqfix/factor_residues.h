// The factor residues, the first stage of every table solver: the residue of each stretch
// s[i..j] of the digits read as one number.
#pragma once

#include <cstdint>
#include <vector>

#include "test_loop.h"

namespace eqfix {

// [i][j] = residue of s[i..j] as one factor (i <= j), by Horner's rule along every stretch,
// reduced after each digit, in Value arithmetic (the caller picks a width in which
// 10 · (p − 1) + 9 fits). n² steps.
template <class Value>
std::vector<std::vector<Value>> factorValues(const EqfixTest& test) {
  const size_t n = static_cast<size_t>(test.n);
  std::vector<std::vector<Value>> value(n, std::vector<Value>(n, 0));
  for (size_t i = 0; i < n; ++i) {
    Value running = 0;
    for (size_t j = i; j < n; ++j) {
      running = static_cast<Value>((Value(10) * running + Value(test.s[j] - '0')) % Value(test.p));
      value[i][j] = running;
    }
  }
  return value;
}

}  // namespace eqfix
