// The test loop of the residue-table solvers (eqfix-d, eqfix-e, eqfix-f, eqfix-g) and the input
// checks it makes, which eqfix-b's table methods make too: a test as the solvers read it, the
// checks no solver can work through, and the loop that answers each test in turn.
//
//   answerEachTest(pLimit, answerTest)   main loop; answerTest(const EqfixTest&) gives the line
//                                   without "\n" and is called only for 0 <= k < n,
//                                   1 <= p <= pLimit and n digits at the start of s
//   testPrefix, requireModulusAtMost, lacksDigits, requireDigits   the checks behind it
#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "fail.h"

namespace eqfix {

struct EqfixTest {
  int32_t number;  // 1-based, for error messages
  int32_t n, k, p, t;
  std::string s;  // only its first n characters are used
};

// "test N: ", the start of every stop that concerns one test.
inline std::string testPrefix(const EqfixTest& test) {
  return "test " + std::to_string(test.number) + ": ";
}

// Stops the run when the modulus is above `limit`, the most residues the tables hold; `reason`
// follows the number in the message.
inline void requireModulusAtMost(const EqfixTest& test, int32_t limit, const std::string& reason) {
  if (test.p > limit)
    common::stop(testPrefix(test) + "the modulus " + std::to_string(test.p) + " is above " +
         std::to_string(limit) + reason);
}

// Whether s holds fewer than the n digits the tables read.
inline bool lacksDigits(const EqfixTest& test) {
  return test.n > 0 && test.s.size() < static_cast<size_t>(test.n);
}

// Stops the run when one of the first n characters of s is not a digit (s holds at least n).
inline void requireDigits(const EqfixTest& test) {
  for (int32_t i = 0; i < test.n; ++i)
    if (test.s[i] < '0' || test.s[i] > '9')
      common::stop(testPrefix(test) + "character " + std::to_string(i + 1) + " of the digit string, '" +
           test.s[i] + "', is not a digit");
}

// The input faults no solver can work through: a modulus outside 1..pLimit, or fewer than n
// digits at the start of s.
inline void checkTest(const EqfixTest& test, int32_t pLimit) {
  if (test.p < 1)
    common::stop(testPrefix(test) + "the modulus " + std::to_string(test.p) + " is below 1");
  requireModulusAtMost(test, pLimit, "");
  if (lacksDigits(test))
    common::stop(testPrefix(test) + "the digit string has " + std::to_string(test.s.size()) +
         " characters, fewer than n = " + std::to_string(test.n));
  requireDigits(test);
}

// Reads T and answers the tests one at a time, each line written (unflushed) before the next
// test is read. Every test is read afresh: one the input ends before or inside prints "Fail"
// and keeps nothing of an earlier test, and its values read so far are not checked. With k < 0
// or k >= n no cut into k + 1 non-empty sides exists, so the line is "Fail" without any table.
template <class AnswerTest>
int answerEachTest(int32_t pLimit, AnswerTest answerTest) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int32_t tests = 0;
  std::cin >> tests;
  for (int32_t number = 1; number <= tests; ++number) {
    EqfixTest test{number, 0, 0, 0, 0, ""};
    const bool complete = common::stopIfOutOfMemory("reading the digit string", number, [&test] {
      return static_cast<bool>(std::cin >> test.n >> test.k >> test.p >> test.t >> test.s);
    });
    if (!complete) {
      std::cout << "Fail\n";
      continue;
    }
    checkTest(test, pLimit);
    if (test.k < 0 || test.k >= test.n)
      std::cout << "Fail\n";
    else
      std::cout << common::stopIfOutOfMemory("building the tables", number,
                                     [&] { return answerTest(test); })
                << '\n';
  }
  return 0;
}

}  // namespace eqfix
