// eqfix-b: search on short inputs, tables on long ones (p up to 1000; 500 with "*")
//
// Answers: T, then per test n k p t s, all read before any test is answered; prints per test an
//   equation or "Fail", lines not flushed one by one.
// Method: when the lengths of all digit strings add up to more than 10 (a signed 32-bit sum that
//   wraps), every test with n other than 4 goes to a table method: eqfix-e's (eqfix_e_method.h)
//   for t = 2, eqfix-g's (eqfix_g_method.h) for any other t, printing the equation of the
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

#include "common_value.h"
#include "eqfix_e_method.h"
#include "eqfix_g_method.h"
#include "memory_check.h"
#include "search.h"
#include "test_loop.h"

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

// The dispatch: an input whose lengths add up to at most kLongestSearchedTotal is searched as
// a whole; beyond it every test goes to a table method except one declaring n =
// kAlwaysSearchedLength. The search prints its first candidate (trying "*" before "+"), the
// tables the candidate of the smallest common value, so these numbers decide which line a test
// gets: they are part of the output, not a speed setting.
constexpr int32_t kLongestSearchedTotal = 10;
constexpr int32_t kAlwaysSearchedLength = 4;

bool goesToTables(int32_t total, const EqfixTest& test) {
  return total > kLongestSearchedTotal && test.n != kAlwaysSearchedLength;
}

// The sum of all n, wrapping around as signed 32-bit arithmetic does.
int32_t totalLength(const TestColumns& tests) {
  uint32_t total = 0;
  for (int32_t n : tests.n) total += static_cast<uint32_t>(n);
  return static_cast<int32_t>(total);
}

// Whether a table method gets the test at all: false ("Fail") for p below 1, which the tables
// would divide by, and for k outside 0 … n − 1, where no cut into k + 1 sides exists. Stops the
// program where the tables would read past the digits or past their bit sets (`capacity`
// residues), or would not fit in memory: counted as (n + 1)² cells of `bytesPerStretch` and one
// cut cell each (the cut tables have (n + 1) · (k + 2) <= (n + 1)² cells).
bool tablesCanAnswer(const EqfixTest& test, int32_t capacity, uint64_t bytesPerStretch) {
  if (test.p < 1) return false;
  requireModulusAtMost(test, capacity, ", the most residues this table method holds");
  if (lacksDigits(test))
    common::stop(testPrefix(test) + "n = " + std::to_string(test.n) + " but the digit string has only " +
         std::to_string(test.s.size()) + " characters");
  requireDigits(test);
  if (test.k < 0 || test.k >= test.n) return false;
  const uint64_t cells = (static_cast<uint64_t>(test.n) + 1) * (static_cast<uint64_t>(test.n) + 1);
  requireMemory(testPrefix(test) + "the tables for n = " + std::to_string(test.n), cells,
                bytesPerStretch + kCutCellBytes);
  return true;
}

std::string answerWithSums(const EqfixTest& test) {
  if (!tablesCanAnswer(test, kSumSetBits, kSumTableBytesPerStretch)) return "Fail";
  return eqfixGLine(test);
}

std::string answerWithProducts(const EqfixTest& test) {
  if (!tablesCanAnswer(test, kProductSetBits, productTableBytesPerStretch(test.p))) return "Fail";
  return eqfixELine(test);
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
    const EqfixTest test{static_cast<int32_t>(i + 1), tests.n[i], tests.k[i], tests.p[i],
                         tests.t[i], tests.s[i]};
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
