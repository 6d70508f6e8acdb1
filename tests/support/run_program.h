// Runs a built program as a black box: standard input in; standard output, standard error and
// exit status out. Every test of the package goes through here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal number when the program was killed
};

// `program` is a deliverable's name (looked up in the build's bin folder).
RunResult runProgram(const std::string& program, const std::string& input,
                     const std::vector<std::string>& args = {});

// The same run with the child's address space limited to `addressSpaceBytes` (0: no limit), as
// a judge limits it with ulimit -v.
RunResult runProgramWithMemoryLimit(const std::string& program, const std::string& input,
                                    uint64_t addressSpaceBytes,
                                    const std::vector<std::string>& args = {});

// Whether programs can run under such a limit: not in the sanitizer build, whose
// AddressSanitizer reserves terabytes of address space at start and so cannot start under
// ulimit -v at all.
inline bool memoryLimitsApply() {
#ifdef SANITIZED_BUILD
  return false;
#else
  return true;
#endif
}

// The same for a program outside the bin folder, such as a tool, given by its path.
RunResult runPath(const std::string& path, const std::string& input,
                  const std::vector<std::string>& args = {});

// The program run with `input` written into a pipe whose write end stays open until the program
// ends or `guardSeconds` pass (a guard against hanging forever, not a measure of speed); then the
// pipe is closed. `endedWithInputOpen` says whether the program ended before that.
struct OpenPipeRun {
  RunResult run;
  bool endedWithInputOpen = false;
};
OpenPipeRun runOnOpenPipe(const std::string& program, const std::string& input,
                          const std::vector<std::string>& args, int guardSeconds);

// The same run as a shell line, for failure messages that can be pasted into a terminal.
std::string shellLine(const std::string& program, const std::string& input,
                      const std::vector<std::string>& args = {});

// Whole contents of a file; an unreadable file fails the calling test.
std::string readFile(const std::string& path);
