// eqfix-c: memoized search: meant for small n and p
//
// Answers: T, then per test n k p t s; prints per test the equation of the smallest common side
//   value with each side as far right as it can start, or "Fail". t = 1 allows "+", any other t
//   "+" and "*".
// Method: for every stretch s[a..b-1] and residue r it decides once whether the stretch can be
//   written with the allowed signs so that its value is r, and keeps the first text found: the
//   plain number when it has the value, else the leftmost split point and, there, the smallest
//   left value (for products the first pair of `productPairs`). A table over all residues then
//   cuts the digits into k + 1 sides of one value. Shares no answer logic with the table solvers.
// Cost: per test, p² product pairs (built for every test, also for t = 1); memo tables of
//   n(n+1)/2 · p keys of the chosen kind, each costing its split points times p memo look-ups;
//   then n(n+1)/2 · p · (k + 1) steps over side tables of (k + 2) · p · (n + 1) cells.
// Right on: small n and p, p up to 46341 (signed 32-bit arithmetic stays exact).
// Wrong or stops on: stops on p below 1, p above 46341, a negative n, fewer than n characters in
//   s, and product pairs or tables that would not fit in memory (checked before they are made);
//   any failed allocation stops with "out of memory". A test the input ends before or inside
//   prints "Fail"; k below 0 prints "Fail".
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fail.h"
#include "memory_check.h"

namespace {

// Beyond this modulus (p − 1)² leaves signed 32 bits, so the pair products would wrap.
constexpr int32_t kLargestExactModulus = 46341;

using ResiduePair = std::pair<int32_t, int32_t>;
// For each residue r, the pairs (x, y) with x · y ≡ r (mod p), ordered by x, then y.
using ProductPairs = std::vector<std::vector<ResiduePair>>;

// Key (first digit a, end b, residue r) of the digits s[a..b-1]; an empty text means that no
// expression of that kind has the value, an absent key that it has not been computed yet.
using MemoKey = std::tuple<int32_t, int32_t, int32_t>;
using Memo = std::map<MemoKey, std::string>;

// Kept from test to test: a test empties only the tables of the kind it uses, before it starts,
// so every stored text is determined by its key within that test alone, while the other kind's
// tables keep what an earlier test left. That cannot change a line, but it is memory held, and
// the memory check counts it: whether a test stops for memory can depend on the tests before it,
// which is this solver's behaviour (one run's memory, not one test's).
struct Memos {
  Memo sumMemo;            // "+" only
  Memo productMemo;        // "*" only
  Memo sumOfProductsMemo;  // "+" and "*", "*" binding more tightly
};

// What the expression searches of one test read and fill.
struct ExpressionSearch {
  const std::string& digits;  // the first n characters of s
  int32_t p;
  const ProductPairs& productPairs;
  Memos& memos;
};

using Expression = bool (*)(ExpressionSearch&, int32_t, int32_t, int32_t);

std::string testPrefix(int32_t test) { return "test " + std::to_string(test) + ": "; }

[[noreturn]] void failTest(int32_t test, const std::string& message) {
  common::stop(testPrefix(test) + message);
}

// The sizes below can pass 2^64 bytes (k, n and p all near 2^31), so they are kept in long
// double; they stay far below 2^127, as eqfix::requireMemory needs.

// Each residue's list holds its pairs and a vector header, with an allocator header beside it.
long double productPairsBytes(int32_t p) {
  const long double residues = p;
  return residues * (sizeof(std::vector<ResiduePair>) + 16) +
         residues * residues * sizeof(ResiduePair);
}

// A tree node with its links, key and string, plus the allocator's header.
constexpr long double kMemoNodeBytes = sizeof(Memo::value_type) + 32 + 16;

// The heap block of a text; up to 15 characters live inside the string itself.
long double textBytes(size_t capacity) { return capacity > 15 ? capacity + 1.0L + 16 : 0; }

long double heldMemoBytes(const Memo& memo) {
  long double bytes = 0;
  for (const auto& entry : memo) bytes += kMemoNodeBytes + textBytes(entry.second.capacity());
  return bytes;
}

// A table of one kind once complete: every stretch with every residue. A stretch of L digits has
// a text of at most 2L − 1 characters, counted as 2L + 31 heap bytes; summed over the
// n + 1 − L stretches of each length L this gives n(n+1)(n+2)/3 + 31 · n(n+1)/2 per residue.
long double filledMemoBytes(int32_t n, int32_t p) {
  const long double len = n;
  const long double stretches = len * (len + 1) / 2;
  const long double texts = len * (len + 1) * (len + 2) / 3 + 31 * stretches;
  return p * (stretches * kMemoNodeBytes + texts);
}

// `sideReach` (one byte) and `sideStart` (32 bits) for c = 0..k+1, every residue and position.
long double sideTableBytes(int32_t k, int32_t p, int32_t n) {
  return (static_cast<long double>(k) + 2) * p * (static_cast<long double>(n) + 1) *
         (sizeof(uint8_t) + sizeof(int32_t));
}

// Counted first so that every list gets exactly its size, with no growth slack.
ProductPairs buildProductPairs(int32_t p) {
  std::vector<size_t> count(p, 0);
  for (int32_t x = 0; x < p; ++x)
    for (int32_t y = 0; y < p; ++y) ++count[x * y % p];
  ProductPairs productPairs(p);
  for (int32_t r = 0; r < p; ++r) productPairs[r].reserve(count[r]);
  for (int32_t x = 0; x < p; ++x)
    for (int32_t y = 0; y < p; ++y) productPairs[x * y % p].emplace_back(x, y);
  return productPairs;
}

// s[a..b-1] read as one number, by Horner's rule reduced after each digit.
int32_t numberValue(const ExpressionSearch& search, int32_t a, int32_t b) {
  int32_t value = 0;
  for (int32_t i = a; i < b; ++i) value = (value * 10 + (search.digits[i] - '0')) % search.p;
  return value;
}

std::string joined(const std::string& left, char sign, const std::string& right) {
  std::string text;
  text.reserve(left.size() + 1 + right.size());
  text += left;
  text += sign;
  text += right;
  return text;
}

// The memo protocol: the key is entered (as impossible) before its text is computed, and the
// text is computed only once. The pieces a text is built from are strictly shorter stretches,
// so a key is never asked for while its own text is being computed.
template <class Compute>
bool memoized(Memo& memo, int32_t a, int32_t b, int32_t r, Compute compute) {
  auto [entry, fresh] = memo.try_emplace(MemoKey{a, b, r});
  if (fresh) entry->second = compute();
  return !entry->second.empty();
}

// The split of both sum kinds: the leftmost split point m and there the smallest left value x
// for which both pieces have an expression; "" when there is none.
std::string firstSumSplit(ExpressionSearch& search, Expression piece, const Memo& memo, int32_t a,
                          int32_t b, int32_t r) {
  for (int32_t m = a + 1; m < b; ++m) {
    for (int32_t x = 0; x < search.p; ++x) {
      const int32_t y = (r + search.p - x) % search.p;
      if (piece(search, a, m, x) && piece(search, m, b, y))
        return joined(memo.at({a, m, x}), '+', memo.at({m, b, y}));
    }
  }
  return "";
}

std::string firstProductSplit(ExpressionSearch& search, int32_t a, int32_t b, int32_t r);

bool sumExpression(ExpressionSearch& search, int32_t a, int32_t b, int32_t r) {
  Memo& memo = search.memos.sumMemo;
  return memoized(memo, a, b, r, [&] {
    if (numberValue(search, a, b) == r) return search.digits.substr(a, b - a);
    return firstSumSplit(search, sumExpression, memo, a, b, r);
  });
}

bool productExpression(ExpressionSearch& search, int32_t a, int32_t b, int32_t r) {
  return memoized(search.memos.productMemo, a, b, r, [&] {
    if (numberValue(search, a, b) == r) return search.digits.substr(a, b - a);
    return firstProductSplit(search, a, b, r);
  });
}

std::string firstProductSplit(ExpressionSearch& search, int32_t a, int32_t b, int32_t r) {
  const Memo& memo = search.memos.productMemo;
  for (int32_t m = a + 1; m < b; ++m) {
    for (const auto& [x, y] : search.productPairs[r]) {
      if (productExpression(search, a, m, x) && productExpression(search, m, b, y))
        return joined(memo.at({a, m, x}), '*', memo.at({m, b, y}));
    }
  }
  return "";
}

bool sumOfProductsExpression(ExpressionSearch& search, int32_t a, int32_t b, int32_t r) {
  Memo& memo = search.memos.sumOfProductsMemo;
  return memoized(memo, a, b, r, [&] {
    if (productExpression(search, a, b, r)) return search.memos.productMemo.at({a, b, r});
    return firstSumSplit(search, sumOfProductsExpression, memo, a, b, r);
  });
}

// `sideReach` and `sideStart` for c = 0..K sides, residues 0..p-1 and positions 0..n, flat.
struct ResidueCuts {
  int32_t p, n;
  std::vector<uint8_t> sideReach;
  std::vector<int32_t> sideStart;

  size_t index(int64_t c, int32_t r, int32_t b) const {
    return (static_cast<size_t>(c) * p + r) * (n + 1) + b;
  }
};

// Every stretch and residue in increasing order, so the memo table ends up complete; a later
// start overwrites an earlier one, so `sideStart` keeps the largest start.
ResidueCuts cutIntoSides(ExpressionSearch& search, Expression expression, int32_t n,
                         int64_t sides) {
  const int32_t p = search.p;
  const size_t cells = static_cast<size_t>(sides + 1) * p * (n + 1);
  ResidueCuts table{p, n, std::vector<uint8_t>(cells, 0), std::vector<int32_t>(cells, 0)};
  for (int32_t r = 0; r < p; ++r) table.sideReach[table.index(0, r, 0)] = 1;
  for (int32_t a = 0; a < n; ++a) {
    for (int32_t b = a + 1; b <= n; ++b) {
      for (int32_t r = 0; r < p; ++r) {
        if (!expression(search, a, b, r)) continue;
        for (int64_t c = 1; c <= sides; ++c) {
          if (!table.sideReach[table.index(c - 1, r, a)]) continue;
          table.sideReach[table.index(c, r, b)] = 1;
          table.sideStart[table.index(c, r, b)] = a;
        }
      }
    }
  }
  return table;
}

// The smallest common value reached with all sides, the sides read back from the end, each
// written as its stored text; "Fail" when no value is reached.
std::string smallestValueLine(const ResidueCuts& table, const Memo& memo, int64_t sides) {
  const int32_t n = table.n;
  int32_t value = 0;
  while (value < table.p && !table.sideReach[table.index(sides, value, n)]) ++value;
  if (value == table.p) return "Fail";
  std::vector<std::string> texts(sides);
  int32_t end = n;
  for (int64_t c = sides; c >= 1; --c) {
    const int32_t start = table.sideStart[table.index(c, value, end)];
    texts[c - 1] = memo.at({start, end, value});
    end = start;
  }
  std::string line = texts[0];
  for (size_t i = 1; i < texts.size(); ++i) line = joined(line, '=', texts[i]);
  return line;
}

void solveTest(int32_t test, Memos& memos) {
  int32_t n = 0, k = 0, p = 0, t = 0;
  std::string s;
  // A test the input ends before or inside has nothing to answer with; its values read so far
  // are not checked.
  if (!(std::cin >> n >> k >> p >> t >> s)) {
    std::cout << "Fail\n";
    return;
  }
  if (p < 1) failTest(test, "the modulus must be at least 1");
  eqfix::requireMemory(testPrefix(test) + "the product pairs", productPairsBytes(p));
  if (p > kLargestExactModulus)
    failTest(test, "the modulus " + std::to_string(p) + " is above " +
                       std::to_string(kLargestExactModulus) + ", where 32-bit products wrap");
  const ProductPairs productPairs = buildProductPairs(p);
  if (n < 0) failTest(test, "the digit count must not be negative");
  if (static_cast<size_t>(n) > s.size())
    failTest(test, "the digit count " + std::to_string(n) + " is larger than the " +
                       std::to_string(s.size()) + " digits given");
  if (k < 0) {
    std::cout << "Fail\n";
    return;
  }
  const bool sumsOnly = t == 1;
  if (sumsOnly) {
    memos.sumMemo.clear();
  } else {
    memos.productMemo.clear();
    memos.sumOfProductsMemo.clear();
  }
  eqfix::requireMemory(testPrefix(test) + "the tables",
                       productPairsBytes(p) + (sumsOnly ? 1 : 2) * filledMemoBytes(n, p) +
                           sideTableBytes(k, p, n) + heldMemoBytes(memos.sumMemo) +
                           heldMemoBytes(memos.productMemo) +
                           heldMemoBytes(memos.sumOfProductsMemo));
  const std::string digits = s.substr(0, n);
  ExpressionSearch search{digits, p, productPairs, memos};
  const int64_t sides = static_cast<int64_t>(k) + 1;
  const Expression expression = sumsOnly ? sumExpression : sumOfProductsExpression;
  const ResidueCuts table = cutIntoSides(search, expression, n, sides);
  std::cout << smallestValueLine(table, sumsOnly ? memos.sumMemo : memos.sumOfProductsMemo, sides)
            << '\n';
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  int32_t tests = 0;
  std::cin >> tests;
  Memos memos;
  for (int32_t test = 1; test <= tests; ++test)
    common::stopIfOutOfMemory("building the tables", test, [&] { solveTest(test, memos); });
  return 0;
}
