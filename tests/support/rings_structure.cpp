// rings-structure --seed=S [--C=LO..HI] [--n=LO..HI] [--whole-lengths | --ladder=STEP | --facing]:
// writes one rings input made by the test support's randomTest, so that tools/verify, the
// benchmarks and the tests draw their structured tests from one generator.
// Not a deliverable: it is built beside bin/, in tools/.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "rings_reference.h"
#include "validator.h"

namespace {

namespace validator = common::validator;

const char kUsage[] =
    "usage: rings-structure --seed=S [--C=LO..HI] [--n=LO..HI]\n"
    "                       [--whole-lengths | --ladder=STEP | --facing]\n"
    "Writes one rings input to standard output; the same options write the same bytes.\n"
    "  default          C in 1..12, n in 0..30 passages between neighbouring rings, favouring\n"
    "                   corners and shared end points; S and T inside, sometimes S = T\n"
    "  --whole-lengths  every passage has a whole length\n"
    "  --ladder=STEP    passage i joins ring STEP*i + 2 to ring STEP*i + 1, C the outermost;\n"
    "                   S the outer end of the last passage, T the inner end of the first\n"
    "                   (--n gives the count; --C does not apply)\n"
    "  --facing         no passage; S and T face each other across one ring, off its corners\n"
    "Exit 2: bad command line.\n";

// Coordinates stay within what rings-validate accepts.
constexpr int64_t kMaxRadius = 1000000000;

const validator::Format kOptions = {{"seed", "C", "n", "ladder"}, {"whole-lengths", "facing"}, ""};

// The value of an option given as one number within low … high.
int64_t single(const validator::Options& options, const std::string& name, int64_t low,
               int64_t high) {
  validator::Range range = options.ranges.at(name);
  if (range.low != range.high || range.low < low || range.low > high)
    validator::refuseCommandLine("--" + name + " takes one number in " + std::to_string(low) +
                                 ".." + std::to_string(high));
  return range.low;
}

// A range option within low … high into least and most; they stay as they are when not given.
void setRange(const validator::Options& options, const std::string& name, int64_t low,
              int64_t high, int32_t& least, int32_t& most) {
  auto given = options.ranges.find(name);
  if (given == options.ranges.end()) return;
  if (given->second.low < low || given->second.high > high)
    validator::refuseCommandLine("--" + name + " must lie within " + std::to_string(low) + ".." +
                                 std::to_string(high));
  least = int32_t(given->second.low);
  most = int32_t(given->second.high);
}

rings_reference::TestShape shapeOf(const validator::Options& options) {
  rings_reference::TestShape shape;
  setRange(options, "C", 1, kMaxRadius, shape.minRadius, shape.maxRadius);
  setRange(options, "n", 0, validator::kInt32Max, shape.minPassages, shape.maxPassages);
  shape.integerLengths = options.flags.count("whole-lengths") > 0;
  bool ladder = options.ranges.count("ladder") > 0, facing = options.flags.count("facing") > 0;
  if (int(ladder) + int(facing) + int(shape.integerLengths) > 1)
    validator::refuseCommandLine("--whole-lengths, --ladder and --facing exclude each other");
  if (facing) shape.layout = rings_reference::Layout::facing;
  if (ladder) {
    if (options.ranges.count("C")) validator::refuseCommandLine("--ladder sets C itself");
    shape.layout = rings_reference::Layout::ladder;
    shape.ladderStep = int32_t(single(options, "ladder", 1, kMaxRadius));
    if (shape.ladderStep * int64_t(std::max(shape.maxPassages, 1) - 1) + 2 > kMaxRadius)
      validator::refuseCommandLine("--ladder: the outermost ring would pass 10^9");
  }
  return shape;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  const validator::Options options = validator::parseOptions(argc, argv, kOptions);
  if (!options.ranges.count("seed")) validator::refuseCommandLine("--seed is required");
  const uint64_t seed = uint64_t(single(options, "seed", 0, validator::kInt64Max));
  std::cout << rings_reference::randomTest(seed, shapeOf(options)).text;
  return 0;
}
