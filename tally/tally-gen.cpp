// tally-gen: writes one random tally input from a seed and ranges
//
// Answers: tally-gen --seed=S [--n=LO..HI] [--steps=LO..HI] [--last=C] writes one tally input,
//   the same bytes for the same options.
// Method: the draws of tally_gen.h, which the tally tests, tools/verify and the benchmarks share.
// Cost: linear in the counts written.
// Right on: any ranges it accepts; a test generator, not a solver.
// Wrong or stops on: a malformed option or an empty range: a one-line refusal and status 2.
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "tally_gen.h"

namespace {

const char kUsage[] =
    "usage: tally-gen --seed=S [--n=LO..HI] [--steps=LO..HI] [--last=C]\n"
    "Writes one tally input to standard output; the same options write the same bytes with any\n"
    "standard library. n counts (default 1..60), each the one before (0 before the first) plus a\n"
    "step drawn uniformly in --steps (default 0..1, what tally-a accepts; a single number fixes\n"
    "it: --steps=1 counts 1, 2, ..., n). --last=C then scales the counts so that the last is\n"
    "exactly C, an expansion of exactly C items: each count c becomes c * C / cn, rounded down\n"
    "(with every step 0, only the last count is C: one item repeated C times); it needs --n\n"
    "from 1. m is the length of the whole expansion, the one m for which every solver writes\n"
    "all of it.\n"
    "Exit 2: bad command line, also counts that could pass 2^31 - 1 (one line on standard\n"
    "error, nothing written).\n";

constexpr int64_t kInt32Max = 2147483647;

}  // namespace

int main(int argc, char** argv) {
  const generators::CommandLine line(argc, argv, kUsage, {"seed", "n", "steps", "last"}, {});
  const uint64_t seed = line.seed();
  const generators::Span counts = line.span("n", {1, 60}, {0, kInt32Max});
  const generators::Span steps = line.span("steps", {0, 1}, {0, kInt32Max});
  if (steps.high > 0 && counts.high > kInt32Max / steps.high)
    generators::refuseCommandLine("--n times the largest step passes 2^31 - 1");
  const bool endsAtLast = line.has("last");
  const int64_t last = line.single("last", 0, {0, kInt32Max});
  if (endsAtLast && counts.low == 0)
    generators::refuseCommandLine("--last needs at least one count: --n from 1");
  generators::Random random(seed);
  std::vector<int64_t> drawn = tally_gen::randomCounts(random, counts, steps);
  if (endsAtLast) drawn = tally_gen::endingAt(std::move(drawn), last);
  // Written in pieces: the benchmarks ask for ten million counts.
  std::string text =
      std::to_string(tally_gen::expansionLength(drawn)) + " " + std::to_string(drawn.size()) + "\n";
  for (size_t i = 0; i < drawn.size(); ++i) {
    text += (i == 0 ? "" : " ") + std::to_string(drawn[i]);
    if (text.size() > (1 << 16)) {
      std::cout << text;
      text.clear();
    }
  }
  std::cout << text << '\n';
  return 0;
}
