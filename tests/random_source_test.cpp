// The generator's random source on its own: the seeds and first states known from testlib runs,
// each draw rebuilt from single steps of a copy of the state (so the number of steps a draw
// spends is checked too, rejected attempts included), the shuffle, and the failure reports.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "rings/random_source.h"

namespace {

using namespace rings;

// registerGen as a generator run with these arguments (after a program name) would call it.
void registerWith(std::vector<std::string> args, int version = 1) {
  args.insert(args.begin(), "rings-testmaker");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  registerGen(static_cast<int>(args.size()), argv.data(), version);
}

// Seeds for a spread of states in the seeded draw checks below.
void registerSeed(int32_t seed) { registerWith({"seed", std::to_string(seed)}); }

TEST(RandomSource, SeedsFromTheArgumentsMatchTestlib) {
  struct Case {
    std::vector<std::string> args;
    uint64_t state;
  };
  const std::vector<Case> cases = {
      {{}, 165151356488275ULL},
      {{""}, 165153648752267ULL},
      {{"1", "4", "1"}, 65525818106210ULL},
      {{"\xC3\xA9"}, 202695601792173ULL},  // bytes above 0x7F count as negative chars
  };
  for (const Case& c : cases) {
    registerWith(c.args);
    EXPECT_EQ(rnd.state, c.state) << c.args.size() << " arguments";
  }
}

TEST(RandomSource, SeedDependsOnEveryArgumentBoundaryButNotOnNameOrVersion) {
  auto seedOf = [](const std::vector<std::string>& args, int version = 1) {
    registerWith(args, version);
    return rnd.state;
  };
  EXPECT_NE(seedOf({"1", "2"}), seedOf({"12"}));
  EXPECT_NE(seedOf({"01"}), seedOf({"1"}));
  EXPECT_NE(seedOf({"1", ""}), seedOf({"1"}));
  EXPECT_EQ(seedOf({"1", "4", "1"}, 0), seedOf({"1", "4", "1"}, 1));

  std::string name = "another-name", arg = "1";
  char* argv[] = {name.data(), arg.data(), nullptr};
  registerGen(2, argv, 1);
  EXPECT_EQ(rnd.state, seedOf({"1"}));
}

TEST(RandomSource, StepsAndFirstDrawsAfterSeeding141) {
  registerWith({"1", "4", "1"});
  EXPECT_EQ(rnd.nextBits(48), 10321184342725ULL);
  EXPECT_EQ(rnd.nextBits(48), 127994554870764ULL);

  // A 63-bit draw in full: the modulus LLONG_MAX leaves it unchanged.
  registerWith({"1", "4", "1"});
  EXPECT_EQ(rnd.next(static_cast<long long>(LLONG_MAX)), 338204568861609465LL);
  // Version 0 takes only 31 bits for the low part.
  registerWith({"1", "4", "1"}, 0);
  EXPECT_EQ(rnd.next(static_cast<long long>(LLONG_MAX)),
            static_cast<int64_t>(((10321184342725ULL >> 17) << 32) | (127994554870764ULL >> 17)));

  // The two-bound draw and the one-argument int draw differ from the same state.
  registerWith({"1", "4", "1"});
  EXPECT_EQ(rnd.next(0, 3), 1);
  registerWith({"1", "4", "1"});
  EXPECT_EQ(rnd.next(4), 0);
}

// The 63-bit value a version-1 draw builds from the next two steps of `source`.
uint64_t next63FromSteps(random_t& source) {
  uint64_t high = source.nextBits(31) << 32;
  return high | source.nextBits(32);
}

// Moduli chosen so that some have no rejection at all and some reject almost half the values.
TEST(RandomSource, LongDrawRejectsTheTopPartialBlockAndSpendsTwoStepsPerAttempt) {
  const std::vector<long long> moduli = {1, 2, 3, 1000000, (1LL << 62) + 1, LLONG_MAX / 3 * 2};
  int32_t rejections = 0;
  for (long long n : moduli) {
    for (int32_t seed = 0; seed < 200; ++seed) {
      registerSeed(seed);
      random_t copy = rnd;
      const uint64_t limit = static_cast<uint64_t>(LLONG_MAX / n * n);
      uint64_t value = next63FromSteps(copy);
      for (; value >= limit; value = next63FromSteps(copy)) ++rejections;
      EXPECT_EQ(rnd.next(n), static_cast<int64_t>(value % static_cast<uint64_t>(n)))
          << "n = " << n << ", seed " << seed;
      EXPECT_EQ(rnd.state, copy.state) << "steps spent, n = " << n << ", seed " << seed;
    }
  }
  EXPECT_GT(rejections, 0) << "no draw exercised the rejection";
}

TEST(RandomSource, TwoBoundDrawIsTheLongDrawOverTheRangeSizeShiftedByFrom) {
  struct Range {
    int from, to;
  };
  const std::vector<Range> ranges = {
      {0, 3}, {0, 1}, {1, 1}, {-5, 5}, {1, 1000000000}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}};
  for (const Range& range : ranges) {
    for (int32_t seed = 0; seed < 50; ++seed) {
      registerSeed(seed);
      random_t copy = rnd;
      const int64_t expected =
          range.from + copy.next(static_cast<long long>(range.to) - range.from + 1);
      EXPECT_EQ(rnd.next(range.from, range.to), expected) << range.from << " … " << range.to;
      EXPECT_EQ(rnd.state, copy.state);
    }
  }
}

// Powers of two take the top bits of one 31-bit draw; other n reject the top partial block.
TEST(RandomSource, IntDrawUsesTopBitsForPowersOfTwoAndRejectionOtherwise) {
  const std::vector<int> moduli = {1, 2, 3, 4, 5, 7, 8, 1 << 30, (1 << 30) + 1, INT_MAX};
  int32_t rejections = 0;
  for (int n : moduli) {
    for (int32_t seed = 0; seed < 200; ++seed) {
      registerSeed(seed);
      random_t copy = rnd;
      int64_t expected;
      if ((n & (n - 1)) == 0) {
        expected = static_cast<int64_t>((static_cast<uint64_t>(n) * copy.nextBits(31)) >> 31);
      } else {
        const uint64_t limit = static_cast<uint64_t>(INT_MAX / n * n);
        uint64_t value = copy.nextBits(31);
        for (; value >= limit; value = copy.nextBits(31)) ++rejections;
        expected = static_cast<int64_t>(value % static_cast<uint64_t>(n));
      }
      EXPECT_EQ(rnd.next(n), expected) << "n = " << n << ", seed " << seed;
      EXPECT_EQ(rnd.state, copy.state) << "steps spent, n = " << n << ", seed " << seed;
    }
  }
  EXPECT_GT(rejections, 0) << "no draw exercised the rejection";
}

TEST(RandomSource, ShuffleSwapsEachPositionWithAnIntDrawBelowIt) {
  for (int32_t length : {0, 1, 2, 3, 10, 100}) {
    registerSeed(length);
    random_t copy = rnd;
    std::vector<int32_t> expected(static_cast<size_t>(length));
    std::iota(expected.begin(), expected.end(), 0);
    std::vector<int32_t> shuffled = expected;
    for (int32_t i = 1; i < length; ++i) std::swap(expected[i], expected[copy.next(i + 1)]);

    shuffle(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, expected) << "length " << length;
    EXPECT_EQ(rnd.state, copy.state) << "length " << length;
  }
}

TEST(RandomSource, ShortShufflesSpendNoDrawOrExactlyOneStep) {
  registerSeed(7);
  const uint64_t seeded = rnd.state;
  std::vector<int32_t> values;
  shuffle(values.begin(), values.end());
  values = {42};
  shuffle(values.begin(), values.end());
  EXPECT_EQ(rnd.state, seeded);

  values = {1, 2};
  random_t copy = rnd;
  copy.nextBits(31);
  shuffle(values.begin(), values.end());
  EXPECT_EQ(rnd.state, copy.state);
}

// The failure report is testlib's: "FAIL message", one newline, status 3.
TEST(RandomSourceDeathTest, EmptyRangesAndBadVersionsFailWithTestlibReport) {
  registerSeed(1);
  EXPECT_EXIT(rnd.next(0LL), ::testing::ExitedWithCode(3),
              "^FAIL random_t::next\\(long long n\\): n must be positive\n$");
  EXPECT_EXIT(rnd.next(static_cast<long>(-1)), ::testing::ExitedWithCode(3),
              "^FAIL random_t::next\\(long long n\\): n must be positive\n$");
  EXPECT_EXIT(rnd.next(5, 4), ::testing::ExitedWithCode(3),
              "^FAIL random_t::next\\(long long n\\): n must be positive\n$");
  EXPECT_EXIT(rnd.next(0), ::testing::ExitedWithCode(3),
              "^FAIL random_t::next\\(int n\\): n must be positive\n$");
  EXPECT_EXIT(registerWith({"1"}, 2), ::testing::ExitedWithCode(3),
              "^FAIL Random generator version is expected to be 0 or 1.\n$");
}

}  // namespace
