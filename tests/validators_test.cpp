// The input validators as black boxes: per problem, valid inputs and one invalid input per rule
// with the exact message; the statement's limits at both edges, and lifted; the command line;
// faults decided on an open pipe without waiting for more; and every test rings-testmaker writes
// passing the rules of generated tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/problems.h"
#include "support/run_program.h"

namespace {

// Runs the validators as child processes and compares exit status, standard error and standard
// output with expected text, so a reworded message breaks these tests. Many checks are rows of
// ValidateCase tables that expectValidations runs one after another; a row's error text alone
// decides whether it expects acceptance or refusal. Further tests change the way input arrives: a
// pipe held open, /dev/zero, a directory, the output of rings-testmaker. Across them the statuses
// keep distinct meanings: 0 valid, 1 invalid, 2 bad command line, 3 unreadable input, with 42 and
// 43 in place of 0 and 1 for the package builds.
struct ValidateCase {
  std::string program;
  std::vector<std::string> args;
  // Passed on without any repair: a missing final newline or a stray space can be the very fault
  // under test.
  std::string input;
  std::string err;  // the one line on standard error; empty when the input is valid
};

const std::vector<ValidateCase> kCases = {
    // The layout the strict reader accepts, shown on eqfix.
    {"eqfix-validate", {}, "3\n4 1 5 1 1234\n3 1 10 1 055\n5 1 100 2 23414\n", ""},
    {"eqfix-validate", {}, "1\n4 1 5 1 1234 \n", "line 2, token 5: space at the end of the line"},
    {"eqfix-validate", {}, "1\n4  1 5 1 1234\n", "line 2, token 2: more than one space before k"},
    {"eqfix-validate", {}, "1\n 4 1 5 1 1234\n", "line 2, token 1: space at the start of the line"},
    {"eqfix-validate",
     {},
     "1\n4 1 5 1 1234\r\n",
     "line 2, token 5: control character in \"1234\\r\""},
    {"eqfix-validate", {}, "1\n4\t1 5 1 1234\n", "line 2, token 1: control character in \"4\\t1\""},
    {"eqfix-validate", {}, "1\n4 1 5 1 1234", "line 2, token 5: no \"\\n\" at the end of the line"},
    {"eqfix-validate",
     {},
     "1\n4 1 5 1 1234\n\n",
     "line 3, token 1: empty line after the last line"},
    {"eqfix-validate", {}, "1\n4 1 5 1 1234\n1\n", "line 3, token 1: text after the last line"},
    {"eqfix-validate", {}, "1\n4 1 5 1\n", "line 2, token 5: s is missing (the line ends early)"},
    {"eqfix-validate",
     {},
     "1\n4 1 5 1 1234 7\n",
     "line 2, token 6: extra token \"7\" where the line should end"},
    {"eqfix-validate", {}, "1\n\n", "line 2, token 1: n is missing (empty line)"},
    {"eqfix-validate",
     {},
     "2\n4 1 5 1 1234\n",
     "line 3, token 1: n is missing (the input ends early)"},
    {"eqfix-validate", {}, "", "line 1, token 1: T is missing (the input ends early)"},
    {"eqfix-validate", {}, "+1\n", "line 1, token 1: T \"+1\" has a \"+\" sign"},
    {"eqfix-validate", {}, "01\n", "line 1, token 1: T \"01\" has a leading zero"},
    {"eqfix-validate", {}, "-0\n", "line 1, token 1: T \"-0\" has a \"-\" sign on zero"},
    {"eqfix-validate", {}, "1x\n", "line 1, token 1: T \"1x\" is not an integer"},
    {"eqfix-validate", {}, "-\n", "line 1, token 1: T \"-\" is not an integer"},
    {"eqfix-validate",
     {},
     "1\n4 1 2147483648 1 1234\n",
     "line 2, token 3: p = 2147483648 does not fit in 32 bits"},
    {"eqfix-validate",
     {},
     "1\n4 1 18446744073709551615 1 1234\n",
     "line 2, token 3: p \"18446744073709551615\" does not fit in 64 bits"},
    {"eqfix-validate",
     {},
     "1\n4 1 123456789012345678901234567890123456789012345 1 1234\n",
     "line 2, token 3: p \"123456789012345678901234567890123456789012345\" does not fit in 64 "
     "bits"},
    // A token is shown cut to 60 characters; its reading stops soon after its first fault.
    {"eqfix-validate",
     {},
     "1\n4 1 " + std::string(100, '9') + " 1 1234\n",
     "line 2, token 3: p \"" + std::string(60, '9') + "...\" does not fit in 64 bits"},
    // The first invalid byte ends the reading: what follows it is not read.
    {"eqfix-validate",
     {},
     "1\n4 1 5 1 " + std::string(100, '7') + "x\n",
     "line 2, token 5: s has more than n = 4 characters"},
    {"eqfix-validate",
     {},
     "1\n4 1 5 1 12\x01" + std::string(100, 'x') + "\n",
     "line 2, token 5: control character in \"12\\x01" + std::string(54, 'x') + "...\""},
    // The eqfix rules, one by one.
    {"eqfix-validate", {}, "-1\n", "line 1, token 1: T = -1, expected T >= 0"},
    {"eqfix-validate", {}, "1\n0 0 5 1 1\n", "line 2, token 1: n = 0, expected n >= 1"},
    {"eqfix-validate", {}, "1\n4 -1 5 1 1234\n", "line 2, token 2: k = -1, expected k >= 0"},
    {"eqfix-validate", {}, "1\n4 1 0 1 1234\n", "line 2, token 3: p = 0, expected p >= 1"},
    {"eqfix-validate", {}, "1\n4 1 5 3 1234\n", "line 2, token 4: t = 3, expected 1 <= t <= 2"},
    {"eqfix-validate",
     {},
     "1\n4 1 5 1 123\n",
     "line 2, token 5: s has 3 characters, expected n = 4"},
    {"eqfix-validate",
     {},
     "1\n4 1 5 1 12a4\n",
     "line 2, token 5: s holds \"a\" at position 3, not a digit"},
    {"eqfix-validate",
     {},
     "1\n4 1 5 1 12\xff\n",
     "line 2, token 5: s holds \"\\xff\" at position 3, not a digit"},
    // k beyond the gaps is a test whose answer is "Fail", not a fault.
    {"eqfix-validate", {}, "1\n1 5 1 2 7\n", ""},
    // Ranges from the command line.
    {"eqfix-validate", {"--n=2..8", "--p=1..60", "--t=1"}, "1\n4 1 60 1 1234\n", ""},
    {"eqfix-validate",
     {"--n=2..8"},
     "2\n4 1 5 1 1234\n9 0 5 1 123456789\n",
     "line 3, token 1: n = 9, expected 2 <= n <= 8 (--n)"},
    {"eqfix-validate",
     {"--t=2"},
     "1\n4 1 5 1 1234\n",
     "line 2, token 4: t = 1, expected t = 2 (--t)"},
    {"eqfix-validate",
     {"--T=2..5"},
     "1\n4 1 5 1 1234\n",
     "line 1, token 1: T = 1, expected 2 <= T <= 5 (--T)"},

    {"rings-validate", {}, "1 2\n2 0 1 0\n0 2 1 1\n", ""},
    {"rings-validate", {}, "0 0\n0 0 0 0\n", ""},
    // The statement's rules: passages between neighbouring rings of the town, S or T inside it.
    {"rings-validate",
     {},
     "1 2\n5 0 1 0\n0 0 7 7\n",
     "line 2, token 1: (5, 0) lies on ring 5, outside the structure (C = 2)"},
    {"rings-validate",
     {},
     "1 2\n5 5 -5 -5\n0 2 1 1\n",
     "line 2, token 1: (5, 5) lies on ring 5, outside the structure (C = 2)"},
    {"rings-validate",
     {},
     "1 3\n3 0 1 0\n0 2 1 1\n",
     "line 2, token 1: the passage joins ring 1 to ring 3, not neighbouring rings"},
    {"rings-validate",
     {},
     "1 1\n0 0 0 0\n0 0 1 1\n",
     "line 2, token 1: the passage joins ring 0 to ring 0, not neighbouring rings"},
    {"rings-validate",
     {},
     "0 2\n3 0 0 -3\n",
     "line 2, token 1: S and T both lie outside the structure (C = 2); at least one must lie "
     "inside"},
    // One point inside is enough; the other may lie anywhere outside, near or far.
    {"rings-validate", {}, "1 2\n2 0 1 0\n3 0 1 1\n", ""},
    {"rings-validate", {}, "0 2\n-2 2 1000000000 -1000000000\n", ""},
    {"rings-validate", {}, "1 2\n1 1 2 -2\n0 2 1 1\n", ""},
    {"rings-validate", {}, "-1 2\n0 2 1 1\n", "line 1, token 1: n = -1, expected n >= 0"},
    {"rings-validate", {}, "0 -2\n0 2 1 1\n", "line 1, token 2: C = -2, expected C >= 0"},
    {"rings-validate",
     {},
     "1 2\n2 0 1 -1000000001\n0 2 1 1\n",
     "line 2, token 4: y2 = -1000000001, expected -1000000000 <= y2 <= 1000000000"},
    {"rings-validate",
     {},
     "0 2\n0 2 1 1000000001\n",
     "line 2, token 4: ty = 1000000001, expected -1000000000 <= ty <= 1000000000"},
    {"rings-validate",
     {},
     "1 2\n2 0 1 0 7\n0 2 1 1\n",
     "line 2, token 5: extra token \"7\" where the line should end"},
    {"rings-validate",
     {},
     "2 2\n2 0 1 0\n0 2 1 1\n",
     "line 4, token 1: sx is missing (the input ends early)"},
    {"rings-validate",
     {},
     "1 2\n2 0 1 0\n",
     "line 3, token 1: sx is missing (the input ends early)"},
    {"rings-validate",
     {"--n=2..5", "--C=2"},
     "1 2\n2 0 1 0\n0 2 1 1\n",
     "line 1, token 1: n = 1, expected 2 <= n <= 5 (--n)"},
    // The rules of generated tests.
    {"rings-validate", {"--generated"}, "1 2\n2 0 1 0\n0 2 3 3\n", ""},
    {"rings-validate", {"--generated"}, "1 2\n1 0 2 0\n-1000000000 3 0 0\n", ""},
    {"rings-validate", {"--generated"}, "0 0\n0 0 1 -1\n", ""},
    {"rings-validate",
     {"--generated"},
     "1 2\n2 0 0 0\n0 2 3 3\n",
     "line 2, token 1: the passage joins ring 0 to ring 2, not neighbouring rings"},
    {"rings-validate",
     {"--generated"},
     "1 2\n1 1 1 1\n0 2 3 3\n",
     "line 2, token 1: the passage joins ring 1 to ring 1, not neighbouring rings"},
    {"rings-validate",
     {"--generated"},
     "1 2\n2 0 3 0\n0 2 3 3\n",
     "line 2, token 3: (3, 0) lies on ring 3, outside the structure (C = 2)"},
    {"rings-validate",
     {"--generated"},
     "1 2\n2 0 1 0\n0 2 1 1\n",
     "line 3, token 1: S and T both lie inside the structure; one must lie inside and the other "
     "outside"},
    {"rings-validate",
     {"--generated"},
     "0 2\n4 4 -3 3\n",
     "line 2, token 1: S and T both lie outside the structure; one must lie inside and the other "
     "outside"},
    {"rings-validate",
     {"--generated"},
     "1 2\n2 0 1 0\n0 2 3 2\n",
     "line 3, token 3: (3, 2) lies outside the structure (C = 2) with a coordinate of magnitude "
     "at most C"},

    {"tally-validate", {}, "4 4\n1 1 3 4\n", ""},
    {"tally-validate",
     {},
     "3 4\n1 1 3 4\n",
     "line 1, token 1: m = 3 falls short of the length of the expansion, cn = 4"},
    {"tally-validate",
     {},
     "2 4\n1 2 2 3\n",
     "line 1, token 1: m = 2 falls short of the length of the expansion, cn = 3"},
    {"tally-validate", {}, "0 0\n\n", ""},
    {"tally-validate", {}, "0 2\n0 0\n", ""},
    {"tally-validate", {}, "0 0\n", "line 2, token 1: the input ends before this line"},
    {"tally-validate",
     {},
     "0 0\n5\n",
     "line 2, token 1: extra token \"5\" where the line should end"},
    {"tally-validate", {}, "4 4\n1 1 3\n", "line 2, token 4: c is missing (the line ends early)"},
    {"tally-validate",
     {},
     "4 4\n1 1\n3 4\n",
     "line 2, token 3: c is missing (the line ends early)"},
    {"tally-validate", {}, "-1 0\n\n", "line 1, token 1: m = -1, expected m >= 0"},
    {"tally-validate", {}, "0 -1\n\n", "line 1, token 2: n = -1, expected n >= 0"},
    {"tally-validate", {}, "0 2\n-1 0\n", "line 2, token 1: c = -1, expected c >= 0"},
    {"tally-validate",
     {},
     "4 3\n2 1 3\n",
     "line 2, token 2: c = 1 is below the count before it, 2: counts never decrease"},
    {"tally-validate",
     {},
     "5 4\n1 1 3 4\n",
     "line 1, token 1: m = 5 exceeds the length of the expansion, cn = 4"},
    {"tally-validate",
     {},
     "1 0\n\n",
     "line 1, token 1: m = 1 exceeds the length of the expansion, cn = 0"},
    {"tally-validate",
     {"--c=0..3"},
     "4 4\n1 1 3 4\n",
     "line 2, token 4: c = 4, expected 0 <= c <= 3 (--c)"},

    {"squares-validate", {}, "2\n2 3\n5 0\n", ""},
    {"squares-validate", {}, "0\n", ""},
    {"squares-validate",
     {},
     "2147483648\n",
     "line 1, token 1: T = 2147483648 does not fit in 32 bits"},
    {"squares-validate", {}, "-1\n", "line 1, token 1: T = -1, expected T >= 0"},
    {"squares-validate", {}, "1\n-2 3\n", "line 2, token 1: n = -2, expected n >= 0"},
    {"squares-validate", {}, "1\n2 -3\n", "line 2, token 2: m = -3, expected m >= 0"},
    {"squares-validate",
     {},
     "1\n2 9223372036854775808\n",
     "line 2, token 2: m \"9223372036854775808\" does not fit in 64 bits"},
    {"squares-validate", {}, "1\n2\n3\n", "line 2, token 2: m is missing (the line ends early)"},
    {"squares-validate",
     {"--n=0..100000", "--m=0..100000"},
     "1\n100001 3\n",
     "line 2, token 1: n = 100001, expected 0 <= n <= 100000 (--n)"},
};

// Runs the rows one by one with EXPECT checks, which record a failure and go on, so one wrong
// message does not hide the rows after it.
void expectValidations(const std::vector<ValidateCase>& cases) {
  for (const ValidateCase& c : cases) {
    RunResult run = runProgram(c.program, c.input, c.args);
    // Some rows carry inputs of many thousands of lines; the failure message shows the first 200
    // characters of those.
    std::string where = shellLine(c.program, c.input.substr(0, 200), c.args);
    // An empty err stands for a valid input, so status and message are checked together: a silent
    // refusal of a valid input fails here, and so does a message that comes with status 0.
    EXPECT_EQ(run.status, c.err.empty() ? 0 : 1) << where;
    EXPECT_EQ(run.err, c.err.empty() ? "" : c.err + "\n") << where;
    EXPECT_EQ(run.out, "") << where;
  }
}

// Covers the strict layout, then each problem's rules in turn. In the rings rows a point's ring is
// the larger of |x| and |y|: (5, 0) is on ring 5 and so outside C = 2, while (2, 0) to (1, 0)
// joins the neighbouring rings 2 and 1.
TEST(Validators, AcceptValidInputsAndNameTheFirstFault) { expectValidations(kCases); }

// The flags of the subtasks: each constraint at its edge, alone and beside the others.
TEST(Validators, CheckEachSubtasksConstraintWithItsFlag) {
  expectValidations({
      {"squares-validate", {"--n-le-m"}, "3\n2 3\n4 4\n0 0\n", ""},
      {"squares-validate",
       {"--n-le-m"},
       "2\n2 3\n4 3\n",
       "line 3, token 2: n = 4, m = 3: n > m (--n-le-m)"},
      {"squares-validate", {"--n-eq-m"}, "2\n0 0\n1000000 1000000\n", ""},
      {"squares-validate",
       {"--n-eq-m"},
       "1\n2 3\n",
       "line 2, token 2: n = 2, m = 3: n != m (--n-eq-m)"},
      {"squares-validate",
       {"--n-le-m", "--n-eq-m"},
       "1\n3 2\n",
       "line 2, token 2: n = 3, m = 2: n > m (--n-le-m)"},
      {"squares-validate", {"--n-eq-m"}, "0\n", ""},

      {"tally-validate", {"--unit-steps"}, "3 5\n0 1 1 2 3\n", ""},
      {"tally-validate", {"--unit-steps"}, "0 0\n\n", ""},
      {"tally-validate",
       {"--unit-steps"},
       "2 1\n2\n",
       "line 2, token 1: c = 2 exceeds the count before it, 0, by more than 1 (--unit-steps)"},
      {"tally-validate",
       {"--unit-steps"},
       "3 3\n1 1 3\n",
       "line 2, token 3: c = 3 exceeds the count before it, 1, by more than 1 (--unit-steps)"},
      {"tally-validate",
       {"--unit-steps"},
       "1 2\n1 0\n",
       "line 2, token 2: c = 0 is below the count before it, 1: counts never decrease"},

      // Rings 0, 1 and 2 each hold an end point: through the centre, then out to ring 2.
      {"rings-validate", {"--every-ring"}, "2 2\n0 0 1 0\n1 1 2 2\n-1 0 2 -2\n", ""},
      {"rings-validate",
       {"--every-ring"},
       "0 0\n0 0 0 0\n",
       "line 2, token 1: no passage end point lies on ring 0 (--every-ring)"},
      {"rings-validate",
       {"--every-ring"},
       "1 2\n1 0 2 0\n1 1 2 2\n",
       "line 3, token 1: no passage end point lies on ring 0 (--every-ring)"},
      {"rings-validate",
       {"--every-ring"},
       "1 2\n0 0 1 0\n1 1 1 -1\n",
       "line 3, token 1: no passage end point lies on ring 2 (--every-ring)"},
      {"rings-validate",
       {"--every-ring"},
       "2 2\n0 0 1 0\n1 1 2 2\n-1 0 3 3\n",
       "line 4, token 3: (3, 3) lies outside the structure (C = 2; --every-ring)"},
      {"rings-validate",
       {"--every-ring"},
       "2 2\n0 0 1 0\n1 1 2 2\n5 0 0 0\n",
       "line 4, token 1: (5, 0) lies outside the structure (C = 2; --every-ring)"},
      {"rings-validate",
       {"--every-ring", "--generated"},
       "2 2\n0 0 1 0\n1 1 2 2\n0 0 3 3\n",
       "line 4, token 3: (3, 3) lies outside the structure (C = 2; --every-ring)"},
  });
}

// `count` copies of `line`.
std::string lines(int64_t count, const std::string& line) {
  // The caller puts the separator into `line`: a "\n" for whole lines, a space for tokens of one
  // line. A count of 0 gives an empty text.
  std::string text;
  for (int64_t i = 0; i < count; ++i) text += line;
  return text;
}

// With no option every value keeps to the statement's limits, tried here at both edges;
// --beyond-statement lifts them and nothing else: the rules, the layout and the widths stay. A
// range option narrows a limit, never widens it.
TEST(Validators, KeepTheStatementsLimitsUnlessToldToGoBeyond) {
  // Many rows below come in pairs, the same input with and without this option, to show that the
  // limit was the only fault.
  const std::vector<std::string> beyond = {"--beyond-statement"};
  // Ends the messages of the statement's own limits. A bound from the command line ends in the
  // option's name instead, such as (--p), so the expected text also tells which of the two refused
  // the value.
  const std::string limit = " (the statement's limit)";
  // s must be exactly n characters long, so this fits n = 50, and one more 7 makes the matching
  // string for n = 51; otherwise the length would be a second fault.
  const std::string digits50(50, '7');
  const std::string eqfixTest = "4 1 5 1 1234\n";
  // 100000 zeros with a space after each, then the last one with the newline: 100001 counts and no
  // space at the end of the line, which the layout forbids.
  const std::string counts100001 = lines(100000, "0 ") + "0\n";
  // A limit at its edge is accepted and the next value refused: p = 500 passes, 501 does not.
  // Options combine by narrowing: --p=1..1000 leaves 501 refused by the statement's limit, and
  // with --beyond-statement the same range accepts it. Widths are separate from limits: n =
  // 10000000000 of squares-validate breaks the limit but fits its 64 bits, whereas T = 2147483648
  // is too wide for 32 bits even beyond the statement. Coordinates of rings-validate also keep
  // their bound of 1000000000 there, although C itself may be 2000000000.
  expectValidations({
      {"eqfix-validate", {}, "1\n50 50 500 2 " + digits50 + "\n", ""},
      {"eqfix-validate", {}, "1\n1 0 1 1 0\n", ""},
      {"eqfix-validate", {}, "10\n" + lines(10, eqfixTest), ""},
      {"eqfix-validate", {}, "0\n", "line 1, token 1: T = 0, expected 1 <= T <= 10" + limit},
      {"eqfix-validate", beyond, "0\n", ""},
      {"eqfix-validate",
       {},
       "11\n" + lines(11, eqfixTest),
       "line 1, token 1: T = 11, expected 1 <= T <= 10" + limit},
      {"eqfix-validate", beyond, "11\n" + lines(11, eqfixTest), ""},
      {"eqfix-validate",
       {},
       "1\n51 0 5 1 " + digits50 + "7\n",
       "line 2, token 1: n = 51, expected 1 <= n <= 50" + limit},
      {"eqfix-validate", beyond, "1\n51 0 5 1 " + digits50 + "7\n", ""},
      {"eqfix-validate",
       {},
       "1\n4 51 5 1 1234\n",
       "line 2, token 2: k = 51, expected 0 <= k <= 50" + limit},
      {"eqfix-validate", beyond, "1\n4 51 5 1 1234\n", ""},
      {"eqfix-validate",
       {},
       "1\n4 1 501 1 1234\n",
       "line 2, token 3: p = 501, expected 1 <= p <= 500" + limit},
      {"eqfix-validate", beyond, "1\n4 1 2147483647 1 1234\n", ""},
      {"eqfix-validate",
       {"--p=1..1000"},
       "1\n4 1 501 1 1234\n",
       "line 2, token 3: p = 501, expected 1 <= p <= 500" + limit},
      {"eqfix-validate", {"--p=1..1000", "--beyond-statement"}, "1\n4 1 501 1 1234\n", ""},
      {"eqfix-validate",
       {"--p=600..700", "--beyond-statement"},
       "1\n4 1 501 1 1234\n",
       "line 2, token 3: p = 501, expected 600 <= p <= 700 (--p)"},
      // Beyond the statement, the rules and widths hold all the same.
      {"eqfix-validate", beyond, "1\n4 1 0 1 1234\n", "line 2, token 3: p = 0, expected p >= 1"},
      {"eqfix-validate", beyond, "1\n4 1 5 3 1234\n",
       "line 2, token 4: t = 3, expected 1 <= t <= 2"},
      {"eqfix-validate", beyond, "1\n4 1 2147483648 1 1234\n",
       "line 2, token 3: p = 2147483648 does not fit in 32 bits"},
      {"eqfix-validate", beyond, "1\n4 1 5 1 123\n",
       "line 2, token 5: s has 3 characters, expected n = 4"},
      {"eqfix-validate", beyond, "0\n\n", "line 2, token 1: empty line after the last line"},

      {"rings-validate", {}, "0 1000000\n0 0 1000000 -1000000\n", ""},
      {"rings-validate", {}, "10000 1\n" + lines(10000, "1 0 0 0\n") + "0 0 1 1\n", ""},
      {"rings-validate",
       {},
       "0 1000001\n0 0 0 0\n",
       "line 1, token 2: C = 1000001, expected 0 <= C <= 1000000" + limit},
      {"rings-validate", beyond, "0 1000001\n0 0 0 0\n", ""},
      {"rings-validate",
       {},
       "10001 1\n",
       "line 1, token 1: n = 10001, expected 0 <= n <= 10000" + limit},
      {"rings-validate", beyond, "10001 1\n" + lines(10001, "1 0 0 0\n") + "0 0 1 1\n", ""},
      {"rings-validate", beyond, "1 2\n5 0 1 0\n0 0 7 7\n",
       "line 2, token 1: (5, 0) lies on ring 5, outside the structure (C = 2)"},
      {"rings-validate", beyond, "0 2\n3 0 0 -3\n",
       "line 2, token 1: S and T both lie outside the structure (C = 2); at least one must lie "
       "inside"},
      {"rings-validate", beyond, "0 2000000000\n0 0 1000000001 0\n",
       "line 2, token 3: tx = 1000000001, expected -1000000000 <= tx <= 1000000000"},

      {"tally-validate", {}, "1000000 1\n1000000\n", ""},
      {"tally-validate", {}, "0 100000\n" + lines(99999, "0 ") + "0\n", ""},
      {"tally-validate",
       {},
       "1000001 1\n1000001\n",
       "line 2, token 1: c = 1000001, expected 0 <= c <= 1000000" + limit},
      {"tally-validate", beyond, "1000001 1\n1000001\n", ""},
      {"tally-validate",
       {},
       "0 100001\n" + counts100001,
       "line 1, token 2: n = 100001, expected 0 <= n <= 100000" + limit},
      {"tally-validate", beyond, "0 100001\n" + counts100001, ""},
      {"tally-validate", beyond, "1 1\n2\n",
       "line 1, token 1: m = 1 falls short of the length of the expansion, cn = 2"},

      {"squares-validate", {}, "1\n1000000 1000000\n", ""},
      {"squares-validate", {}, "20000\n" + lines(20000, "0 0\n"), ""},
      {"squares-validate",
       {},
       "1\n10000000000 10000000000\n",
       "line 2, token 1: n = 10000000000, expected 0 <= n <= 1000000" + limit},
      {"squares-validate",
       {},
       "1\n1 1000001\n",
       "line 2, token 2: m = 1000001, expected 0 <= m <= 1000000" + limit},
      {"squares-validate",
       {},
       "20001\n" + lines(20001, "0 0\n"),
       "line 1, token 1: T = 20001, expected 0 <= T <= 20000" + limit},
      {"squares-validate", beyond, "20001\n" + lines(20001, "0 0\n"), ""},
      {"squares-validate", beyond, "1\n10000000000 10000000000\n", ""},
      {"squares-validate", beyond, "1\n9223372036854775807 0\n", ""},
      {"squares-validate", beyond, "1\n9223372036854775808 0\n",
       "line 2, token 1: n \"9223372036854775808\" does not fit in 64 bits"},
      {"squares-validate", beyond, "2147483648\n",
       "line 1, token 1: T = 2147483648 does not fit in 32 bits"},
  });
}

// A validator decides on the bytes it has: a byte that makes the input invalid ends the run at
// once, while the writer still holds the pipe open, the message quoting what was read.
TEST(Validators, DecideOnAnOpenPipeWithoutWaitingForMore) {
  // Each input is already invalid whatever bytes might follow; in the last two rows the fault
  // comes just after a complete input. A message that quotes a token here ends in "..." because
  // the token has no end yet, while kCases quotes the same "01" followed by a newline without the
  // dots. The string 12345 is refused at its fifth character, as n = 4 allows no more, so no
  // newline is needed. A row whose input is still a valid beginning would wait until the guard
  // runs out.
  const std::vector<ValidateCase> cases = {
      {"squares-validate", {}, "1\r", "line 1, token 1: control character in \"1\\r...\""},
      {"squares-validate", {}, "x", "line 1, token 1: T \"x...\" is not an integer"},
      {"squares-validate", {}, "01", "line 1, token 1: T \"01...\" has a leading zero"},
      {"squares-validate", {}, "1\n1x", "line 2, token 1: n \"1x...\" is not an integer"},
      {"squares-validate",
       {},
       "1\n2 99999999999999999999",
       "line 2, token 2: m \"99999999999999999999...\" does not fit in 64 bits"},
      {"eqfix-validate",
       {},
       "1\n4 1 5 1 12a",
       "line 2, token 5: s holds \"a\" at position 3, not a digit"},
      {"eqfix-validate",
       {},
       "1\n4 1 5 1 12345",
       "line 2, token 5: s has more than n = 4 characters"},
      {"rings-validate", {}, "0 1\n0 0 1 1\n\n", "line 3, token 1: empty line after the last line"},
      {"tally-validate", {}, "0 0\n\n5", "line 3, token 1: text after the last line"},
  };
  for (const ValidateCase& c : cases) {
    OpenPipeRun piped = runOnOpenPipe(c.program, c.input, c.args, 60);
    // No shellLine here: its printf closes the pipe after writing, so the pasted command could not
    // show a validator that waits.
    std::string where = c.program + " reading \"" + c.input + "\" from a pipe held open";
    EXPECT_TRUE(piped.endedWithInputOpen) << where << ": it waited for more";
    EXPECT_EQ(piped.run.status, 1) << where;
    EXPECT_EQ(piped.run.err, c.err + "\n") << where;
  }
}

// The input 0 is valid for squares-validate, so status 2 can come from the arguments alone, and it
// stays apart from the 1 of an invalid input.
TEST(Validators, RefuseBadCommandLinesWithStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // Options belong to a program: --generated, known to rings-validate, is unknown here. So is --n
  // without "=", whereas --n= is recognised and fails on its empty number. 3..1 is refused as an
  // empty range instead of being swapped, and a second --n is refused instead of replacing the
  // first.
  const std::vector<Case> cases = {
      {{"--x=3"}, "squares-validate: unknown option \"--x=3\" (see --help)"},
      {{"--generated"}, "squares-validate: unknown option \"--generated\" (see --help)"},
      {{"--n"}, "squares-validate: unknown option \"--n\" (see --help)"},
      {{"5"}, "squares-validate: unexpected argument \"5\" (see --help)"},
      {{"--n=3..1"}, "squares-validate: --n=3..1: the range is empty (see --help)"},
      {{"--n=a..4"}, "squares-validate: --n=a..4: \"a\" is not an integer (see --help)"},
      {{"--n="}, "squares-validate: --n=: \"\" is not an integer (see --help)"},
      {{"--n=1", "--n=2"}, "squares-validate: --n given twice (see --help)"},
  };
  for (const Case& c : cases) {
    RunResult run = runProgram("squares-validate", "0\n", c.args);
    EXPECT_EQ(run.status, 2) << shellLine("squares-validate", "0\n", c.args);
    EXPECT_EQ(run.err, c.err + "\n") << shellLine("squares-validate", "0\n", c.args);
  }
  // --help names the flag and lists the statement's limits.
  const std::vector<std::pair<std::string, std::string>> limits = {
      {"eqfix-validate", "1 <= T <= 10, 1 <= n <= 50, 0 <= k <= 50, 1 <= p <= 500, 1 <= t <= 2"},
      {"rings-validate", "0 <= n <= 10000, 0 <= C <= 1000000"},
      {"tally-validate", "0 <= n <= 100000, 0 <= c <= 1000000"},
      {"squares-validate", "0 <= T <= 20000, 0 <= n <= 1000000, 0 <= m <= 1000000"}};
  for (const auto& [program, listed] : limits) {
    // The empty input is a fault for eqfix-validate in kCases, so status 0 means that --help is
    // answered before the input is judged.
    RunResult run = runProgram(program, "", {"--help"});
    EXPECT_EQ(run.status, 0) << program;
    // rfind with position 0 can match at the start only, so this tests that the output begins with
    // the usage line.
    EXPECT_EQ(run.out.rfind("usage: " + program + " ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("[--beyond-statement]"), std::string::npos) << run.out;
    // The newline in front and ".\n" behind pin the whole line: a limit added to the program and
    // not to `limits` fails here.
    EXPECT_NE(run.out.find("\nStatement's limits: " + listed + ".\n"), std::string::npos)
        << run.out;
  }
}

// Standard input that never ends or cannot be read: /dev/zero is rejected at its first byte
// (the harness would stop a run that reads on), a directory is a one-line error with status 3.
TEST(Validators, StopAtTheFirstInvalidByteAndNeverAbort) {
  std::string shownZeros;  // as many escaped NUL bytes as a message shows
  // A message shows at most 60 characters of a token and an escaped NUL takes four, so 60 / 4 = 15
  // fit. The same sum stands behind the long control character row of kCases: 2 digits, 4 for \x01
  // and 54 x make 60.
  for (int i = 0; i < 15; ++i) shownZeros += "\\x00";
  // A problem added to the build takes part without a change here, which binds its validator to
  // the same wording and the same statuses 1 and 3.
  for (const std::string& program : programsOfEveryProblem("validate")) {
    const std::string path = std::string(PROGRAM_DIR) + "/" + program;
    // The argument after the -c script becomes $0, so the path needs no quoting inside the script,
    // and exec puts the validator in the shell's place. runPath itself waits without a limit;
    // timeout stops the run after 10 seconds and returns 124, which the status check rejects.
    RunResult zeros =
        runPath("/usr/bin/timeout", "", {"10", "/bin/sh", "-c", "exec \"$0\" < /dev/zero", path});
    EXPECT_EQ(zeros.status, 1) << program << " < /dev/zero";
    EXPECT_EQ(zeros.err, "line 1, token 1: control character in \"" + shownZeros + "...\"\n")
        << program << " < /dev/zero";
    // Opening a directory for reading succeeds and the first read fails, so the fault reaches the
    // validator and not the shell's redirection.
    RunResult folder = runPath("/bin/sh", "", {"-c", "exec \"$0\" < /", path});
    EXPECT_EQ(folder.status, 3) << program << " < /";
    EXPECT_EQ(folder.err, program +
                              ": standard input cannot be read (Is a directory), the input "
                              "is not checked\n")
        << program << " < /";
    EXPECT_EQ(folder.out, "") << program << " < /";
  }
}

// The validators built for the package format's judge (build/package/): 42 valid, 43 invalid
// with the same line; a bad command line keeps its status.
TEST(Validators, ThePackageFormatsProtocol) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string input;
    // Given per row because an error text can go with 43 or with 2.
    int status;
    // Holds the final "\n" itself, unlike the err of the tables above, because it is compared as
    // it stands and is empty for valid inputs.
    std::string err;
  };
  const std::vector<Case> cases = {
      {"eqfix-validate", {"--n=2..8"}, "1\n4 1 5 1 1234\n", 42, ""},
      {"eqfix-validate",
       {"--n=5..8"},
       "1\n4 1 5 1 1234\n",
       43,
       "line 2, token 1: n = 4, expected 5 <= n <= 8 (--n)\n"},
      {"rings-validate", {"--generated"}, "1 2\n2 0 1 0\n0 2 3 3\n", 42, ""},
      {"tally-validate", {}, "4 4\n1 1 3 4\n", 42, ""},
      {"squares-validate",
       {},
       "1\n2 3\n\n",
       43,
       "line 3, token 1: empty line after the last line\n"},
      {"squares-validate",
       {"--x=3"},
       "0\n",
       2,
       "squares-validate: unknown option \"--x=3\" (see --help)\n"},
  };
  for (const Case& c : cases) {
    RunResult run = runPath(std::string(PACKAGE_DIR) + "/" + c.program, c.input, c.args);
    EXPECT_EQ(run.status, c.status) << "package " << shellLine(c.program, c.input, c.args);
    EXPECT_EQ(run.err, c.err) << "package " << shellLine(c.program, c.input, c.args);
  }
}

// rings-testmaker's own ranges (C up to 10^9 - 1) go beyond the statement's.
const std::vector<std::string> kTestmakerRules = {"--generated", "--beyond-statement"};

void expectGeneratedValid(const std::vector<std::string>& args) {
  RunResult test = runProgram("rings-testmaker", "", args);
  // ASSERT_EQ returns from this function only, so after a failed generation the validator is not
  // run on a partial test and the caller goes on with its next arguments.
  ASSERT_EQ(test.status, 0) << shellLine("rings-testmaker", "", args);
  RunResult run = runProgram("rings-validate", test.out, kTestmakerRules);
  EXPECT_EQ(run.status, 0) << shellLine("rings-testmaker", "", args) << ": " << run.err;
}

// Checks two sources: tests generated now over a grid of arguments, then the recorded outputs in
// the data folder, so both the present program and the stored files must satisfy the rules.
TEST(Validators, EveryTestOfRingsTestmakerPassesTheGeneratedRules) {
  // From the smallest rings up to C = 10^9 - 1. The type must be 64 bits wide: 4 * c * c for the
  // last value is about 4 * 10^18, past 32 bits and below the maximum of about 9.2 * 10^18.
  for (int64_t c : {0, 1, 2, 3, 4, 5, 8, 13, 30, 1000, 123456, 999999999}) {
    // The counts repeat for small c, where c = 1 gives 0, 1, 1, 1 and 4; a repeat costs a run and
    // changes nothing. The cut at 3000 below keeps inputs short: c = 30 asks for 3600 and gets
    // 3000, c = 13 keeps its 676.
    for (int64_t n : {int64_t{0}, int64_t{1}, c, c * c, 4 * c * c}) {
      if (c == 0 && n != 0) continue;  // no ring holds a passage
      for (const char* flag : {"1", "0", "-3"})
        expectGeneratedValid({std::to_string(c), std::to_string(std::min<int64_t>(n, 3000)), flag});
    }
  }
  const std::filesystem::path folder = std::filesystem::path(TEST_DATA_DIR) / "rings-testmaker";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // A recorded case is a group of files with one base name; taking the .args file visits each
    // group once.
    if (entry.path().extension() != ".args") continue;
    std::filesystem::path base = entry.path();
    base.replace_extension();
    // The .code file holds the recorded exit status, and a case with a nonzero one is passed over.
    // atoi also gives 0 for an empty file, which then counts as success.
    if (std::atoi(readFile(base.string() + ".code").c_str()) != 0) continue;
    RunResult run = runProgram("rings-validate", readFile(base.string() + ".out"), kTestmakerRules);
    EXPECT_EQ(run.status, 0) << base << ".out: " << run.err;
  }
}

}  // namespace
