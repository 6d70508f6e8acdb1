// Radii around 2^28: the last printed digits of every rings solver hold only when segment
// lengths and path sums are formed with a 64-bit significand and rounded to double where they
// are stored. One recorded answer per program and test.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

TEST(RingsPrecision, LastDigitsReproducedByteForByte) {
  const std::string folder = std::string(TEST_DATA_DIR) + "/rings-precision/";
  for (const std::string test : {"01", "02", "03", "04", "05"}) {
    const std::string input = readFile(folder + test + ".in");
    for (const std::string program : {"rings-a", "rings-b", "rings-c", "rings-d"}) {
      EXPECT_EQ(runProgram(program, input).out, readFile(folder + test + "." + program + ".out"))
          << program << " < tests/data/rings-precision/" << test << ".in";
    }
  }
}

}  // namespace
