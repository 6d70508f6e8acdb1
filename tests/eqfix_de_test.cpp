// The residue-table solvers with products, eqfix-d and eqfix-e: the worked cases as a table, the
// refusals of input they cannot handle, and seeded cross-checks: eqfix-e prints eqfix-d's line,
// eqfix-d prints eqfix-f's line whenever "*" is not allowed, every line is a valid equation, and
// on short strings each line is the one the choice rules pick among all candidates ("Fail"
// exactly when there is none).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/eqfix_search.h"
#include "support/eqfix_tests.h"
#include "support/run_program.h"

namespace {

const std::vector<std::string> kPrograms = {"eqfix-d", "eqfix-e"};

struct Case {
  EqfixRecord test;
  std::string expected;  // the line both programs print
};

const std::vector<Case> kCases = {
    // Products: a side that no "+" split gives the value becomes one term split by "*".
    {{4, 1, 10, 2, "2612"}, "2*6*1=2"},
    {{5, 1, 10, 2, "11111"}, "1*1*1*1=1"},
    // "*" binds before "+".
    {{5, 1, 100, 2, "23414"}, "2+3*4=14"},
    {{4, 1, 100, 2, "1224"}, "1*2+2=4"},
    {{6, 1, 10, 2, "300004"}, "3*0+0+0=0*4"},
    // p = 1: "+" splits always exist, so no "*" is placed.
    {{4, 1, 1, 2, "1234"}, "1+2+3=4"},
    // Any t other than 2 inserts only "=" and "+", as eqfix-f does.
    {{5, 1, 100, 3, "23414"}, "Fail"},
    {{5, 1, 100, 1, "23414"}, "Fail"},
    {{4, 1, 10, 1, "2612"}, "2=612"},
    {{4, 1, 10, 0, "2612"}, "2=612"},
    {{4, 1, 10, -2, "2612"}, "2=612"},
    {{5, 0, 1, 1, "12345"}, "1+2+3+4+5"},
    {{5, 2, 1, 1, "12345"}, "1+2+3=4=5"},
    {{4, 1, 5, 1, "1234"}, "1=2+34"},
    {{3, 1, 10, 1, "055"}, "0=5+5"},
    {{4, 2, 10, 1, "1111"}, "11=1=1"},
    // k = 0: one side, its smallest value.
    {{1, 0, 7, 2, "5"}, "5"},
    {{3, 0, 400, 2, "987"}, "9+8+7"},
    // Sides of one digit: no "+" to look for; the side is one term.
    {{3, 2, 500, 2, "000"}, "0=0=0"},
    {{2, 1, 3, 2, "00"}, "0=0"},
    // p = 500, the largest modulus of eqfix-e: for value 0 the downward shift drops everything.
    {{4, 1, 500, 1, "5005"}, "5+0+0=5"},
    {{4, 1, 500, 2, "5005"}, "5*0=0*5"},
    {{6, 1, 500, 2, "999999"}, "9+9+9=9+9+9"},
    {{7, 2, 500, 2, "1234567"}, "Fail"},
    // No cut into k + 1 sides: "Fail", at once and without tables, even for a huge string.
    {{4, 4, 10, 2, "1234"}, "Fail"},
    {{4, 9, 10, 2, "1234"}, "Fail"},
    {{1, 1, 3, 2, "7"}, "Fail"},
    {{4, -1, 10, 2, "1234"}, "Fail"},
    {{0, 0, 10, 2, "1"}, "Fail"},
    {{-3, 0, 10, 2, "1"}, "Fail"},
    {{100000, 100000, 500, 2, std::string(100000, '7')}, "Fail"},
    {{100000, -1, 500, 2, std::string(100000, '7')}, "Fail"},
    // Only the first n digits are used and printed.
    {{4, 1, 1, 2, "1234999"}, "1+2+3=4"},
    {{2, 1, 10, 2, "77x"}, "7=7"},
};

// All cases in one input, so that each line must also come in the order of its test.
TEST(EqfixDE, WorkedCases) {
  std::vector<EqfixRecord> tests;
  for (const Case& c : kCases) tests.push_back(c.test);
  for (const std::string& program : kPrograms) {
    std::vector<std::string> lines = answers(program, tests);
    for (size_t i = 0; i < kCases.size(); ++i)
      EXPECT_EQ(lines[i], kCases[i].expected) << program << " on\n"
                                              << singleInput(tests[i]).substr(0, 200);
  }
}

struct Refusal {
  std::string program, input, out, err;  // err: the message after "program: "
};

const std::string kTwoThousandDigits(2000, '3');

const std::vector<Refusal> kRefusals = {
    {"eqfix-d", "2\n4 1 10 2 2612\n4 1 1073741825 2 2612\n", "2*6*1=2\n",
     "test 2: the modulus 1073741825 is above 1073741824"},
    {"eqfix-e", "2\n4 1 10 2 2612\n4 1 501 2 2612\n", "2*6*1=2\n",
     "test 2: the modulus 501 is above 500"},
    {"eqfix-d", "1\n4 1 0 2 2612\n", "", "test 1: the modulus 0 is below 1"},
    {"eqfix-e", "1\n4 1 -7 1 2612\n", "", "test 1: the modulus -7 is below 1"},
    // The input checks come before the "Fail" of a k with no cut.
    {"eqfix-d", "1\n3 5 0 2 123\n", "", "test 1: the modulus 0 is below 1"},
    {"eqfix-e", "2\n1 0 2 2 5\n5 1 10 2 123\n", "5\n",
     "test 2: the digit string has 3 characters, fewer than n = 5"},
    {"eqfix-d", "1\n4 1 10 2 12a4\n", "",
     "test 1: character 3 of the digit string, 'a', is not a digit"},
    {"eqfix-e", "1\n4 1 10 2 -123\n", "",
     "test 1: character 1 of the digit string, '-', is not a digit"},
    // Tables beyond any machine's memory are refused before anything is allocated (2^30 itself
    // is a modulus eqfix-d accepts).
    {"eqfix-d", "1\n2000 1 1073741824 2 " + kTwoThousandDigits + "\n", "",
     "test 1: the tables need 65000000.1 GiB, more than the memory available"},
    {"eqfix-e", "1\n100000 1 500 2 " + std::string(100000, '1') + "\n", "",
     "test 1: the tables need 38705.8 GiB, more than the memory available"},
};

TEST(EqfixDE, InputBeyondTheLimitsIsRefusedAfterTheEarlierLines) {
  for (const Refusal& refusal : kRefusals) {
    RunResult run = runProgram(refusal.program, refusal.input);
    std::string where = shellLine(refusal.program, refusal.input).substr(0, 300);
    EXPECT_EQ(run.out, refusal.out) << where;
    EXPECT_EQ(run.err, refusal.program + ": " + refusal.err + "\n") << where;
    EXPECT_EQ(run.status, 1) << where;
  }
}

using Digits = std::pair<size_t, size_t>;    // first and last digit index
using TermRanges = std::vector<Digits>;      // a term's factors
using SideRanges = std::vector<TermRanges>;  // a side's terms

// The residue of the product of the first `count` factors of a term.
int64_t productOf(const std::string& s, const TermRanges& term, size_t count, int64_t p) {
  int64_t product = 1 % p;
  for (size_t f = 0; f < count; ++f) {
    int64_t factor = 0;
    for (size_t i = term[f].first; i <= term[f].second; ++i)
      factor = (factor * 10 + (s[i] - '0')) % p;
    product = product * factor % p;
  }
  return product;
}

// The residue of the sum of the first `count` terms of a side.
int64_t sumOf(const std::string& s, const SideRanges& side, size_t count, int64_t p) {
  int64_t sum = 0;
  for (size_t t = 0; t < count; ++t) sum = (sum + productOf(s, side[t], side[t].size(), p)) % p;
  return sum;
}

// The sides, terms and factors of s with `gaps[i]` (' ' for none) after digit i.
std::vector<SideRanges> structureOf(const std::string& s, const std::string& gaps) {
  std::vector<SideRanges> sides(1, {{{0, 0}}});
  for (size_t i = 0; i < s.size(); ++i) {
    sides.back().back().back().second = i;
    if (i == gaps.size()) break;
    if (gaps[i] == '=') sides.push_back({{{i + 1, i + 1}}});
    if (gaps[i] == '+') sides.back().push_back({{i + 1, i + 1}});
    if (gaps[i] == '*') sides.back().back().push_back({i + 1, i + 1});
  }
  return sides;
}

// The choice rules as a key, larger for the valid candidate the rules prefer: the smallest
// common value; then the starts of the sides, from the last side back, as far right as
// possible; then in each side its "+" signs from the right, each as far right as possible with
// the part left of it taking the largest value; then the same for the "*" signs of each term.
std::vector<int64_t> choiceKey(const std::string& s, const std::vector<SideRanges>& sides,
                               int64_t p) {
  std::vector<int64_t> key{-sumOf(s, sides[0], sides[0].size(), p)};
  for (size_t j = sides.size(); j-- > 1;) key.push_back(int64_t(sides[j][0][0].first));
  for (const SideRanges& side : sides) {
    for (size_t t = side.size() - 1; t >= 1; --t) {
      key.push_back(int64_t(side[t - 1].back().second));
      key.push_back(sumOf(s, side, t, p));
    }
    key.push_back(-1);
  }
  for (const SideRanges& side : sides) {
    for (const TermRanges& term : side) {
      for (size_t f = term.size() - 1; f >= 1; --f) {
        key.push_back(int64_t(term[f - 1].second));
        key.push_back(productOf(s, term, f, p));
      }
      key.push_back(-1);
    }
  }
  return key;
}

// The gap string of a candidate: after each digit but the last, its operator or ' '.
std::string gapsOf(const std::string& line) {
  std::string gaps;
  for (size_t i = 1; i < line.size(); ++i)
    if (!eqfix_judge::isOperator(line[i]))
      gaps += eqfix_judge::isOperator(line[i - 1]) ? line[i - 1] : ' ';
  return gaps;
}

// The line the choice rules pick among all valid candidates of the operator set, or nothing
// when none is valid; tries every filling of the gaps, so only for short strings.
std::optional<std::string> chosenLine(const std::string& s, int64_t k, int64_t p,
                                      const std::string& operators) {
  std::optional<std::string> best;
  std::vector<int64_t> bestKey;
  eqfix_judge::forEachCandidate(s, operators, [&](const std::string& line) {
    if (!eqfix_judge::judgeEquation(s, k, p, operators, line).empty()) return true;
    std::vector<int64_t> key = choiceKey(s, structureOf(s, gapsOf(line)), p);
    if (!best || key > bestKey) {
      best = line;
      bestKey = key;
    }
    return true;
  });
  return best;
}

// Digits from a few alphabets (repeated digits make sides agree), a k that mostly allows a cut
// but is sometimes n or -1, small moduli a third of the time, and t = 3 now and then.
EqfixRecord randomTest(generators::Random& random, int64_t nFrom, int64_t nTo, int64_t pTo) {
  static const std::vector<std::string> kAlphabets = {"0123456789", "0123456789", "019",
                                                      "12",         "0",          "5"};
  static const std::vector<int64_t> kTs = {2, 2, 1, 3};
  eqfix_gen::Shape shape;
  shape.n = {nFrom, nTo};
  shape.p = {1, generators::chance(random, 33) ? std::min<int64_t>(pTo, 12) : pTo};
  shape.alphabet = generators::pickFrom(random, kAlphabets);
  EqfixRecord test = eqfix_gen::randomRecord(random, shape);
  test.t = generators::pickFrom(random, kTs);
  const int64_t oddK = generators::between(random, 0, 9);
  if (oddK < 2) test.k = oddK == 0 ? test.n : -1;
  return test;
}

void expectValid(const std::string& program, const EqfixRecord& test, const std::string& line) {
  if (line == "Fail") return;
  const std::string operators = operatorsOf(test.t, OtherT::Sums);
  EXPECT_EQ(eqfix_judge::judgeEquation(test.s, test.k, test.p, operators, line), "")
      << program << " printed " << line << " for\n"
      << singleInput(test);
}

// Short strings: each line is the chosen candidate (or "Fail" exactly when none exists), the
// same from both programs and, when "*" is not allowed, from eqfix-f.
TEST(EqfixDE, SeededShortStringsGiveTheChosenCandidate) {
  generators::Random random(3505);
  std::vector<EqfixRecord> tests;
  for (int i = 0; i < 500; ++i) tests.push_back(randomTest(random, 1, 7, i % 25 == 0 ? 500 : 60));
  std::vector<std::string> d = answers("eqfix-d", tests), e = answers("eqfix-e", tests),
                           f = answers("eqfix-f", tests);
  for (size_t i = 0; i < tests.size(); ++i) {
    const EqfixRecord& test = tests[i];
    const std::string operators = operatorsOf(test.t, OtherT::Sums);
    std::optional<std::string> chosen = chosenLine(test.s, test.k, test.p, operators);
    EXPECT_EQ(d[i], chosen.value_or("Fail")) << singleInput(test);
    EXPECT_EQ(d[i] == "Fail", !eqfix_judge::candidateExists(test.s, test.k, test.p, operators))
        << singleInput(test);
    EXPECT_EQ(e[i], d[i]) << singleInput(test);
    if (test.t != 2) {
      EXPECT_EQ(f[i], d[i]) << singleInput(test);
    }
  }
}

// Longer strings: every line valid, eqfix-e printing eqfix-d's line, and eqfix-d eqfix-f's line
// when "*" is not allowed.
TEST(EqfixDE, SeededLongerStringsAgreeAcrossPrograms) {
  generators::Random random(3506);
  std::vector<EqfixRecord> tests;
  for (int i = 0; i < 120; ++i)
    tests.push_back(i % 20 == 0 ? randomTest(random, 8, 10, 500) : randomTest(random, 8, 16, 40));
  std::vector<std::string> d = answers("eqfix-d", tests), e = answers("eqfix-e", tests),
                           f = answers("eqfix-f", tests);
  for (size_t i = 0; i < tests.size(); ++i) {
    expectValid("eqfix-d", tests[i], d[i]);
    EXPECT_EQ(e[i], d[i]) << singleInput(tests[i]);
    if (tests[i].t != 2) {
      EXPECT_EQ(f[i], d[i]) << singleInput(tests[i]);
    }
  }
}

// Moduli beyond eqfix-e's sets: eqfix-d still prints eqfix-f's line without "*", and valid
// lines with it.
TEST(EqfixDE, SeededLargeModuliAgreeWithTheSumSolver) {
  generators::Random random(3507);
  std::vector<EqfixRecord> tests;
  for (int i = 0; i < 40; ++i) {
    EqfixRecord test = randomTest(random, 1, 3, 1000);
    test.p += 500;
    tests.push_back(test);
  }
  std::vector<std::string> d = answers("eqfix-d", tests), f = answers("eqfix-f", tests);
  for (size_t i = 0; i < tests.size(); ++i) {
    expectValid("eqfix-d", tests[i], d[i]);
    if (tests[i].t != 2) {
      EXPECT_EQ(f[i], d[i]) << singleInput(tests[i]);
    }
  }
}

}  // namespace
