// The generators' command lines (build/tools/<problem>-gen), which tools/verify and the benchmarks
// run: each writes exactly what its header draws for the same seed and shape, what it writes
// passes the problem's validator within the ranges asked for, a few seeds give recorded bytes
// (draws that differ between standard libraries would change them), and a bad command line is
// refused with status 2, one line and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "eqfix/eqfix_gen.h"
#include "rings/rings_gen.h"
#include "squares/squares_gen.h"
#include "support/run_program.h"
#include "tally/tally_gen.h"

namespace {

// Runs a generator by its path under PROGRAM_DIR with empty standard input, so its output can
// depend only on its arguments. Most tests below go through here; the validators are started by
// name with runProgram instead.
RunResult generate(const std::string& tool, const std::vector<std::string>& args) {
  return runPath(std::string(PROGRAM_DIR) + "/" + tool, "", args);
}

// A command line, what it must write, and the validator's ranges that its output must meet.
struct Case {
  // The generator's name, such as "eqfix-gen". The part before the '-' also selects the validator.
  std::string tool;
  std::vector<std::string> args;
  // The whole standard output, compared byte for byte, final newline included.
  std::string expected;
  // Passed unchanged as the validator's arguments. Left empty in the recorded cases, which run no
  // validator.
  std::vector<std::string> ranges;
};

// Makes two separate checks. Comparing with text drawn in this process shows that the tool turned
// its options into the same shape and drew in the same order. The validator then judges the text
// itself, which the comparison cannot do because both sides come from the same header.
void expectWritesValid(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const RunResult run = generate(c.tool, c.args);
    const std::string shown = shellLine(std::string(PROGRAM_DIR) + "/" + c.tool, "", c.args);
    EXPECT_EQ(run.status, 0) << shown << "\n" << run.err;
    EXPECT_EQ(run.out, c.expected) << shown;
    // Everything before the first '-': "eqfix-gen" gives "eqfix", so the next line runs
    // "eqfix-validate".
    const std::string problem = c.tool.substr(0, c.tool.find('-'));
    // Reads what the tool really wrote, not c.expected, so a mismatch above still gets its own
    // verdict here.
    const RunResult valid = runProgram(problem + "-validate", run.out, c.ranges);
    EXPECT_EQ(valid.status, 0) << shown << "\n" << valid.err;
  }
}

// An empty shape leaves every field at the header's default, which must equal what the tool
// assumes when an option is absent.
std::string ringsText(uint64_t seed, const rings_gen::TestShape& shape) {
  return rings_gen::randomTest(seed, shape).text;
}

TEST(Generators, RingsGenWritesRandomTestsTextWhichIsValid) {
  using rings_gen::Layout;
  // The shapes are positional: upper C, upper n, whole lengths, lower C, lower n, layout, ladder
  // step, band from, band to. So "--C=2..12 --n=5..40" becomes {12, 40, false, 2, 5}. Some layouts
  // override the spans: with n = 40 the validator expects C = 41 for ladder 1 and C = 80 for
  // ladder 2, although the shape says 1..12, and a facing test must have n = 0 although the shape
  // allows 30.
  expectWritesValid({
      {"rings-gen", {"--seed=7"}, ringsText(7, {}), {"--C=1..12", "--n=0..30"}},
      {"rings-gen",
       {"--seed=8", "--C=2..12", "--n=5..40"},
       ringsText(8, {12, 40, false, 2, 5}),
       {"--C=2..12", "--n=5..40"}},
      {"rings-gen",
       {"--seed=9", "--C=300", "--n=2000"},
       ringsText(9, {300, 2000, false, 300, 2000}),
       {"--C=300", "--n=2000"}},
      {"rings-gen",
       {"--seed=10", "--C=15", "--n=0..60", "--whole-lengths"},
       ringsText(10, {15, 60, true, 15}),
       {"--C=15"}},
      {"rings-gen",
       {"--seed=11", "--n=40", "--ladder=1"},
       ringsText(11, {12, 40, false, 1, 40, Layout::ladder, 1}),
       {"--C=41", "--n=40"}},
      {"rings-gen",
       {"--seed=12", "--n=40", "--ladder=2"},
       ringsText(12, {12, 40, false, 1, 40, Layout::ladder, 2}),
       {"--C=80", "--n=40"}},
      {"rings-gen",
       {"--seed=13", "--C=3..12", "--facing"},
       ringsText(13, {12, 30, false, 3, 0, Layout::facing}),
       {"--C=3..12", "--n=0"}},
      {"rings-gen",
       {"--seed=14", "--C=1000000", "--n=40..60", "--band=20..40"},
       ringsText(14, {1000000, 60, false, 1000000, 40, Layout::band, 1, 20, 40}),
       {"--C=1000000", "--n=40..60"}},
      {"rings-gen",
       {"--seed=15", "--C=30", "--n=30..50", "--band=30"},
       ringsText(15, {30, 50, false, 30, 30, Layout::band, 1, 30, 30}),
       {"--C=30", "--n=30..50"}},
  });
}

// The records of one seed and shape, drawn as eqfix-gen draws them.
std::string eqfixText(uint64_t seed, generators::Span tests, const eqfix_gen::Shape& shape) {
  // One generator serves the count and then the records in order. Drawing the count later, or from
  // a generator of its own, could change every record after it.
  generators::Random random(seed);
  std::vector<eqfix_gen::EqfixRecord> records(size_t(generators::within(random, tests)));
  for (eqfix_gen::EqfixRecord& record : records) record = eqfix_gen::randomRecord(random, shape);
  return eqfix_gen::inputOf(records);
}

TEST(Generators, EqfixGenWritesRandomRecordsWhichAreValid) {
  // Each shape sets just the fields that its case's options name. The rest stay at the header's
  // defaults, so a default changed in the header alone, and not in the tool, shows up as a byte
  // difference.
  eqfix_gen::Shape products, product, fail, uncapped, planted;
  products.t = {2, 2};
  product.kind = eqfix_gen::Kind::product;
  product.p = {97, 97};
  // The validator range for this shape, k = 29..39 for n = 30..40, is n - 1 at both ends: as many
  // "=" signs as there are gaps. The shape sets no k, since the kind determines it.
  fail.kind = eqfix_gen::Kind::fail;
  fail.n = {30, 40};
  fail.p = {2, 60};
  uncapped.kind = eqfix_gen::Kind::uncapped;
  // The spans meet at 49, the largest n and the smallest k, so whichever pair is drawn, k is not
  // below n.
  uncapped.n = {40, 49};
  uncapped.k = {49, 50};
  planted.kind = eqfix_gen::Kind::planted;
  planted.n = {40, 50};
  planted.k = {30, 45};
  planted.p = {2, 500};
  planted.t = {1, 2};
  // Copied after products.t is set, so it keeps t = 2; moving the copy above that assignment would
  // lose it.
  eqfix_gen::Shape large = products;
  large.n = {40, 40};
  large.k = {3, 3};
  large.p = {500, 500};
  expectWritesValid({
      {"eqfix-gen",
       {"--seed=1"},
       eqfixText(1, {1, 1}, {}),
       {"--T=1", "--n=2..8", "--k=0..3", "--p=1..60", "--t=1"}},
      {"eqfix-gen",
       {"--seed=2", "--t=2", "--T=20"},
       eqfixText(2, {20, 20}, products),
       {"--T=20", "--t=2", "--beyond-statement"}},
      {"eqfix-gen",
       {"--seed=3", "--kind=product", "--p=97"},
       eqfixText(3, {1, 1}, product),
       {"--p=97", "--t=2", "--k=1"}},
      {"eqfix-gen",
       {"--seed=4", "--kind=fail", "--n=30..40", "--p=2..60"},
       eqfixText(4, {1, 1}, fail),
       {"--n=30..40", "--k=29..39"}},
      {"eqfix-gen",
       {"--seed=5", "--T=4", "--n=40", "--k=3", "--p=500", "--t=2"},
       eqfixText(5, {4, 4}, large),
       {"--T=4", "--n=40", "--k=3", "--p=500", "--t=2"}},
      // k stays as drawn, at least n here: more signs than gaps.
      {"eqfix-gen",
       {"--seed=6", "--T=3", "--kind=uncapped", "--n=40..49", "--k=49..50"},
       eqfixText(6, {3, 3}, uncapped),
       {"--T=3", "--n=40..49", "--k=49..50"}},
      {"eqfix-gen",
       {"--seed=7", "--T=3", "--kind=planted", "--n=40..50", "--k=30..45", "--p=2..500",
        "--t=1..2"},
       eqfixText(7, {3, 3}, planted),
       {"--T=3", "--n=40..50", "--k=30..45", "--p=2..500"}},
  });
}

// Each planted side sums to its value modulo p, the fallback of zeros included (large p, long
// sides), so that "+" in its every gap gives the value.
TEST(Generators, EqfixPlantedSidesSumToTheirValue) {
  // Shared by all the sides, so adding or reordering a row can change the digits drawn for the
  // rows after it.
  generators::Random random(7);
  // Length, value and p; the value must lie in 0..p-1, since it is compared with a remainder. Some
  // rows leave a single answer: 40 digits sum to at most 360, so value 0 modulo 499 needs all
  // zeros, and 12 digits sum to at most 108, so value 9 modulo 500 needs a sum of exactly 9. In
  // others, such as 50 digits for 8 modulo 10, the sum may also be 18, 28 and so on.
  const std::vector<std::tuple<int64_t, int64_t, int64_t>> sides = {
      {1, 0, 1}, {1, 1, 2}, {1, 9, 500}, {5, 3, 7}, {12, 9, 500}, {40, 0, 499}, {50, 8, 10}};
  for (const auto& [length, value, p] : sides) {
    const std::string side = eqfix_gen::plantedSide(random, length, value, p);
    int64_t sum = 0;
    for (char digit : side) sum += digit - '0';
    EXPECT_EQ(side.size(), size_t(length)) << side;
    EXPECT_EQ(sum % p, value) << side << " modulo " << p;
  }
}

// The fixed count still goes through within(), which keeps any draw it takes ahead of the grids;
// leaving it out could shift all the sides. The loop evaluates it once, as its start value.
std::string squaresText(uint64_t seed, int64_t count, generators::Span sides,
                        squares_gen::Order order) {
  generators::Random random(seed);
  std::vector<squares_gen::Grid> grids;
  for (int64_t i = generators::within(random, {count, count}); i > 0; --i)
    grids.push_back(squares_gen::randomGrid(random, sides, order));
  return squares_gen::inputOf(grids);
}

TEST(Generators, SquaresGenWritesRandomGridsWhichAreValid) {
  using squares_gen::Order;
  // Narrow sides pin down the result: with sides 7..8 and order gt the only possible grid is n =
  // 8, m = 7, so the validator is given single values. The first case passes the seed alone and so
  // checks the defaults of --T, --sides and --order.
  expectWritesValid({
      {"squares-gen",
       {"--seed=1"},
       squaresText(1, 300, {0, 100000}, Order::any),
       {"--T=300", "--n=0..100000", "--m=0..100000"}},
      {"squares-gen",
       {"--seed=2", "--T=50", "--sides=0..9", "--order=le"},
       squaresText(2, 50, {0, 9}, Order::le),
       {"--T=50"}},
      {"squares-gen",
       {"--seed=3", "--T=50", "--sides=0..9", "--order=gt"},
       squaresText(3, 50, {0, 9}, Order::gt),
       {"--T=50", "--n=0..9", "--m=0..9"}},
      {"squares-gen",
       {"--seed=6", "--T=50", "--sides=7..8", "--order=gt"},
       squaresText(6, 50, {7, 8}, Order::gt),
       {"--T=50", "--n=8", "--m=7"}},
      {"squares-gen",
       {"--seed=4", "--T=50", "--sides=5..6", "--order=eq"},
       squaresText(4, 50, {5, 6}, Order::eq),
       {"--T=50", "--n=5..6", "--m=5..6"}},
  });
  // Each grid in the order asked for.
  for (auto [order, holds] : std::vector<std::pair<std::string, bool (*)(int64_t, int64_t)>>{
           {"le", [](int64_t n, int64_t m) { return n <= m; }},
           {"gt", [](int64_t n, int64_t m) { return n > m; }},
           {"eq", [](int64_t n, int64_t m) { return n == m; }}}) {
    // Sides of 0 to 3 make ties frequent, so a generator that let n equal m under gt would soon be
    // caught.
    const std::string out =
        generate("squares-gen", {"--seed=5", "--sides=0..3", "--order=" + order}).out;
    // Skips the first line, which holds the number of grids, so that the loop reads only pairs n
    // m.
    std::istringstream grids(out.substr(out.find('\n') + 1));
    for (int64_t n, m; grids >> n >> m;) EXPECT_TRUE(holds(n, m)) << order << ": " << n << " " << m;
  }
}

// Counts are running sums of the steps, so 100 counts with steps 0..4 stay within 0..400. The text
// starts with the last count and the number of counts: six counts ending in 29 begin "29 6".
std::string tallyText(uint64_t seed, generators::Span counts, generators::Span steps) {
  generators::Random random(seed);
  return tally_gen::inputOf(tally_gen::randomCounts(random, counts, steps));
}

// Draws the counts first and then fits them to the wanted last count. The recorded bytes agree
// with scaling and rounding down: 2 2 8 12 21 with last 100 gives 9 9 38 57 100, for example 8 *
// 100 / 21 = 38.
std::string tallyEndingText(uint64_t seed, generators::Span counts, generators::Span steps,
                            int64_t last) {
  generators::Random random(seed);
  return tally_gen::inputOf(
      tally_gen::endingAt(tally_gen::randomCounts(random, counts, steps), last));
}

TEST(Generators, TallyGenWritesRandomCountsWhichAreValid) {
  // Where the step is a single value the result is written out by hand, as nothing is left to
  // chance. The edge cases are here too: n = 0 still writes an empty line of counts, all-zero
  // counts with --last=7 change only the last one, and --last=0 turns every count into 0.
  expectWritesValid({
      {"tally-gen", {"--seed=1"}, tallyText(1, {1, 60}, {0, 1}), {"--n=1..60"}},
      {"tally-gen",
       {"--seed=2", "--n=100", "--steps=0..4"},
       tallyText(2, {100, 100}, {0, 4}),
       {"--n=100", "--c=0..400"}},
      {"tally-gen", {"--seed=3", "--n=5", "--steps=1"}, "5 5\n1 2 3 4 5\n", {"--n=5"}},
      {"tally-gen", {"--seed=4", "--n=0"}, "0 0\n\n", {"--n=0"}},
      {"tally-gen",
       {"--seed=5", "--n=100", "--steps=0..9", "--last=1000"},
       tallyEndingText(5, {100, 100}, {0, 9}, 1000),
       {"--n=100", "--m=1000", "--c=0..1000"}},
      {"tally-gen",
       {"--seed=6", "--n=1000", "--steps=0..100000", "--last=1000000"},
       tallyEndingText(6, {1000, 1000}, {0, 100000}, 1000000),
       {"--n=1000", "--m=1000000"}},
      {"tally-gen", {"--seed=7", "--n=4", "--steps=0", "--last=7"}, "7 4\n0 0 0 7\n", {"--n=4"}},
      {"tally-gen", {"--seed=8", "--n=3", "--steps=2", "--last=0"}, "0 3\n0 0 0\n", {"--n=3"}},
  });
}

// The same seed gives these bytes with every standard library.
TEST(Generators, SeedsGiveRecordedBytes) {
  // Literal text, because the tests above draw their expected output from the same headers as the
  // tools: a change in the drawing would move both sides together and pass there, but not here. An
  // intended change to the draws therefore means recording these again.
  const std::vector<Case> recorded = {
      {"eqfix-gen",
       {"--seed=1", "--T=3"},
       "3\n4 0 46 1 0649\n2 1 48 1 63\n8 3 55 1 90303787\n",
       {}},
      {"squares-gen",
       {"--seed=1", "--T=3", "--sides=0..1000"},
       "3\n793 11\n502 114\n861 559\n",
       {}},
      {"tally-gen", {"--seed=1", "--n=6", "--steps=0..9"}, "29 6\n2 2 8 12 21 29\n", {}},
      {"tally-gen",
       {"--seed=1", "--n=5", "--steps=0..9", "--last=100"},
       "100 5\n9 9 38 57 100\n",
       {}},
      {"rings-gen",
       {"--seed=1", "--C=3", "--n=3"},
       "3 3\n0 0 1 -1\n-2 -2 3 -2\n1 -1 0 0\n0 0 -3 3\n",
       {}},
  };
  for (const Case& c : recorded) EXPECT_EQ(generate(c.tool, c.args).out, c.expected) << c.tool;
}

TEST(Generators, RefuseABadCommandLine) {
  // Besides malformed values and missing or repeated options, these cover options that conflict. A
  // ladder chooses C itself and the fail kind chooses k, so giving either is refused. A band must
  // fit the smallest sizes allowed: 11 is more than C = 10, and 6 is more than the least n of 5.
  // With --last, n may not reach 0, where there is no last count to set.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"rings-gen", {}},
      {"rings-gen", {"--seed=1..2"}},
      {"rings-gen", {"--seed=1", "--C=0..3"}},
      {"rings-gen", {"--seed=1", "--ladder=1", "--C=3"}},
      {"rings-gen", {"--seed=1", "--facing", "--whole-lengths"}},
      {"rings-gen", {"--seed=1", "--ladder=600000000", "--n=3"}},
      {"rings-gen", {"--seed=1", "--C=10", "--n=20", "--band=11"}},
      {"rings-gen", {"--seed=1", "--C=10..20", "--n=5..20", "--band=6"}},
      {"rings-gen", {"--seed=1", "--C=10", "--n=20", "--band=0..3"}},
      {"rings-gen", {"--seed=1", "--C=10", "--n=20", "--band=3", "--facing"}},
      {"rings-gen", {"--seed=1", "extra"}},
      {"eqfix-gen", {"--seed=1", "--n=0"}},
      {"eqfix-gen", {"--seed=1", "--t=3"}},
      {"eqfix-gen", {"--seed=1", "--kind=sums"}},
      {"eqfix-gen", {"--seed=1", "--kind=product", "--n=3"}},
      {"eqfix-gen", {"--seed=1", "--kind=fail", "--k=2"}},
      {"eqfix-gen", {"--seed=1", "--p=5..4"}},
      {"eqfix-gen", {"--seed=1", "--p=+5"}},
      {"eqfix-gen", {"--seed=1", "--seed=2"}},
      {"squares-gen", {"--seed=1", "--order=lt"}},
      {"squares-gen", {"--seed=1", "--sides=-1..5"}},
      {"tally-gen", {"--seed=1", "--steps=-1..1"}},
      {"tally-gen", {"--seed=1", "--n=100000000", "--steps=100"}},
      {"tally-gen", {"--seed=-1"}},
      {"tally-gen", {"--seed=1", "--n=0..3", "--last=5"}},
      {"tally-gen", {"--seed=1", "--last=1..2"}},
      {"tally-gen", {"--seed=1", "--last=-1"}},
  };
  for (const auto& [tool, args] : cases) {
    const RunResult run = generate(tool, args);
    const std::string shown = shellLine(std::string(PROGRAM_DIR) + "/" + tool, "", args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    // Exactly one newline, so neither a usage text nor a second message may follow the error.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << "\n" << run.err;
    // rfind with position 0 can match only at the start, which makes this a prefix test: the
    // message must begin with the tool's own name.
    EXPECT_EQ(run.err.rfind(tool + ": ", 0), 0u) << shown << "\n" << run.err;
  }
}

// --help lists every option the generator reads.
TEST(Generators, HelpNamesEveryOption) {
  // Kept by hand, so a new option has to be added here as well. Case matters: eqfix-gen has both
  // --T and --t.
  const std::vector<std::pair<std::string, std::vector<std::string>>> options = {
      {"eqfix-gen", {"--seed", "--T", "--n", "--k", "--p", "--t", "--kind"}},
      {"rings-gen", {"--seed", "--C", "--n", "--whole-lengths", "--ladder", "--facing", "--band"}},
      {"squares-gen", {"--seed", "--T", "--sides", "--order"}},
      {"tally-gen", {"--seed", "--n", "--steps", "--last"}},
  };
  for (const auto& [tool, names] : options) {
    // Given without --seed, which an ordinary run requires, so help must be handled before the
    // check for missing options.
    const RunResult run = generate(tool, {"--help"});
    EXPECT_EQ(run.status, 0) << tool;
    for (const std::string& name : names)
      EXPECT_NE(run.out.find(name), std::string::npos) << tool << " --help lacks " << name;
  }
}

}  // namespace
