// eqfix-gen: writes one random eqfix input from a seed and ranges
//
// Answers: eqfix-gen --seed=S [--T=LO..HI] [--n=LO..HI] [--k=LO..HI] [--p=LO..HI] [--t=LO..HI]
//   [--kind=digits|product|fail|uncapped|planted] writes one eqfix input, the same bytes for the
//   same options.
// Method: the draws of eqfix_gen.h, which the eqfix tests, tools/verify and the benchmarks share.
// Cost: linear in the digits written.
// Right on: any ranges it accepts; a test generator, not a solver.
// Wrong or stops on: a malformed option or an empty range: a one-line refusal and status 2.
#include <cstdio>
#include <iostream>
#include <vector>

#include "command_line.h"
#include "eqfix_gen.h"

namespace {

const char kUsage[] =
    "usage: eqfix-gen --seed=S [--T=LO..HI] [--n=LO..HI] [--k=LO..HI] [--p=LO..HI] [--t=LO..HI]\n"
    "                 [--kind=digits|product|fail|uncapped|planted]\n"
    "Writes one eqfix input of T tests (default 1) to standard output; the same options write the\n"
    "same bytes with any standard library. Each value is drawn uniformly in its range, a single\n"
    "number fixes it; the defaults are the sums group of eqfix/problem.txt.\n"
    "  --kind=digits   n random digits (default n 2..8), k (default 0..3, at most n - 1),\n"
    "                  p (default 1..60), t (default 1)\n"
    "  --kind=product  a*b=c for one-digit a and b: an equation with \"*\" that sums alone\n"
    "                  rarely match (k = 1, t = 2; p drawn, --n, --k, --t do not apply)\n"
    "  --kind=fail     n alternating 1s and 2s with k = n - 1: no equation for any p >= 2, so a\n"
    "                  search tries its whole space (--k does not apply)\n"
    "  --kind=uncapped as digits, but k as drawn, even n or more: then the answer is Fail\n"
    "  --kind=planted  the digits of an equation that holds: k + 1 sides whose digit sums agree\n"
    "                  modulo p (k at most n - 1), so there is an answer even with many signs\n"
    "Exit 2: bad command line (one line on standard error, nothing written).\n";

constexpr int64_t kInt32Max = 2147483647;
// Digit strings stay small enough to hold: the programs' own limits are far below.
constexpr int64_t kMostDigits = 100000000;

eqfix_gen::Shape shapeOf(const generators::CommandLine& line) {
  eqfix_gen::Shape shape;
  const std::string kind = line.word("kind", {"digits", "product", "fail", "uncapped", "planted"});
  shape.kind = kind == "product"    ? eqfix_gen::Kind::product
               : kind == "fail"     ? eqfix_gen::Kind::fail
               : kind == "uncapped" ? eqfix_gen::Kind::uncapped
               : kind == "planted"  ? eqfix_gen::Kind::planted
                                    : eqfix_gen::Kind::digits;
  const bool product = shape.kind == eqfix_gen::Kind::product;
  for (const char* name : {"n", "k", "t"})
    if (product && line.has(name))
      generators::refuseCommandLine(std::string("--") + name + " does not apply to --kind=product");
  if (shape.kind == eqfix_gen::Kind::fail && line.has("k"))
    generators::refuseCommandLine("--k does not apply to --kind=fail");
  shape.n = line.span("n", shape.n, {1, kMostDigits});
  shape.k = line.span("k", shape.k, {0, kInt32Max});
  shape.p = line.span("p", shape.p, {1, kInt32Max});
  shape.t = line.span("t", shape.t, {1, 2});
  return shape;
}

}  // namespace

int main(int argc, char** argv) {
  const generators::CommandLine line(argc, argv, kUsage, {"seed", "T", "n", "k", "p", "t", "kind"},
                                     {});
  const uint64_t seed = line.seed();
  const generators::Span tests = line.span("T", {1, 1}, {0, kMostDigits});
  const eqfix_gen::Shape shape = shapeOf(line);
  generators::Random random(seed);
  const int64_t count = generators::within(random, tests);
  std::cout << count << '\n';
  for (int64_t i = 0; i < count; ++i)
    std::cout << eqfix_gen::recordLine(eqfix_gen::randomRecord(random, shape));
  return 0;
}
