// The factor residues, the first stage of every table solver: the residue of each stretch
// s[i..j] of the digits read as one number.
#pragma once

#include <cstdint>
#include <vector>

#include "solver_test.h"

namespace eqfix {

// [i][j]: the residue of s[i..j] as one factor, for i <= j.
template <class Value>
using FactorResidues = std::vector<std::vector<Value>>;

// The residue of every s[i..j] as one factor, by Horner's rule along every stretch,
// reduced after each digit, in Value arithmetic (the caller picks a width in which
// 10 · (p − 1) + 9 fits). n² steps.
template <class Value>
FactorResidues<Value> factorValues(const SolverTest& test) {
  const size_t n = static_cast<size_t>(test.n);
  FactorResidues<Value> value(n, std::vector<Value>(n, 0));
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
