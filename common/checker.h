// What the answer checkers share: the command line with its --help, reading the three files, the
// one-line verdict with its exit status, and reading answers token by token, so that spaces,
// line ends (CRLF too) and trailing blank lines never decide a verdict.
//   0 ok                accepted
//   1 wrong answer      the solver's answer is wrong
//   2 malformed answer  the answer cannot be read as the format writes it (or not at all)
//   3 judge error       the INPUT or EXPECTED file is faulty (the message names it), the answer
//                       beats the expected one, or the checker was called wrongly
// A missing, unreadable or directory ANSWER is the solver's fault, never a judge error.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "integer_text.h"
#include "printable.h"

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME is set by the build to the deliverable's name"
#endif

enum class Verdict { Accepted = 0, WrongAnswer = 1, Malformed = 2, JudgeError = 3 };

// The verdict line goes to standard output; a judge error also goes to standard error, where a
// judging system looks for its own faults.
[[noreturn]] inline void verdict(Verdict kind, const std::string& message) {
  static const char* const kWords[] = {"ok", "wrong answer", "malformed answer", "judge error"};
  std::string line = std::string(kWords[static_cast<int>(kind)]) + ": " + common::printable(message);
  std::printf("%s\n", line.c_str());
  if (kind == Verdict::JudgeError) std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, line.c_str());
  std::exit(static_cast<int>(kind));
}

// A checker's files, read whole: the test's input, the reference answer, the answer to judge,
// with the paths that messages name.
struct CheckFiles {
  std::string inputPath, expectedPath, answerPath;
  std::string input, expected, answer;
};

// The whole file, or nothing when it is missing, unreadable or a directory.
inline std::optional<std::string> readWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string contents;
  char buffer[1 << 16];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    contents.append(buffer, got);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return contents;
}

inline std::string checkerHelp(const std::string& judging) {
  return std::string("usage: ") + PROGRAM_NAME + " INPUT EXPECTED ANSWER\n" + judging +
         "Answers are read token by token: spaces, CRLF line ends and trailing blank lines are\n"
         "accepted. One verdict line on standard output; exit status:\n"
         "  0 ok                accepted\n"
         "  1 wrong answer      the answer is wrong\n"
         "  2 malformed answer  the answer cannot be read as the format writes it (a missing,\n"
         "                      unreadable or directory ANSWER file included)\n"
         "  3 judge error       the INPUT or EXPECTED file is faulty (the message names it),\n"
         "                      or the answer beats the expected one, or the checker ran out\n"
         "                      of memory; also on standard error\n";
}

// The INPUT or EXPECTED file: the jury's, so a file that cannot be read is a judge error.
inline std::string readJuryFile(const std::string& path, const std::string& role) {
  std::optional<std::string> contents = readWholeFile(path);
  if (!contents) verdict(Verdict::JudgeError, "the " + role + " file " + path + " cannot be read");
  return *contents;
}

// A checker that runs out of memory has judged nothing: the judging system's fault, so the run
// ends as a judge error, written without allocating, instead of an abort.
inline void judgeErrorWhenOutOfMemory() {
  std::set_new_handler([] {
    std::fputs("judge error: out of memory\n", stdout);
    std::fprintf(stderr, "%s: judge error: out of memory\n", PROGRAM_NAME);
    std::exit(static_cast<int>(Verdict::JudgeError));
  });
}

// `judging` says in a few lines what the checker accepts, for --help.
inline CheckFiles readCheckFiles(int argc, char** argv, const std::string& judging) {
  judgeErrorWhenOutOfMemory();
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      std::fputs(checkerHelp(judging).c_str(), stdout);
      std::exit(0);
    }
  }
  if (argc != 4)
    verdict(Verdict::JudgeError, std::string("usage: ") + PROGRAM_NAME +
                                     " INPUT EXPECTED ANSWER (see --help)");
  CheckFiles files{argv[1], argv[2], argv[3], readJuryFile(argv[1], "input"),
                   readJuryFile(argv[2], "expected"), ""};
  std::optional<std::string> answer = readWholeFile(files.answerPath);
  if (!answer) verdict(Verdict::Malformed, "the answer file " + files.answerPath + " cannot be read");
  files.answer = *answer;
  return files;
}

inline std::vector<std::string> tokens(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> result;
  for (std::string token; stream >> token;) result.push_back(token);
  return result;
}

// The values of a test's input, read in order; any fault in it is a judge error naming the file.
// `where` ("test 3: ") is put before the value's name in messages.
struct InputValues {
  std::string path;
  std::vector<std::string> values;
  size_t next = 0;
  std::string where;

  InputValues(const std::string& inputPath, const std::string& input)
      : path(inputPath), values(tokens(input)) {}

  [[noreturn]] void fail(const std::string& what) const {
    verdict(Verdict::JudgeError, "the input file " + path + ": " + where + what);
  }

  std::string word(const std::string& name) {
    if (next == values.size()) fail(name + " is missing");
    return values[next++];
  }

  int64_t integer(const std::string& name, int64_t low = std::numeric_limits<int64_t>::min(),
                  int64_t high = std::numeric_limits<int64_t>::max()) {
    std::string text = word(name);
    int64_t value = 0;
    std::string fault = common::integerFault(text, value);
    if (!fault.empty()) fail(name + " \"" + text + "\" " + fault);
    if (value < low || value > high)
      fail(name + " = " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
           std::to_string(high));
    return value;
  }
};

// A judge error about the expected file.
[[noreturn]] inline void faultyExpected(const CheckFiles& files, const std::string& what) {
  verdict(Verdict::JudgeError, "the expected file " + files.expectedPath + ": " + what);
}

// Exact comparison of `count` integer tokens: the expected ones must be there, the answer's are
// judged. Names the first difference.
[[noreturn]] inline void compareIntegerTokens(const CheckFiles& files, int64_t count) {
  std::vector<std::string> expected = tokens(files.expected), answer = tokens(files.answer);
  int64_t unused = 0;
  if (static_cast<int64_t>(expected.size()) != count)
    faultyExpected(files, std::to_string(expected.size()) + " tokens, the input asks for " +
                              std::to_string(count));
  for (size_t i = 0; i < expected.size(); ++i) {
    std::string fault = common::integerFault(expected[i], unused);
    if (!fault.empty())
      faultyExpected(files, "token " + std::to_string(i + 1) + " \"" + expected[i] + "\" " + fault);
  }
  for (size_t i = 0; i < answer.size(); ++i) {
    std::string fault = common::integerFault(answer[i], unused);
    if (!fault.empty())
      verdict(Verdict::Malformed, "token " + std::to_string(i + 1) + " \"" + answer[i] + "\" " + fault);
  }
  for (size_t i = 0; i < expected.size() && i < answer.size(); ++i)
    if (answer[i] != expected[i])
      verdict(Verdict::WrongAnswer, "token " + std::to_string(i + 1) + " is " + answer[i] +
                                        ", expected " + expected[i]);
  if (answer.size() != expected.size())
    verdict(Verdict::WrongAnswer, std::to_string(answer.size()) + " tokens, expected " +
                                      std::to_string(expected.size()));
  verdict(Verdict::Accepted, std::to_string(answer.size()) + " tokens");
}
