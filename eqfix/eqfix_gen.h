// The eqfix generator: seeded eqfix tests that the eqfix tests, tools/verify (through eqfix-gen),
// bench/ and bench/growth all draw, the same with every standard library (draws.h).
//
// API (stable):
//   eqfix_gen::EqfixRecord{n, k, p, t, s}   one test as the programs read it
//   Shape{n, k, p, t, alphabet, kind}       what randomRecord draws: spans LO..HI and the kind
//   randomRecord(random, shape) -> EqfixRecord
//   randomDigits(random, count, alphabet) -> count characters of the alphabet
//   recordLine(record) -> "n k p t s\n";  inputOf(records) -> the whole input, T first
//
// Kinds: `digits` draws n, then n characters of the alphabet (each character as likely, so a
// repeated one is likelier), then k (at most n - 1), p and t. `product` writes a*b=c for one-digit
// a and b, an equation with "*" that sums alone rarely match (224 as 2+2=4; 2918 as 2=91+8 for
// p = 97) (k = 1, t = 2, p drawn). `fail` writes n alternating
// 1s and 2s with k = n - 1: "=" in every gap, an equation that fails for every p >= 2, so that
// a search that does not prune tries its whole space. `uncapped` draws as `digits` but keeps k as
// drawn, so that k may be n or more and the only answer is "Fail". `planted` writes the digits of
// an equation that holds: n, k (at most n - 1), p and t drawn, then k + 1 sides of digits whose
// sums agree modulo p, so that "+" in every gap of a side and "=" between the sides is an answer
// even with a sign in nearly every gap. Spans are taken as given: a
// test may ask for values outside the problem's rules (n = 0, t = 3) to see how a program reads
// them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "draws.h"

namespace eqfix_gen {

struct EqfixRecord {
  int64_t n = 0, k = 0, p = 0, t = 0;
  std::string s;
};

enum class Kind { digits, product, fail, uncapped, planted };

struct Shape {
  generators::Span n{2, 8}, k{0, 3}, p{1, 60}, t{1, 1};
  std::string alphabet = "0123456789";
  Kind kind = Kind::digits;
};

// count characters of the alphabet, each character as likely.
inline std::string randomDigits(generators::Random& random, int64_t count,
                                const std::string& alphabet) {
  const std::vector<char> characters(alphabet.begin(), alphabet.end());
  std::string digits;
  for (int64_t i = 0; i < count; ++i) digits += generators::pickFrom(random, characters);
  return digits;
}

// A side of `length` digits whose digit sum is `value` modulo p (value < p, value <= 9): random
// digits with the last one chosen to fit, redrawn a few times, else zeros and the digit value.
inline std::string plantedSide(generators::Random& random, int64_t length, int64_t value,
                               int64_t p) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::string side = randomDigits(random, length - 1, "0123456789");
    int64_t sum = 0;
    for (char digit : side) sum += digit - '0';
    for (int64_t last = 0; last <= 9; ++last)
      if ((sum + last) % p == value) return side + char('0' + last);
  }
  return std::string(size_t(length - 1), '0') + char('0' + value);
}

// The digits of k + 1 sides of one common value modulo p, n digits in all (n > k).
inline std::string plantedDigits(generators::Random& random, int64_t n, int64_t k, int64_t p) {
  const int64_t value = generators::between(random, 0, std::min<int64_t>(p, 10) - 1);
  std::vector<int64_t> lengths(size_t(k + 1), 1);
  for (int64_t extra = n - k - 1; extra > 0; --extra)
    ++lengths[size_t(generators::between(random, 0, k))];
  std::string digits;
  for (int64_t length : lengths) digits += plantedSide(random, length, value, p);
  return digits;
}

inline EqfixRecord randomRecord(generators::Random& random, const Shape& shape) {
  EqfixRecord record;
  if (shape.kind == Kind::product) {
    const int64_t a = generators::between(random, 2, 9), b = generators::between(random, 2, 9);
    record.s = std::to_string(a) + std::to_string(b) + std::to_string(a * b);
    record.n = int64_t(record.s.size());
    record.k = 1;
    record.p = generators::within(random, shape.p);
    record.t = 2;
    return record;
  }
  record.n = generators::within(random, shape.n);
  if (shape.kind == Kind::planted) {
    record.k = std::min(generators::within(random, shape.k), record.n - 1);
    record.p = generators::within(random, shape.p);
    record.t = generators::within(random, shape.t);
    record.s = plantedDigits(random, record.n, record.k, record.p);
    return record;
  }
  if (shape.kind == Kind::fail) {
    for (int64_t i = 0; i < record.n; ++i) record.s += i % 2 == 0 ? '1' : '2';
    record.k = record.n - 1;
  } else {
    record.s = randomDigits(random, record.n, shape.alphabet);
    record.k = generators::within(random, shape.k);
    if (shape.kind == Kind::digits)
      record.k = std::min(record.k, std::max<int64_t>(record.n - 1, 0));
  }
  record.p = generators::within(random, shape.p);
  record.t = generators::within(random, shape.t);
  return record;
}

inline std::string recordLine(const EqfixRecord& record) {
  return std::to_string(record.n) + " " + std::to_string(record.k) + " " +
         std::to_string(record.p) + " " + std::to_string(record.t) + " " + record.s + "\n";
}

inline std::string inputOf(const std::vector<EqfixRecord>& records) {
  std::string input = std::to_string(records.size()) + "\n";
  for (const EqfixRecord& record : records) input += recordLine(record);
  return input;
}

}  // namespace eqfix_gen
