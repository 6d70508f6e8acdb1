// rings-check: judges a rings answer: "-1" against "-1", a distance within 1e-6
//
// Answers: rings-check INPUT EXPECTED ANSWER; one verdict line on standard output, exit status
//   0 accepted, 1 wrong, 2 malformed, 3 judge error, by the verdict rule of checker.h (--help).
// Method: checks INPUT (line "n C", n passages, the points S and T; n, C >= 0, coordinates
//   within 10^9 in magnitude); the expected file holds one token as the format writes it, "-1"
//   or a distance (digits without a leading zero, an optional "." and digits); the answer one
//   number in any usual printed form (an optional sign, digits with leading zeros allowed, an
//   optional "." with digits on at least one side of it, an optional exponent "e" or "E" with an
//   optional sign and digits), where -1 in any form means no route and -0 is 0. A distance a is
//   accepted when |a − e| <= 1e-6 or <= 1e-6·e, decided exactly on the digits and the exponent:
//   both bounds e ± 1e-6·max(1, e) are formed digit by digit, and the answer's digits are placed
//   against them by its exponent, so numbers of any length and any exponent are judged without
//   rounding or overflow.
// Cost: time linear in the files, memory linear in the expected number: the answer keeps only as
//   many significant digits as the bounds have, and counts (digits, exponent) saturate at 10^18,
//   far beyond the bounds' reach.
// Right on: every answer that is "-1" or a distance.
// Wrong or stops on: a distance shorter than the expected one is only a wrong answer: the
//   checker cannot tell a shorter route from a wrong one; a negative number other than -1 (and
//   -0) is a wrong answer. An expected file that is not one distance or "-1", or whose token is
//   longer than kLongestDistance bytes, is a judge error.
#include <algorithm>

#include "checker.h"

namespace {

constexpr int64_t kMaxCoordinate = 1000000000;
constexpr int64_t kToleranceDigits = 6;  // the tolerance is 10^-6

// The longest distance an expected file holds, in bytes: the exact decimal expansion of any
// double, "-0." and the 1074 fraction digits of the smallest one at most, is shorter.
constexpr uint64_t kLongestDistance = 1100;

// Counts of digits and exponents saturate here: far beyond the digits of any bounds, and a sum of
// two stays within 64 bits.
constexpr int64_t kHuge = 1000000000000000000;  // 10^18

// A number's text fed a character at a time, in any usual printed form: an optional sign, digits
// with an optional "." and digits (one side of the point may be empty: "5." and ".5", not both),
// then an optional exponent ("e" or "E", an optional sign, digits). Its value is kept as
// 0.d1 d2 d3 ... · 10^point() with d1 not 0: the first `keep` significant digits, whether a
// nonzero digit follows them, and where the point stands after the exponent moved it.
class NumberText {
 public:
  explicit NumberText(size_t keep) : keep_(std::max<size_t>(keep, 1)) {}

  bool add(char c) {
    bool digit = c >= '0' && c <= '9';
    bool exponentMark = c == 'e' || c == 'E';
    switch (part_) {
      case Part::Start:
        if (c == '-' || c == '+') {
          negative_ = c == '-';
          plus_ = c == '+';
          return to(Part::Sign);
        }
        [[fallthrough]];
      case Part::Sign:
        if (c == '.') return to(Part::BarePoint);
        return digit ? addWhole(c) : stop();
      case Part::Whole:
        if (c == '.') return to(Part::Point);
        if (exponentMark) return to(Part::ExponentMark);
        return digit ? addWhole(c) : stop();
      case Part::BarePoint:
        return digit ? addFraction(c) : stop();
      case Part::Point:
      case Part::Fraction:
        if (exponentMark) return to(Part::ExponentMark);
        return digit ? addFraction(c) : stop();
      case Part::ExponentMark:
        if (c == '-' || c == '+') {
          exponentNegative_ = c == '-';
          return to(Part::ExponentSign);
        }
        [[fallthrough]];
      case Part::ExponentSign:
      case Part::Exponent:
        return digit ? addExponent(c) : stop();
      case Part::Wrong:
        break;
    }
    return false;
  }

  // After the last character.
  bool valid() const {
    return part_ == Part::Whole || part_ == Part::Point || part_ == Part::Fraction ||
           part_ == Part::Exponent;
  }

  // As the format writes a number: no "+", no leading zero, digits on both sides of a point, no
  // exponent.
  bool plain() const {
    return valid() && !plus_ && !leadingZero_ && wholeDigits_ > 0 && part_ != Part::Point &&
           !exponentSeen_;
  }

  bool zero() const { return digits.empty(); }
  bool negativeSign() const { return negative_; }
  bool negativeValue() const { return negative_ && !zero(); }

  // Exactly -1, in any form.
  bool minusOne() const {
    return negative_ && !zero() && digits[0] == '1' &&
           digits.find_first_not_of('0', 1) == std::string::npos && !nonzeroBeyond && point() == 1;
  }

  // The value is 0.digits · 10^point(), and more when nonzeroBeyond.
  int64_t point() const { return point_ + (exponentNegative_ ? -exponent_ : exponent_); }

  std::string digits;  // the significant digits kept
  bool nonzeroBeyond = false;

 private:
  enum class Part {
    Start,
    Sign,
    Whole,
    BarePoint,
    Point,
    Fraction,
    ExponentMark,
    ExponentSign,
    Exponent,
    Wrong
  };

  bool to(Part part) {
    exponentSeen_ = exponentSeen_ || part == Part::ExponentMark;
    part_ = part;
    return true;
  }
  bool stop() {
    part_ = Part::Wrong;
    return false;
  }

  bool addWhole(char c) {
    leadingZero_ = leadingZero_ || (wholeDigits_ == 1 && firstZero_);
    firstZero_ = wholeDigits_ == 0 && c == '0';
    wholeDigits_ = std::min(wholeDigits_ + 1, kHuge);
    if (!zero() || c != '0') point_ = std::min(point_ + 1, kHuge);
    keepDigit(c);
    return to(Part::Whole);
  }
  bool addFraction(char c) {
    if (zero() && c == '0') point_ = std::max(point_ - 1, -kHuge);
    keepDigit(c);
    return to(Part::Fraction);
  }
  bool addExponent(char c) {
    int64_t value = c - '0';
    exponent_ = exponent_ > (kHuge - value) / 10 ? kHuge : exponent_ * 10 + value;
    return to(Part::Exponent);
  }
  void keepDigit(char c) {
    if (zero() && c == '0') return;  // a leading zero, significant nowhere
    if (digits.size() < keep_)
      digits += c;
    else
      nonzeroBeyond = nonzeroBeyond || c != '0';
  }

  size_t keep_;
  Part part_ = Part::Start;
  bool negative_ = false, plus_ = false, exponentNegative_ = false, exponentSeen_ = false;
  bool firstZero_ = false, leadingZero_ = false;
  int64_t wholeDigits_ = 0, point_ = 0, exponent_ = 0;
};

// Decimal digit strings read as whole numbers.
int compareDigits(const std::string& a, const std::string& b) {
  size_t aStart = std::min(a.find_first_not_of('0'), a.size());
  size_t bStart = std::min(b.find_first_not_of('0'), b.size());
  size_t aLength = a.size() - aStart, bLength = b.size() - bStart;
  if (aLength != bLength) return aLength < bLength ? -1 : 1;
  return a.compare(aStart, aLength, b, bStart, bLength);
}

std::string addDigits(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  for (size_t i = 0; i < std::max(a.size(), b.size()) || carry > 0; ++i) {
    int digit = carry;
    if (i < a.size()) digit += a[a.size() - 1 - i] - '0';
    if (i < b.size()) digit += b[b.size() - 1 - i] - '0';
    sum += static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  return std::string(sum.rbegin(), sum.rend());
}

// a − b for a >= b.
std::string subtractDigits(const std::string& a, const std::string& b) {
  std::string difference;
  int borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int digit = a[a.size() - 1 - i] - '0' - borrow;
    if (i < b.size()) digit -= b[b.size() - 1 - i] - '0';
    borrow = digit < 0 ? 1 : 0;
    difference += static_cast<char>('0' + digit + 10 * borrow);
  }
  return std::string(difference.rbegin(), difference.rend());
}

// The accepted distances for an expected e >= 0: every a with low <= a·10^scale <= high.
struct Bounds {
  int64_t scale;
  std::string low, high;
};

std::string zeros(int64_t count) { return std::string(static_cast<size_t>(count), '0'); }

// e·10^scale ± 1e-6·max(1, e)·10^scale, with scale = e's fraction digits + 6 so that both are
// whole numbers. e = digits · 10^exponent, all of its digits kept.
Bounds boundsAround(const NumberText& e) {
  if (e.zero()) return {kToleranceDigits, "0", "1"};
  const int64_t exponent = e.point() - static_cast<int64_t>(e.digits.size());
  const int64_t fractionDigits = std::max<int64_t>(0, -exponent);
  const int64_t scale = fractionDigits + kToleranceDigits;
  std::string scaled = e.digits + zeros(exponent + scale);
  std::string tolerance =
      e.point() >= 1 ? e.digits + zeros(exponent + fractionDigits) : "1" + zeros(fractionDigits);
  std::string low = compareDigits(scaled, tolerance) >= 0 ? subtractDigits(scaled, tolerance) : "0";
  return {scale, low, addDigits(scaled, tolerance)};
}

// Whether the answer a >= 0 is within the bounds; a keeps at least one significant digit more
// than `high` has, so the digits it dropped lie beyond the point of a·10^scale whenever a·10^scale
// can be at most `high`.
bool within(const NumberText& a, const Bounds& bounds) {
  if (a.zero()) return compareDigits("0", bounds.low) >= 0;
  const int64_t kept = static_cast<int64_t>(a.digits.size());
  const int64_t wholeDigits = a.point() + bounds.scale;  // of a·10^scale
  if (wholeDigits > static_cast<int64_t>(bounds.high.size())) return false;
  std::string whole = "0";
  bool beyond = true;  // a nonzero digit after the point of a·10^scale
  if (wholeDigits >= kept) {
    whole = a.digits + zeros(wholeDigits - kept);
    beyond = a.nonzeroBeyond;
  } else if (wholeDigits > 0) {
    whole = a.digits.substr(0, static_cast<size_t>(wholeDigits));
    beyond = a.nonzeroBeyond ||
             a.digits.find_first_not_of('0', static_cast<size_t>(wholeDigits)) != std::string::npos;
  }
  int toHigh = compareDigits(whole, bounds.high);
  return compareDigits(whole, bounds.low) >= 0 && (toHigh < 0 || (toHigh == 0 && !beyond));
}

void checkInput(common::JuryFile& input) {
  int64_t passages = input.integer("n", 0);
  input.integer("C", 0);
  for (int64_t i = 1; i <= passages; ++i) {
    input.where = "passage " + std::to_string(i) + ": ";
    for (const char* name : {"x1", "y1", "x2", "y2"})
      input.integer(name, -kMaxCoordinate, kMaxCoordinate);
  }
  input.where.clear();
  for (const char* name : {"sx", "sy", "tx", "ty"})
    input.integer(name, -kMaxCoordinate, kMaxCoordinate);
  input.end();
}

// The expected number: "-1" or a distance, as the format writes it.
common::Token readExpected(common::JuryFile& expected, NumberText& number) {
  std::optional<common::Token> token =
      expected.next("the distance", kLongestDistance, [&](char c) { return number.add(c); });
  if (!token) expected.judgeError("the distance is missing");
  bool valid = number.plain() && (!number.negativeSign() || token->head == "-1");
  if (!valid || expected.tokensLeft(kLongestDistance) > 0)
    expected.judgeError("not one distance or -1");
  return *token;
}

common::Decision judge(common::CheckFiles& files) {
  using common::Verdict;
  checkInput(files.input);
  NumberText expected(kLongestDistance);
  const common::Token expectedToken = readExpected(files.expected, expected);
  const bool expectedNone = expected.minusOne();
  const std::string expectedShown = common::shown(expectedToken, false);
  Bounds bounds = boundsAround(expected);
  common::AnswerFile& answer = files.answer;
  NumberText number(bounds.high.size() + 1);
  std::optional<common::Token> token = answer.next(0, [&](char c) { return number.add(c); });
  if (!token) {
    answer.decide(Verdict::WrongAnswer, "0 tokens, expected 1");
    return answer.verdict("");
  }
  std::string accepted = common::shown(*token, false);
  bool answerNone = number.valid() && number.minusOne();
  if (!number.valid())
    answer.decide(Verdict::Malformed, "the answer " + common::shown(*token) + " is not a number");
  else if (answerNone && expectedNone)
    accepted = "no route";
  else if (answerNone || expectedNone)
    answer.decide(Verdict::WrongAnswer, answerNone ? "no route, expected " + expectedShown
                                                   : accepted + ", expected no route");
  else if (number.negativeValue() || !within(number, bounds))
    answer.decide(Verdict::WrongAnswer, accepted + ", expected " + expectedShown);
  answer.end("1 expected token");
  return answer.verdict(accepted);
}

}  // namespace

int main(int argc, char** argv) {
  return common::runChecker(
      argc, argv,
      "Accepts -1 where \"-1\" is expected, and a distance within 1e-6 (absolute, or relative\n"
      "to the expected one), decided exactly on the digits and the exponent. The answer is a\n"
      "number in any usual printed form: an optional sign (+ or -), digits (leading zeros\n"
      "allowed), an optional \".\" with digits on at least one side (\"5.\" and \".5\" too), an\n"
      "optional exponent (e or E, an optional sign, digits); -1 in any such form (-1.0, -1e0)\n"
      "means no route, and -0 is 0. The expected file holds \"-1\" or a distance as the format\n"
      "writes it: digits without a leading zero, an optional \".\" and digits.\n",
      judge);
}
