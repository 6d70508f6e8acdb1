// eqfix-b: search on short inputs, tables on long ones (p up to 1000; 500 with "*")
//
// Answers: T, then per test n k p t s, all read before any test is answered; prints per test an
//   equation or "Fail", lines not flushed one by one.
// Method: when the declared n of all tests add up to more than 10 (a signed 32-bit sum that
//   wraps; an n the input ends before counts 0, the digit strings as read do not count), every
//   test with n other than 4 goes to a table method: eqfix-e's (tables/eqfix_e_method.h) for
//   t = 2, eqfix-g's (tables/eqfix_g_method.h) for any other t, printing the equation of the
//   smallest common side value with operators preferred to joined digits. All other tests go to
//   the exhaustive search of eqfix-a (search.h) on s as read, trying "*" before "+" (t = 1:
//   "=+", t = 2: "=*+", any other t: the previous searched test's operators).
// Cost: the search 4^(n − 1) candidates of O(n); the tables as eqfix-e and eqfix-g: n³ · p / 6
//   products and shifts of 500-bit sets with "*", n³/6 shifts of 1000-bit sets without, then up
//   to p · n² · (k + 1) steps of the common-value search; memory for all tests' digit strings at
//   once.
// Right on: the table methods for p up to 1000 without "*" and up to 500 with it; the search as
//   eqfix-a.
// Wrong or stops on: the table methods print "Fail" for p below 1 and for k outside 0 … n − 1;
//   they stop on p above their capacity, on fewer than n characters in s, on a non-digit among
//   them and on tables that do not fit in memory. The search stops on p = 0 where a candidate
//   has k + 1 sides to value, else prints "Fail". Tests the input ends before or inside print
//   "Fail". Any failed allocation stops with "out of memory".
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "memory_check.h"
#include "search.h"
#include "tables/eqfix_e_method.h"
#include "tables/eqfix_g_method.h"
#include "tables/solver_test.h"
#include "tables/table_memory.h"

namespace {

using namespace eqfix;

// The input's tests column by column, as read before any is answered.
struct TestColumns {
  std::vector<int32_t> n, k, p, t;
  std::vector<std::string> s;
  size_t complete = 0;  // the tests read whole; the input ends before or inside the next one
};

// All tests, each missing one (the input ended) left with zero and empty entries.
TestColumns readTests() {
  int32_t count = 0;
  std::cin >> count;
  const uint64_t size = count > 0 ? static_cast<uint64_t>(count) : 0;
  requireMemory(std::to_string(size) + " tests", size, 4 * sizeof(int32_t) + sizeof(std::string));
  TestColumns tests{std::vector<int32_t>(size), std::vector<int32_t>(size),
                    std::vector<int32_t>(size), std::vector<int32_t>(size),
                    std::vector<std::string>(size)};
  for (size_t i = 0; i < size; ++i)
    if (std::cin >> tests.n[i] >> tests.k[i] >> tests.p[i] >> tests.t[i] >> tests.s[i])
      tests.complete = i + 1;
  return tests;
}

// The dispatch: an input whose declared lengths n add up to at most kLongestSearchedTotal is
// searched as a whole; beyond it every test goes to a table method except one declaring n =
// kAlwaysSearchedLength. The search prints its first candidate (trying "*" before "+"), the
// tables the candidate of the smallest common value, so these numbers decide which line a test
// gets: they are part of the output, not a speed setting.
constexpr int32_t kLongestSearchedTotal = 10;
constexpr int32_t kAlwaysSearchedLength = 4;

bool goesToTables(int32_t total, const SolverTest& test) {
  return total > kLongestSearchedTotal && test.n != kAlwaysSearchedLength;
}

// The sum of all n, wrapping around as signed 32-bit arithmetic does.
int32_t totalLength(const TestColumns& tests) {
  uint32_t total = 0;
  for (int32_t n : tests.n) total += static_cast<uint32_t>(n);
  return static_cast<int32_t>(total);
}

// A table method's line: "Fail" for p below 1, which the tables would divide by, and for k
// outside 0 … n − 1, where no cut into k + 1 sides exists; otherwise the checks of the other
// table programs in eqfix-b's words (`capacity`: the most residues the method's sets hold),
// then the method's line.
template <class MethodLine>
std::string answerWithTables(const SolverTest& test, int32_t capacity, uint64_t bytesPerStretch,
                             MethodLine methodLine) {
  if (test.p < 1) return "Fail";
  checkTest(test, capacity, CheckStyle::EqfixB);
  if (test.k < 0 || test.k >= test.n) return "Fail";
  requireStretchTables(test, bytesPerStretch, CheckStyle::EqfixB);
  return methodLine(test);
}

std::string answerWithSums(const SolverTest& test) {
  return answerWithTables(test, kEqfixGSetBits, kEqfixGTableBytesPerStretch, eqfixGLine);
}

std::string answerWithProducts(const SolverTest& test) {
  return answerWithTables(test, kEqfixESetBits, eqfixETableBytesPerStretch(test.p), eqfixELine);
}

std::string answerBruteForce(size_t test, int32_t k, int32_t p, int32_t t, const std::string& s,
                             std::string& operators) {
  chooseOperators(operators, t, "=*+");
  return restoreEquation(test, s, k, p, operators);
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  const TestColumns tests = common::stopIfOutOfMemory("reading the tests", 0, readTests);
  const int32_t total = totalLength(tests);
  std::string operators;
  for (size_t i = 0; i < tests.s.size(); ++i) {
    const SolverTest test{
        static_cast<int32_t>(i + 1), tests.n[i], tests.k[i], tests.p[i], tests.t[i], tests.s[i]};
    std::string line;
    if (i >= tests.complete)
      line = "Fail";
    else if (goesToTables(total, test))
      line = common::stopIfOutOfMemory("building the tables", test.number, [&test] {
        return test.t == 2 ? answerWithProducts(test) : answerWithSums(test);
      });
    else
      line = common::stopIfOutOfMemory("searching", test.number, [&] {
        return answerBruteForce(i + 1, test.k, test.p, test.t, test.s, operators);
      });
    std::cout << line << '\n';
  }
  return 0;
}
