// What the eqfix test files share: a test as the programs read it and the input of several tests
// (the eqfix generator's own, eqfix/eqfix_gen.h), one run that must answer every test
// with a line, and a table of whole inputs with the whole outputs they must give.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "eqfix/eqfix_gen.h"
#include "support/run_program.h"
#include "support/text.h"

using eqfix_gen::EqfixRecord;
using eqfix_gen::inputOf;

// The input of this test alone, also the way a failing test is shown.
inline std::string singleInput(const EqfixRecord& test) { return inputOf({test}); }

// Programs read a t other than 1 and 2 their own way: eqfix-c as allowing "*" (only t = 1 means
// sums), eqfix-d and eqfix-e as not (only t = 2 means products).
enum class OtherT { Sums, Products };

// The operators a program allows besides nothing: "=+" for t = 1, "=+*" for t = 2, and for any
// other t what the program makes of it.
inline std::string operatorsOf(int64_t t, OtherT other) {
  if (t == 1) return "=+";
  if (t == 2) return "=+*";
  return other == OtherT::Products ? "=+*" : "=+";
}

// The digits the programs use: the first n characters of s.
inline std::string digitsOf(const EqfixRecord& test) {
  return test.s.substr(0, static_cast<size_t>(test.n));
}

// One run of `program` over all `tests`, which must end normally with one line per test.
inline std::vector<std::string> answers(const std::string& program,
                                        const std::vector<EqfixRecord>& tests) {
  const std::string input = inputOf(tests);
  RunResult run = runProgram(program, input);
  EXPECT_EQ(run.status, 0) << run.err << shellLine(program, input);
  EXPECT_EQ(run.err, "") << shellLine(program, input);
  std::vector<std::string> lines = linesOf(run.out);
  EXPECT_EQ(lines.size(), tests.size()) << program << " wrote " << lines.size() << " lines";
  lines.resize(tests.size());
  return lines;
}

// A whole input and the whole output it must give.
struct RunCase {
  std::string input, expected;
};

// Each input gives exactly its output, with status 0 and nothing on standard error.
inline void expectOutputs(const std::string& program, const std::vector<RunCase>& cases) {
  for (const RunCase& c : cases) {
    RunResult run = runProgram(program, c.input);
    EXPECT_EQ(run.out, c.expected) << shellLine(program, c.input);
    EXPECT_EQ(run.status, 0) << run.err << shellLine(program, c.input);
    EXPECT_EQ(run.err, "") << shellLine(program, c.input);
  }
}
