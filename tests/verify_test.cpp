// tools/verify as a setter meets it: options refused in one line, missing programs named, every
// test kept where it can be rerun and validated again with its group's ranges, a kept folder
// never mixing two runs, progress on standard error only when asked for (tests are not run on a
// terminal), the smallest failing test it prints proven by the programs themselves, and a judge
// error shown as the jury's fault. Small problems and one test per group keep each run within
// seconds.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/run_program.h"

namespace {

const std::string kBuild = std::string(PROGRAM_DIR) + "/..";

RunResult verify(const std::vector<std::string>& args) { return runPath(VERIFY_PATH, "", args); }

std::string freshFolder() {
  std::string pattern = testing::TempDir() + "verify_XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder for verify");
  return pattern;
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The input of a line `printf 'TEXT' | PROGRAM`, with its "\n" escapes undone.
std::string printedInput(const std::string& line) {
  size_t begin = line.find("printf '") + 8, end = line.find("' | ", begin);
  std::string escaped = line.substr(begin, end - begin), text;
  for (size_t i = 0; i < escaped.size(); ++i) {
    bool newline = escaped[i] == '\\' && i + 1 < escaped.size() && escaped[i + 1] == 'n';
    text += newline ? '\n' : escaped[i];
    i += newline ? 1 : 0;
  }
  return text;
}

// The line of `text` that starts with `start` after its indentation, without its newline.
std::string lineStarting(const std::string& text, const std::string& start) {
  size_t at = text.find("\n  " + start);
  if (at == std::string::npos) at = text.find("\n    " + start);
  if (at == std::string::npos) return "";
  at = text.find_first_not_of(' ', at + 1);
  return text.substr(at, text.find('\n', at) - at);
}

// The status of rings-check on an answer, through files in folder.
int check(const std::string& folder, const std::string& input, const std::string& expected,
          const std::string& answer) {
  writeFile(folder + "/check.in", input);
  writeFile(folder + "/check.ans", expected);
  writeFile(folder + "/check.out", answer);
  return runProgram("rings-check", "",
                    {folder + "/check.in", folder + "/check.ans", folder + "/check.out"})
      .status;
}

TEST(Verify, RefusesBadOptionsWithStatus2AndOneLine) {
  const std::vector<std::vector<std::string>> cases = {{"--files", "0"},
                                                       {"--files", "-1"},
                                                       {"--time-limit", "0"},
                                                       {"--time-limit", "nan"},
                                                       {"nosuch"},
                                                       {"--keep", VERIFY_PATH},
                                                       {"--force"}};
  for (const std::vector<std::string>& args : cases) {
    RunResult run = verify(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "") << args[0];
  }
}

TEST(Verify, NamesProgramsNotBuiltWithAStatusOfTheirOwn) {
  RunResult run = verify({"squares", "--build", freshFolder()});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("squares-check, squares-validate, squares-a"), std::string::npos)
      << run.err;
}

// rings: fast programs, plain group names, and rings-d meant to fail the chords group.
TEST(Verify, KeepsEveryTestAndShrinksOneThatRingsDFails) {
  std::string keep = freshFolder();
  RunResult run = verify({"rings", "--files", "1", "--keep", keep, "--build", kBuild});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  for (const char* group : {"generated", "structured", "chords"}) {
    std::string base = keep + "/rings/" + group + "/01";
    EXPECT_EQ(runProgram("rings-b", readFile(base + ".in")).out, readFile(base + ".ans")) << base;
    // rings-validate $(cat ranges) < 01.in: the group's ranges, one line of options.
    std::string ranges = readFile(keep + "/rings/" + group + "/ranges");
    ASSERT_EQ(std::count(ranges.begin(), ranges.end(), '\n'), 1) << ranges;
    std::istringstream words(ranges);
    std::vector<std::string> options;
    for (std::string word; words >> word;) options.push_back(word);
    EXPECT_FALSE(options.empty()) << group;
    RunResult valid = runProgram("rings-validate", readFile(base + ".in"), options);
    EXPECT_EQ(valid.status, 0) << group << ": rings-validate " << ranges << valid.err;
  }
  EXPECT_EQ(readFile(keep + "/rings/generated/ranges"), "--C=1..30 --n=1..60 --generated\n");

  std::string proof = lineStarting(run.out, "smallest failing test of rings-d");
  ASSERT_NE(proof, "") << run.out;
  std::string input = printedInput(proof);
  std::string expected = runProgram("rings-b", input).out;
  std::string received = runProgram("rings-d", input).out;
  EXPECT_EQ(runProgram("rings-validate", input).status, 0) << input;
  EXPECT_EQ("expected " + expected, lineStarting(run.out, "expected ") + "\n");
  EXPECT_EQ("received " + received, lineStarting(run.out, "received ") + "\n");
  EXPECT_EQ(check(keep, input, expected, received), 1) << "rings-d fails it";
  EXPECT_EQ(check(keep, input, expected, runProgram("rings-c", input).out), 0)
      << "rings-c, meant to pass chords, passes it";
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// A folder holding anything is refused, so two test sets never mix. --force removes only what the
// marker of an earlier run says that run wrote, and only for the problems of this run: a folder
// without that marker, or holding anything else, is refused and left as it is.
TEST(Verify, RefusesAKeepFolderHoldingFilesUnlessAnEarlierRunWroteThem) {
  std::string keep = freshFolder();
  ASSERT_EQ(mkdir((keep + "/rings").c_str(), 0755), 0);
  writeFile(keep + "/rings/05.in", "not from a run of verify\n");
  const std::vector<std::string> run = {"rings",  "--files", "1",       "--no-shrink",
                                        "--keep", keep,      "--build", kBuild};
  std::vector<std::string> forced = run;
  forced.push_back("--force");
  for (const std::vector<std::string>& args : {run, forced}) {
    RunResult refused = verify(args);
    EXPECT_EQ(refused.status, 2) << refused.out << refused.err;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_TRUE(exists(keep + "/rings/05.in"));
  }

  std::string written = freshFolder();
  std::vector<std::string> tally = {"tally",  "--files", "1",       "--no-shrink",
                                    "--keep", written,   "--build", kBuild};
  ASSERT_EQ(verify(tally).status, 0);
  std::vector<std::string> rings = {"rings",  "--files", "1",       "--no-shrink",
                                    "--keep", written,   "--build", kBuild};
  EXPECT_EQ(verify(rings).status, 2) << "a folder holding an earlier run's tests, no --force";
  rings.push_back("--force");
  RunResult again = verify(rings);
  EXPECT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_TRUE(exists(written + "/rings/chords/01.in"));
  EXPECT_TRUE(exists(written + "/tally/large/01.in")) << "another problem's tests stay";
  EXPECT_EQ(verify(rings).status, 0) << "the marker now names rings too";

  writeFile(written + "/notes", "not a test\n");
  RunResult other = verify(rings);
  EXPECT_EQ(other.status, 2) << other.out << other.err;
  EXPECT_TRUE(exists(written + "/notes"));
  EXPECT_TRUE(exists(written + "/rings/chords/01.in"));
}

// A line per group on standard error with --progress; nothing there without it, since the tests'
// standard error is not a terminal.
TEST(Verify, ReportsEachGroupOnStandardErrorWhenAsked) {
  const std::vector<std::string> run = {"rings", "--files", "1", "--no-shrink", "--build", kBuild};
  RunResult quiet = verify(run);
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");

  std::vector<std::string> asked = run;
  asked.push_back("--progress");
  RunResult progress = verify(asked);
  EXPECT_EQ(progress.status, 0) << progress.err;
  EXPECT_EQ(progress.out.rfind("rings ", 0), 0u) << progress.out;  // the table, as ever
  std::vector<std::string> lines;
  std::istringstream err(progress.err);
  for (std::string line; std::getline(err, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << progress.err;
  const char* groups[] = {"generated", "structured", "chords"};
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].rfind("verify: rings group " + std::string(groups[i]) + ": 1 test made", 0),
              0u)
        << lines[i];
}

// A reference that writes garbage makes every expected file faulty: each checker run is a judge
// error, shown as such, and the run ends with the status of a faulty package.
TEST(Verify, ShowsAJudgeErrorAsTheJurysFault) {
  std::string build = freshFolder();
  ASSERT_EQ(mkdir((build + "/bin").c_str(), 0755), 0);
  for (const char* program :
       {"bin/tally-a", "bin/tally-c", "bin/tally-check", "bin/tally-validate", "bin/tally-gen"}) {
    std::string target = kBuild + "/" + program;
    ASSERT_EQ(symlink(target.c_str(), (build + "/" + program).c_str()), 0);
  }
  writeFile(build + "/bin/tally-b", "#!/bin/sh\necho not a count\n");
  ASSERT_EQ(chmod((build + "/bin/tally-b").c_str(), 0755), 0);

  RunResult run = verify({"tally", "--files", "1", "--build", build});
  EXPECT_EQ(run.status, 4) << run.out << run.err;
  EXPECT_NE(run.out.find("JE 1"), std::string::npos) << run.out;
  EXPECT_NE(lineStarting(run.out, "JUDGE ERROR (the jury's fault, not tally-c's)"), "") << run.out;
}

}  // namespace
