// rings-check: judges a rings answer: "-1" against "-1", a distance within 1e-6
//
// Answers: rings-check INPUT EXPECTED ANSWER; one verdict line on standard output, exit status
//   0 accepted, 1 wrong, 2 malformed, 3 judge error, by the verdict rule of checker.h (--help).
// Method: checks INPUT (line "n C", n passages, the points S and T; n, C >= 0, coordinates
//   within 10^9 in magnitude); the expected file and the answer each hold one token, "-1" or a
//   number as the format writes it (an optional "-", digits without a leading zero, an optional
//   "." and digits). A distance a is accepted when |a − e| <= 1e-6 or <= 1e-6·e, decided exactly
//   on the decimal digits: both bounds e ± 1e-6·max(1, e) are formed digit by digit, so numbers
//   of any length are judged without rounding or overflow.
// Cost: time linear in the files, memory linear in the expected number; the answer's digits
//   are kept only as far as the expected number's bounds reach.
// Right on: every answer that is "-1" or a distance.
// Wrong or stops on: a distance shorter than the expected one is only a wrong answer: the
//   checker cannot tell a shorter route from a wrong one; a negative number other than "-1" is a
//   wrong answer. An expected file that is not one distance or "-1" is a judge error.
#include <algorithm>

#include "checker.h"

namespace {

constexpr int64_t kMaxCoordinate = 1000000000;
constexpr size_t kToleranceDigits = 6;  // the tolerance is 10^-6

// A number's text fed a character at a time: an optional "-", digits without a leading zero, an
// optional "." and at least one digit. At most `wholeKeep` digits before the point and
// `fractionKeep` after it are kept; a nonzero digit beyond those is noted.
class NumberText {
 public:
  NumberText(size_t wholeKeep, size_t fractionKeep)
      : wholeKeep_(std::max<size_t>(wholeKeep, 1)), fractionKeep_(fractionKeep) {}

  bool add(char c) {
    bool digit = c >= '0' && c <= '9';
    switch (part_) {
      case Part::Start:
        if (c == '-') {
          negative = true;
          part_ = Part::Sign;
          return true;
        }
        [[fallthrough]];
      case Part::Sign:
        if (!digit) return stop();
        part_ = Part::Whole;
        return addWhole(c);
      case Part::Whole:
        if (c == '.') {
          part_ = Part::Point;
          return true;
        }
        if (!digit || whole == "0") return stop();
        return addWhole(c);
      case Part::Point:
        if (!digit) return stop();
        part_ = Part::Fraction;
        return addFraction(c);
      case Part::Fraction:
        return digit ? addFraction(c) : stop();
      case Part::Wrong:
        break;
    }
    return false;
  }

  // After the last character.
  bool valid() const { return part_ == Part::Whole || part_ == Part::Fraction; }

  bool negative = false;
  std::string whole, fraction;  // the digits kept
  uint64_t wholeDigits = 0;     // all of them
  bool nonzeroBeyond = false;   // a nonzero fraction digit after those kept

 private:
  enum class Part { Start, Sign, Whole, Point, Fraction, Wrong };

  bool stop() {
    part_ = Part::Wrong;
    return false;
  }
  bool addWhole(char c) {
    if (wholeDigits++ < wholeKeep_) whole += c;
    return true;
  }
  bool addFraction(char c) {
    if (fraction.size() < fractionKeep_) fraction += c;
    else nonzeroBeyond = nonzeroBeyond || c != '0';
    return true;
  }

  size_t wholeKeep_, fractionKeep_;
  Part part_ = Part::Start;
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
  size_t scale;
  std::string low, high;
};

// e·10^scale ± 1e-6·max(1, e)·10^scale, with scale = e's fraction digits + 6 so that both are
// whole numbers.
Bounds boundsAround(const NumberText& e) {
  size_t scale = e.fraction.size() + kToleranceDigits;
  std::string scaled = e.whole + e.fraction + std::string(kToleranceDigits, '0');
  std::string tolerance = compareDigits(e.whole, "0") > 0
                              ? e.whole + e.fraction
                              : "1" + std::string(e.fraction.size(), '0');
  std::string low = compareDigits(scaled, tolerance) >= 0 ? subtractDigits(scaled, tolerance) : "0";
  return {scale, low, addDigits(scaled, tolerance)};
}

// Whether the answer a (not negative, its digits kept as far as `bounds` reach) is within them.
bool within(const NumberText& a, const Bounds& bounds) {
  if (a.wholeDigits > a.whole.size()) return false;  // more digits than `high` has
  std::string scaled = a.whole + a.fraction + std::string(bounds.scale - a.fraction.size(), '0');
  int toHigh = compareDigits(scaled, bounds.high);
  return compareDigits(scaled, bounds.low) >= 0 && (toHigh < 0 || (toHigh == 0 && !a.nonzeroBeyond));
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

// The expected number: "-1" or a distance.
NumberText readExpected(common::JuryFile& expected, std::string& text) {
  text = expected.word("the distance");
  NumberText number(text.size(), text.size());
  bool valid = std::all_of(text.begin(), text.end(), [&](char c) { return number.add(c); }) &&
               number.valid() && (!number.negative || text == "-1");
  if (!valid || expected.tokensLeft() > 0) expected.judgeError("not one distance or -1");
  return number;
}

common::Decision judge(common::CheckFiles& files) {
  using common::Verdict;
  checkInput(files.input);
  std::string expectedText;
  NumberText expected = readExpected(files.expected, expectedText);
  Bounds bounds = boundsAround(expected);
  const std::string expectedShown = common::shown({expectedText, expectedText.size(), true}, false);
  common::AnswerFile& answer = files.answer;
  NumberText number(bounds.high.size() + 1, bounds.scale);
  std::optional<common::Token> token = answer.next(0, [&](char c) { return number.add(c); });
  if (!token) {
    answer.decide(Verdict::WrongAnswer, "0 tokens, expected 1");
    return answer.verdict("");
  }
  std::string accepted = common::shown(*token, false);
  bool answerNone = token->head == "-1" && token->length == 2;
  bool expectedNone = expectedText == "-1";
  if (!number.valid())
    answer.decide(Verdict::Malformed, "the answer " + common::shown(*token) + " is not a number");
  else if (answerNone && expectedNone)
    accepted = "no route";
  else if (answerNone || expectedNone)
    answer.decide(Verdict::WrongAnswer, answerNone ? "no route, expected " + expectedShown
                                                   : accepted + ", expected no route");
  else if (number.negative || !within(number, bounds))
    answer.decide(Verdict::WrongAnswer, accepted + ", expected " + expectedShown);
  answer.end("1 expected token");
  return answer.verdict(accepted);
}

}  // namespace

int main(int argc, char** argv) {
  return common::runChecker(
      argc, argv,
      "Accepts \"-1\" where \"-1\" is expected, and a distance within 1e-6 (absolute, or\n"
      "relative to the expected one), decided exactly on the digits. A number is written as an\n"
      "optional \"-\", digits without a leading zero, an optional \".\" and digits.\n",
      judge);
}
