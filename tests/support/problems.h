// The problems of the repository, as CMake found them: each folder that holds a declaration
// (problem.txt). Tests that run every problem's programs loop over these, so a new problem's
// folder is all it takes to include it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> problems() {
  std::vector<std::string> names;
  std::istringstream list(PROBLEMS);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

// PROBLEM-SUFFIX for every problem: its checkers ("check") or validators ("validate").
inline std::vector<std::string> programsOfEveryProblem(const std::string& suffix) {
  std::vector<std::string> names;
  for (const std::string& problem : problems()) names.push_back(problem + "-" + suffix);
  return names;
}
