// A test as the table programs read it (eqfix-d, eqfix-e, eqfix-f, eqfix-g, and eqfix-b, which
// hands its tests to eqfix-e's and eqfix-g's methods), and the input checks they make before any
// table: the faults no table can work through.
//
//   checkTest(test, pLimit, style)   stop on a modulus outside 1..pLimit, fewer than n characters
//                                    in s, or a non-digit among them; eqfix-b words two stops its
//                                    own way (CheckStyle)
//   testPrefix(test)                 "test N: ", the start of every stop that concerns one test
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fail.h"

namespace eqfix {

struct SolverTest {
  int32_t number;  // 1-based, for error messages
  int32_t n, k, p, t;
  std::string s;  // only its first n characters are used
};

// eqfix-b makes the checks of the other table programs, but its stops on a modulus above the
// limit and on too few digits say it in their own words, and its tables are counted another
// way (table_memory.h); the words are part of its output.
enum class CheckStyle { TableSolvers, EqfixB };

inline std::string testPrefix(const SolverTest& test) {
  return "test " + std::to_string(test.number) + ": ";
}

// Stops the run when the modulus is above `limit`, the most residues the tables hold.
inline void requireModulusAtMost(const SolverTest& test, int32_t limit, CheckStyle style) {
  if (test.p <= limit) return;
  const std::string reason =
      style == CheckStyle::EqfixB ? ", the most residues this table method holds" : "";
  common::stop(testPrefix(test) + "the modulus " + std::to_string(test.p) + " is above " +
               std::to_string(limit) + reason);
}

// Stops the run when s holds fewer than the n digits the tables read.
inline void requireDigitCount(const SolverTest& test, CheckStyle style) {
  if (test.n <= 0 || test.s.size() >= static_cast<size_t>(test.n)) return;
  const std::string n = std::to_string(test.n), size = std::to_string(test.s.size());
  common::stop(testPrefix(test) +
               (style == CheckStyle::EqfixB
                    ? "n = " + n + " but the digit string has only " + size + " characters"
                    : "the digit string has " + size + " characters, fewer than n = " + n));
}

// Stops the run when one of the first n characters of s is not a digit (s holds at least n).
inline void requireDigits(const SolverTest& test) {
  for (int32_t i = 0; i < test.n; ++i)
    if (test.s[i] < '0' || test.s[i] > '9')
      common::stop(testPrefix(test) + "character " + std::to_string(i + 1) +
                   " of the digit string, '" + test.s[i] + "', is not a digit");
}

// The input faults no table can work through, in this order: a modulus below 1 (eqfix-b prints
// "Fail" for it before checking), a modulus above pLimit, fewer than n characters in s, a
// non-digit among them.
inline void checkTest(const SolverTest& test, int32_t pLimit,
                      CheckStyle style = CheckStyle::TableSolvers) {
  if (test.p < 1)
    common::stop(testPrefix(test) + "the modulus " + std::to_string(test.p) + " is below 1");
  requireModulusAtMost(test, pLimit, style);
  requireDigitCount(test, style);
  requireDigits(test);
}

}  // namespace eqfix
