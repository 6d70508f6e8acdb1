// Input that ends early or holds an odd token, over every program that reads it: each row the
// exact bytes on both streams and the status. A test the input ends before or inside prints
// "Fail" in every equation solver and borrows nothing from the test before it; the errors are
// kept for values actually read; the streaming tally solvers follow "%d" scanning exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

struct OddCase {
  std::string program, input, out, err;
  int status;
};

const std::string kCutBefore = "3\n4 1 10 2 2612\n";
const std::string kCutInside = "2\n3 1 10 1 055\n3 1 7";
const std::string kOnlyCount = "1\n";

const std::vector<OddCase> kCases = {
    {"eqfix-a", kCutBefore, "2=612\nFail\nFail\n", "", 0},
    {"eqfix-b", kCutBefore, "2=612\nFail\nFail\n", "", 0},
    {"eqfix-c", kCutBefore, "2*61=2\nFail\nFail\n", "", 0},
    {"eqfix-d", kCutBefore, "2*6*1=2\nFail\nFail\n", "", 0},
    {"eqfix-e", kCutBefore, "2*6*1=2\nFail\nFail\n", "", 0},
    {"eqfix-f", kCutBefore, "2=612\nFail\nFail\n", "", 0},
    {"eqfix-g", kCutBefore, "2=612\nFail\nFail\n", "", 0},
    {"eqfix-a", kCutInside, "05=5\nFail\n", "", 0},
    {"eqfix-b", kCutInside, "05=5\nFail\n", "", 0},
    {"eqfix-c", kCutInside, "0=5+5\nFail\n", "", 0},
    {"eqfix-d", kCutInside, "0=5+5\nFail\n", "", 0},
    {"eqfix-e", kCutInside, "0=5+5\nFail\n", "", 0},
    {"eqfix-f", kCutInside, "0=5+5\nFail\n", "", 0},
    {"eqfix-g", kCutInside, "0=5+5\nFail\n", "", 0},
    // Long enough in total that eqfix-b answers the cut test with a table method.
    {"eqfix-b", "2\n11 1 1 1 11111111111\n3 1 7", "1+1+1+1+1+1+1+1+1+1=1\nFail\n", "", 0},
    {"eqfix-a", kOnlyCount, "Fail\n", "", 0},
    {"eqfix-b", kOnlyCount, "Fail\n", "", 0},
    {"eqfix-c", kOnlyCount, "Fail\n", "", 0},
    {"eqfix-d", kOnlyCount, "Fail\n", "", 0},
    {"eqfix-e", kOnlyCount, "Fail\n", "", 0},
    {"eqfix-f", kOnlyCount, "Fail\n", "", 0},
    {"eqfix-g", kOnlyCount, "Fail\n", "", 0},
    // p = 0 stops the search only where a candidate has k + 1 sides to value.
    {"eqfix-a", "1\n3 5 0 1 123\n", "Fail\n", "", 0},
    {"eqfix-b", "1\n3 5 0 1 123\n", "Fail\n", "", 0},
    {"eqfix-a", "1\n3 -1 0 1 123\n", "Fail\n", "", 0},
    {"eqfix-a", "1\n3 1 0 1 123\n", "", "eqfix-a: test 1: the modulus must be at least 1\n", 1},
    // Values that were read are still checked.
    {"eqfix-c", "2\n3 1 10 1 055\n3 1 0 1 055\n", "0=5+5\n",
     "eqfix-c: test 2: the modulus must be at least 1\n", 1},
    {"eqfix-f", "2\n3 1 10 1 055\n3 1 0 1 055\n", "0=5+5\n",
     "eqfix-f: test 2: the modulus 0 is below 1\n", 1},
    {"eqfix-g", "1\n5 1 10 1 055\n", "",
     "eqfix-g: test 1: the digit string has 3 characters, fewer than n = 5\n", 1},
    {"eqfix-d", "1\n3 1 10 1 0x5\n", "",
     "eqfix-d: test 1: character 2 of the digit string, 'x', is not a digit\n", 1},
    // A lone sign is taken by the failed scan, which leaves x as it was; the next scan goes on.
    {"tally-a", "3 3 1 - 2\n", "1 3 \n", "", 0},
    {"tally-b", "3 3 1 - 2\n", "1 3 \n", "", 0},
    {"tally-b", "4 4 1 --2 3\n", "1 4 4 4 4 4 \n", "", 0},
    {"tally-b", "3 3 1 +2 3", "1 2 3 \n", "", 0},
    // A letter stops every later scan where it stands.
    {"tally-a", "3 3 1 x 2\n", "1 \n", "", 0},
    {"tally-b", "3 3 1 x 2\n", "1 \n", "", 0},
    {"tally-b", "3 3 1", "1 \n", "", 0},
};

TEST(OddInput, EachProgramGivesItsBytesAndStatus) {
  for (const OddCase& c : kCases) {
    const RunResult run = runProgram(c.program, c.input);
    EXPECT_EQ(run.out, c.out) << shellLine(c.program, c.input);
    EXPECT_EQ(run.err, c.err) << shellLine(c.program, c.input);
    EXPECT_EQ(run.status, c.status) << shellLine(c.program, c.input);
  }
}

}  // namespace
