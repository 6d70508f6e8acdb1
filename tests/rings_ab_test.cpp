// The sparse-graph rings solvers rings-a and rings-b: a table of worked and edge cases with each
// program's answer (the two differ on points outside the structure), and seeded cross-checks of
// both programs against an independent shortest route, with byte-equal output wherever every
// route length is a whole number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/rings_reference.h"
#include "support/run_program.h"

namespace {

const std::vector<std::string> kPrograms = {"rings-a", "rings-b"};

struct Case {
  std::string what, input, expectedA, expectedB;  // expected lines without their "\n"
};

const std::vector<Case> kCases = {
    {"first worked example", "1 2\n2 0 1 0\n0 2 1 1\n", "6.000000000000000", "6.000000000000000"},
    {"second worked example", "1 2\n2 1 1 0\n2 1 1 0\n", "1.414213562373095", "1.414213562373095"},
    {"S = T on a passage end", "1 2\n2 0 1 0\n1 0 1 0\n", "0.000000000000000", "0.000000000000000"},
    {"S = T = (0, 0), C = 0", "0 0\n0 0 0 0\n", "0.000000000000000", "0.000000000000000"},
    {"S = T outside", "0 2\n5 5 5 5\n", "-1", "-1"},
    {"n = 0, one side of ring 3", "0 5\n3 1 3 -2\n", "3.000000000000000", "3.000000000000000"},
    {"n = 0, around a corner", "0 5\n3 1 1 3\n", "4.000000000000000", "4.000000000000000"},
    {"n = 0, the closing edge is the short way", "0 3\n3 -2 2 -3\n", "2.000000000000000",
     "2.000000000000000"},
    {"n = 0, opposite corners", "0 3\n3 3 -3 -3\n", "12.000000000000000", "12.000000000000000"},
    {"n = 0, the other opposite corners", "0 3\n-3 3 3 -3\n", "12.000000000000000",
     "12.000000000000000"},
    {"n = 0, different rings", "0 5\n1 0 2 0\n", "-1", "-1"},
    {"S beyond C on the positive side", "1 2\n2 0 1 0\n3 0 1 1\n", "-1", "-1"},
    {"S = (-C - 1, 0): passes rings-a's test, unreachable", "1 2\n2 0 1 0\n-3 0 1 1\n", "-1", "-1"},
    {"S, T on one ring beyond C on the negative side", "0 2\n-7 0 0 -7\n", "14.000000000000000",
     "-1"},
    {"passage ends beyond C: no corners for rings-b", "2 1\n1 0 2 0\n0 2 0 0\n1 0 0 0\n",
     "7.000000000000000", "-1"},
    {"passages meet at (0, 0)", "2 3\n1 1 0 0\n0 0 -1 0\n1 1 -1 0\n", "2.414213562373095",
     "2.414213562373095"},
    {"(0, 0) has no ring edge", "1 3\n0 0 2 0\n0 1 0 0\n", "-1", "-1"},
    {"corner end points on every side", "3 3\n3 3 2 2\n-3 -3 -2 -2\n3 -3 2 -2\n3 3 -2 -2\n",
     "9.414213562373096", "9.414213562373096"},
    {"crossing passages do not connect", "2 2\n2 1 -1 0\n-2 1 1 0\n2 1 1 0\n", "7.162277660168380",
     "7.162277660168380"},
    {"repeated and zero-length passages", "3 2\n2 0 1 0\n2 0 1 0\n1 1 1 1\n0 2 1 1\n",
     "6.000000000000000", "6.000000000000000"},
    {"n < 0 reads no passage", "-3 4\n0 2 2 0\n", "4.000000000000000", "4.000000000000000"},
    {"no input at all", "", "0.000000000000000", "0.000000000000000"},
    {"input ends inside the S, T line", "1 3\n1 0 0 0\n1 1\n", "2.000000000000000",
     "2.000000000000000"},
    {"huge n on a short input", "2000000000 4\n1 1 2 2\n", "0.000000000000000",
     "0.000000000000000"},
    {"coordinates of magnitude 10^9",
     "0 1000000000\n1000000000 -1000000000 -1000000000 1000000000\n", "4000000000.000000000000000",
     "4000000000.000000000000000"},
};

TEST(RingsAB, EachProgramAnswersTheCaseTable) {
  for (const Case& c : kCases) {
    for (const auto& [program, expected] :
         {std::pair{kPrograms[0], c.expectedA}, std::pair{kPrograms[1], c.expectedB}}) {
      RunResult run = runProgram(program, c.input);
      EXPECT_EQ(run.out, expected + "\n") << c.what << ": " << shellLine(program, c.input);
      EXPECT_EQ(run.status, 0) << c.what;
      EXPECT_EQ(run.err, "") << c.what;
    }
  }
}

// Beyond ±10^9 a 32-bit ring length can wrap. Where it wraps to a positive number the answer is
// the wrapped one; where it wraps below zero the search would chase its own tail, so the run stops.
TEST(RingsAB, WrappedRingLengths) {
  struct Run {
    std::string program, input, out, err;
    int status;
  };
  const std::string farApart = "0 2147483647\n-2147483647 0 2147483647 0\n";
  const std::string minimumX = "0 0\n-2147483648 0 0 0\n";
  const std::vector<Run> runs = {
      {"rings-a", farApart, "4294967296.000000000000000\n", "", 0},
      {"rings-b", farApart, "", "rings-b: a ring length wrapped around 32 bits to below zero\n", 1},
      {"rings-a", minimumX, "", "rings-a: a ring length wrapped around 32 bits to below zero\n", 1},
      {"rings-b", minimumX, "", "rings-b: a ring length wrapped around 32 bits to below zero\n", 1},
  };
  for (const Run& r : runs) {
    RunResult run = runProgram(r.program, r.input);
    EXPECT_EQ(run.out, r.out) << shellLine(r.program, r.input);
    EXPECT_EQ(run.err, r.err) << shellLine(r.program, r.input);
    EXPECT_EQ(run.status, r.status) << shellLine(r.program, r.input);
  }
}

// Structured random tests with S and T inside: both programs agree with the reference length.
// With whole passage lengths every sum is exact, so the two must print the same bytes. The bands
// reach the largest radius, and down to the centre.
TEST(RingsAB, SeededTestsAgreeWithTheReferenceRoute) {
  struct Shape {
    rings_gen::TestShape shape;
    int32_t tests;
  };
  const rings_gen::Layout band = rings_gen::Layout::band;
  const std::vector<Shape> shapes = {
      {{2, 5, false}, 40},
      {{6, 20, false}, 60},
      {{30, 300, false}, 30},
      {{4, 10, true}, 40},
      {{15, 60, true}, 30},
      {{1000000, 80, false, 1000000, 40, band, 1, 10, 40}, 20},
      {{20, 60, false, 20, 20, band, 1, 20, 20}, 20},
  };
  uint64_t seed = 20261214;
  for (const Shape& s : shapes) {
    for (int32_t i = 0; i < s.tests; ++i) {
      rings_reference::RingsTest test = rings_gen::randomTest(++seed, s.shape);
      std::optional<long double> expected = rings_reference::shortestRoute(test);
      if (s.shape.layout == band) {
        EXPECT_TRUE(expected.has_value()) << "seed " << seed << ": a band always has a route";
      }
      std::vector<std::string> outs;
      for (const std::string& program : kPrograms) {
        RunResult run = runProgram(program, test.text);
        EXPECT_EQ(rings_reference::answerMismatch(run.out, expected), "")
            << "seed " << seed << ": " << shellLine(program, test.text);
        EXPECT_EQ(run.status, 0) << "seed " << seed << ": " << shellLine(program, test.text);
        outs.push_back(run.out);
      }
      if (s.shape.integerLengths) {
        EXPECT_EQ(outs[0], outs[1]) << "seed " << seed << ": " << shellLine("rings-a", test.text);
      }
    }
  }
}

}  // namespace
