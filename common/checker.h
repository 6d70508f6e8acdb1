// What the answer checkers share: the three-file command line, the one-line verdict with its
// exit status, and the comparison of whitespace-separated tokens.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

enum class Verdict { Accepted = 0, WrongAnswer = 1, Malformed = 2 };

[[noreturn]] inline void verdict(Verdict kind, const std::string& message) {
  static const char* const kWords[] = {"ok", "wrong answer", "malformed answer"};
  std::printf("%s: %s\n", kWords[static_cast<int>(kind)], message.c_str());
  std::exit(static_cast<int>(kind));
}

// A checker's inputs, read whole: the test's input, the reference answer, the answer to judge.
struct CheckFiles {
  std::string input, expected, answer;
};

inline std::string readWholeFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "%s: cannot read %s\n", PROGRAM_NAME, path);
    std::exit(3);
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

inline CheckFiles readCheckFiles(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s INPUT EXPECTED ANSWER\n", PROGRAM_NAME);
    std::exit(3);
  }
  return {readWholeFile(argv[1]), readWholeFile(argv[2]), readWholeFile(argv[3])};
}

inline std::vector<std::string> tokens(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> result;
  for (std::string token; stream >> token;) result.push_back(token);
  return result;
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// Whether the token is a decimal integer: an optional "-", then digits.
inline bool isInteger(const std::string& token) {
  size_t start = !token.empty() && token[0] == '-' ? 1 : 0;
  if (start == token.size()) return false;
  for (size_t i = start; i < token.size(); ++i)
    if (token[i] < '0' || token[i] > '9') return false;
  return true;
}

// Exact comparison of integer tokens; names the first difference.
[[noreturn]] inline void compareIntegerTokens(const std::string& expectedText,
                                              const std::string& answerText) {
  std::vector<std::string> expected = tokens(expectedText), answer = tokens(answerText);
  for (size_t i = 0; i < answer.size(); ++i)
    if (!isInteger(answer[i]))
      verdict(Verdict::Malformed, "token " + std::to_string(i + 1) + " \"" + answer[i] +
                                      "\" is not an integer");
  for (size_t i = 0; i < expected.size() && i < answer.size(); ++i)
    if (answer[i] != expected[i])
      verdict(Verdict::WrongAnswer, "token " + std::to_string(i + 1) + " is " + answer[i] +
                                        ", expected " + expected[i]);
  if (answer.size() != expected.size())
    verdict(Verdict::WrongAnswer, std::to_string(answer.size()) + " tokens, expected " +
                                      std::to_string(expected.size()));
  verdict(Verdict::Accepted, std::to_string(answer.size()) + " tokens");
}
