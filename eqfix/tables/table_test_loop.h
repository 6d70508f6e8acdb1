// The test loop of eqfix-d, eqfix-e, eqfix-f and eqfix-g: read each test, make the input checks
// of solver_test.h, and write the line the program's method gives for it.
//
//   answerEachTest(pLimit, answerTest)   answerTest(const SolverTest&) gives the line without
//                                   "\n" and is called only for 0 <= k < n, 1 <= p <= pLimit
//                                   and n digits at the start of s
#pragma once

#include <cstdint>
#include <iostream>

#include "fail.h"
#include "solver_test.h"

namespace eqfix {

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
    SolverTest test{number, 0, 0, 0, 0, ""};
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
      std::cout << common::stopIfOutOfMemory("building the tables", number, [&] {
        return answerTest(test);
      }) << '\n';
  }
  return 0;
}

}  // namespace eqfix
