// The programs under a judge's memory limit (ulimit -v in the child): a request beyond the limit
// is refused before it is allocated, naming the size; an allocation that fails all the same
// stops with the one-line error. Either way the lines already computed are kept and the status
// is 1, never an abort.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

constexpr uint64_t kKiB = 1024;

struct LimitCase {
  std::string program, input;
  std::vector<std::string> args;
  uint64_t limitKiB;
  std::string out, err;
};

const std::string kFirstTest = "3 1 5 1 055\n";

// Tables of about 102.4 MB against a limit of 100 MiB (104.9 MB): they pass the check, but
// the program's own mappings leave no room for them.
const std::string kTablesJustBelowTheLimit = "157 0 1000 1 " + std::string(157, '7') + "\n";

const std::vector<LimitCase> kCases = {
    {"eqfix-f",
     "2\n" + kFirstTest + "2 0 268435456 1 99\n",
     {},
     1000000,
     "0+5=5\n",
     "eqfix-f: test 2: the tables need 4.1 GiB, more than the memory available\n"},
    {"eqfix-d",
     "2\n" + kFirstTest + "2 0 134217728 2 99\n",
     {},
     1000000,
     "0+5=5\n",
     "eqfix-d: test 2: the tables need 8.1 GiB, more than the memory available\n"},
    {"eqfix-g",
     "2\n" + kFirstTest + "6000 1 7 1 " + std::string(6000, '3') + "\n",
     {},
     1000000,
     "0+5=5\n",
     "eqfix-g: test 2: the tables need 5.1 GiB, more than the memory available\n"},
    {"eqfix-f",
     "2\n" + kFirstTest + kTablesJustBelowTheLimit,
     {},
     100 * 1024,
     "0+5=5\n",
     "eqfix-f: test 2: out of memory while building the tables\n"},
    {"tally-c",
     "1 1 300000000\n",
     {},
     1000000,
     "",
     "tally-c: the expansion of 300000000 items needs 1.1 GiB\n"},
    // 200 MB of items pass the check against about 195 MiB, and then do not fit.
    {"tally-c",
     "0 1 50000000\n",
     {},
     200000,
     "",
     "tally-c: out of memory while building the expansion\n"},
    {"rings-testmaker",
     "",
     {"12000", "500000000", "1"},
     1000000,
     "",
     "rings-testmaker: 500000000 passages need 7.5 GiB\n"},
};

TEST(MemoryLimit, RefusedOrStoppedWithEarlierLinesKept) {
  if (!memoryLimitsApply()) GTEST_SKIP() << "the sanitizer build cannot run under ulimit -v";
  for (const LimitCase& c : kCases) {
    const RunResult run = runProgramWithMemoryLimit(c.program, c.input, c.limitKiB * kKiB, c.args);
    const std::string where = "(ulimit -v " + std::to_string(c.limitKiB) + "; " +
                              shellLine(c.program, c.input, c.args).substr(0, 200) + ")";
    EXPECT_EQ(run.out, c.out) << where;
    EXPECT_EQ(run.err, c.err) << where;
    EXPECT_EQ(run.status, 1) << where;
  }
}

// 3000 passages on rings up to 100000 give rings-c and rings-d about 30000 vertices, whose distance
// matrix takes gigabytes: refused before it is allocated.
TEST(MemoryLimit, AllPairsSolversRefuseTheirMatrix) {
  if (!memoryLimitsApply()) GTEST_SKIP() << "the sanitizer build cannot run under ulimit -v";
  const std::vector<std::string> args = {"100000", "3000", "1"};
  const std::string test = runProgram("rings-testmaker", "", args).out;
  for (const std::string program : {"rings-c", "rings-d"}) {
    const RunResult run = runProgramWithMemoryLimit(program, test, 1000000 * kKiB);
    const std::string where = shellLine("rings-testmaker", "", args) + " | (ulimit -v 1000000; " +
                              "build/bin/" + program + ")";
    EXPECT_EQ(run.out, "") << where;
    EXPECT_EQ(run.err.rfind(program + ": ", 0), 0u) << where;
    EXPECT_NE(run.err.find(" vertices need "), std::string::npos) << run.err << where;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err << where;
    EXPECT_EQ(run.status, 1) << where;
  }
}

// A checker that runs out of memory on the jury's files has judged nothing: its own status, one
// line, never an abort; a validator keeps no token, so the same input fits. 64 MB of one token
// against a limit of 48 MiB.
TEST(MemoryLimit, CheckersSayTheyJudgedNothingValidatorsKeepNoToken) {
  if (!memoryLimitsApply()) GTEST_SKIP() << "the sanitizer build cannot run under ulimit -v";
  const uint64_t limit = 48 * 1024 * kKiB;
  const std::string huge(64 * 1000 * 1000, '7');
  const std::string test = "1\n" + std::to_string(huge.size()) + " 0 7 1 " + huge + "\n";

  const std::string input = testing::TempDir() + "memory_limit_eqfix.in";
  std::ofstream(input) << test;
  const RunResult checked =
      runProgramWithMemoryLimit("eqfix-check", "", limit, {input, input, input});
  EXPECT_EQ(checked.out, "judge error: out of memory\n");
  EXPECT_EQ(checked.err, "eqfix-check: judge error: out of memory\n");
  EXPECT_EQ(checked.status, 3);

  const RunResult validated =
      runProgramWithMemoryLimit("eqfix-validate", test, limit, {"--beyond-statement"});
  EXPECT_EQ(validated.out, "");
  EXPECT_EQ(validated.err, "");
  EXPECT_EQ(validated.status, 0);
}

}  // namespace
