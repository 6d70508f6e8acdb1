// rings-gen: writes one random structured rings input from a seed and ranges
//
// Answers: rings-gen --seed=S [--C=LO..HI] [--n=LO..HI] [--whole-lengths | --ladder=STEP |
//   --facing | --band=LO..HI] writes one rings input, the same bytes for the same options.
// Method: rings_gen.h's randomTest, which the rings tests, tools/verify and the benchmarks share.
// Cost: O(n log n) in the passages written.
// Right on: any ranges it accepts; a test generator, not a solver.
// Wrong or stops on: a malformed option or an empty range: a one-line refusal and status 2.
#include <algorithm>
#include <iostream>
#include <string>

#include "command_line.h"
#include "rings_gen.h"

namespace {

const char kUsage[] =
    "usage: rings-gen --seed=S [--C=LO..HI] [--n=LO..HI]\n"
    "                 [--whole-lengths | --ladder=STEP | --facing | --band=LO..HI]\n"
    "Writes one rings input to standard output; the same options write the same bytes with any\n"
    "standard library.\n"
    "  default          C in 1..12, n in 0..30 passages between neighbouring rings, favouring\n"
    "                   corners and shared end points; S and T inside, sometimes S = T\n"
    "  --whole-lengths  every passage has a whole length\n"
    "  --ladder=STEP    passage i joins ring STEP*i + 2 to ring STEP*i + 1, C the outermost;\n"
    "                   S the outer end of the last passage, T the inner end of the first\n"
    "                   (--n gives the count; --C does not apply)\n"
    "  --facing         no passage; S and T face each other across one ring, off its corners\n"
    "  --band=LO..HI    passages only between the rings C-W..C, W drawn in LO..HI, each pair of\n"
    "                   neighbouring rings joined at least once, the rest spread at random;\n"
    "                   S on ring C and T on ring C-W, or the other way round: a route always\n"
    "                   exists and crosses the whole band (HI at most the lowest C and n)\n"
    "Exit 2: bad command line (one line on standard error, nothing written).\n";

// Coordinates stay within what rings-validate accepts.
constexpr int64_t kMaxRadius = 1000000000;
constexpr int64_t kInt32Max = 2147483647;

rings_gen::TestShape shapeOf(const generators::CommandLine& line) {
  rings_gen::TestShape shape;
  generators::Span radius = line.span("C", {shape.minRadius, shape.maxRadius}, {1, kMaxRadius});
  generators::Span passages =
      line.span("n", {shape.minPassages, shape.maxPassages}, {0, kInt32Max});
  shape.minRadius = int32_t(radius.low);
  shape.maxRadius = int32_t(radius.high);
  shape.minPassages = int32_t(passages.low);
  shape.maxPassages = int32_t(passages.high);
  shape.integerLengths = line.has("whole-lengths");
  bool ladder = line.has("ladder"), facing = line.has("facing"), band = line.has("band");
  if (int(ladder) + int(facing) + int(shape.integerLengths) > 1)
    generators::refuseCommandLine("--whole-lengths, --ladder and --facing exclude each other");
  if (band && (ladder || facing || shape.integerLengths))
    generators::refuseCommandLine("--band excludes --whole-lengths, --ladder and --facing");
  if (facing) shape.layout = rings_gen::Layout::facing;
  if (band) {
    generators::Span width = line.span("band", {1, 1}, {1, kMaxRadius});
    if (width.high > std::min(radius.low, passages.low))
      generators::refuseCommandLine(
          "--band: the widest band needs at least as many rings (--C) and passages (--n)");
    shape.layout = rings_gen::Layout::band;
    shape.minBand = int32_t(width.low);
    shape.maxBand = int32_t(width.high);
  }
  if (ladder) {
    if (line.has("C")) generators::refuseCommandLine("--ladder sets C itself");
    shape.layout = rings_gen::Layout::ladder;
    shape.ladderStep = int32_t(line.single("ladder", 1, {1, kMaxRadius}));
    if (shape.ladderStep * int64_t(std::max(shape.maxPassages, 1) - 1) + 2 > kMaxRadius)
      generators::refuseCommandLine("--ladder: the outermost ring would pass 10^9");
  }
  return shape;
}

}  // namespace

int main(int argc, char** argv) {
  const generators::CommandLine line(argc, argv, kUsage, {"seed", "C", "n", "ladder", "band"},
                                     {"whole-lengths", "facing"});
  const uint64_t seed = line.seed();
  std::cout << rings_gen::randomTest(seed, shapeOf(line)).text;
  return 0;
}
