// Runs a built program as a black box: standard input in; standard output, standard error and
// exit status out. Every test of the package goes through here.
#pragma once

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

// The same for a program outside the bin folder, such as a tool, given by its path.
RunResult runPath(const std::string& path, const std::string& input,
                  const std::vector<std::string>& args = {});

// The same run as a shell line, for failure messages that can be pasted into a terminal.
std::string shellLine(const std::string& program, const std::string& input,
                      const std::vector<std::string>& args = {});

// Whole contents of a file; an unreadable file fails the calling test.
std::string readFile(const std::string& path);
