// What the answer checkers share: the command line with its --help, the jury's files (INPUT and
// EXPECTED) read as streams and checked whole, the contestant's answer read token by token, and
// the one-line verdict with its exit status. The verdict rule, the same in every checker:
//   - a fault in INPUT or EXPECTED (its format, the problem's rules, anything after its last
//     value, a file that cannot be read) is a judge error, whatever the answer;
//   - the answer is read token by token (any white space between tokens, CRLF line ends and
//     blank lines included) against the expected ones, and the first token that decides,
//     decides: a token not of the kind the format writes is a malformed answer; a token of the
//     right kind with a wrong value is a wrong answer, and so is a token missing (an empty
//     answer too) or one after the expected ones; an answer that cannot be read is malformed;
//   - an answer that beats the expected one (eqfix: a valid equation where "Fail" is expected)
//     is a judge error.
// Statuses: 0 accepted, 1 wrong answer, 2 malformed answer, 3 judge error (also a bad command
// line, or running out of memory on the jury's files); the verdict line on standard output, a
// judge error also on standard error.
//
// The answer costs no memory beyond one token kept as far as judging needs (a fixed amount, or
// the size of the expected number it is compared with), and reading stops at the token that
// decides: neither a huge nor an endless answer is read whole. A jury's token is read no further
// than the format holds: one longer is a judge error as soon as its byte beyond is read. An ANSWER
// that is a pipe is read as it comes; opening it waits for a writer, and reading it for the writer
// to close it: the judge's time limit on the checker bounds both waits.
//
// Built with PACKAGE_FORMAT_PROTOCOL defined (the judge's package format), a checker is called
// `PROGRAM INPUT JUDGE_ANSWER FEEDBACK_DIR [flags, ignored]` with the answer on standard input,
// writes the verdict line to FEEDBACK_DIR/judgemessage.txt (then to standard output) and exits 42
// accepted, 43 wrong or malformed, 3 judge error. When judgemessage.txt cannot be written, the
// judge would read no verdict: one line on standard error says so, nothing goes to standard
// output, and the status is 3.
// Built with FUZZING defined (tools/fuzz), it judges the fuzzer's data as answers to the
// problem's sample, and stops on a judge error or an unbounded verdict line.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <string>

#include "byte_input.h"
#include "integer_text.h"
#include "printable.h"

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME is set by the build to the deliverable's name"
#endif

namespace common {

enum class Verdict { Accepted = 0, WrongAnswer = 1, Malformed = 2, JudgeError = 3 };

struct Decision {
  Verdict verdict;
  std::string message;  // printable, without the verdict's word
};

// The jury's fault ends the judging at once: no answer changes it.
[[noreturn]] inline void judgeError(const std::string& message) {
  throw Decision{Verdict::JudgeError, message};
}

inline bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A token length for a read whose `each` itself ends the token early enough (an integer's text).
constexpr uint64_t kAnyLength = std::numeric_limits<uint64_t>::max();

// INPUT or EXPECTED: the jury's file, read token by token; every fault in it is a judge error
// naming the file, then `where` ("test 3: "). A jury's token is never read further than the
// format holds, so neither an endless file nor a runaway token costs more than the format needs.
class JuryFile {
 public:
  JuryFile(const std::string& role, const std::string& path)
      : role_(role), path_(path), in_(open(path.c_str(), O_RDONLY)) {}

  std::string where;

  [[noreturn]] void judgeError(const std::string& what) const {
    common::judgeError(named() + ": " + where + what);
  }

  // The next token, judged by `each` and its first `keep` bytes kept as in readToken, or nothing
  // at the end of the file. A token of more than `longest` bytes, more than the format holds, is a
  // judge error calling it `name` as soon as its byte beyond that is read.
  template <class Each>
  std::optional<Token> next(const std::string& name, uint64_t longest, Each each, size_t keep = 0) {
    while (isSpace(in_.peek())) in_.take();
    std::optional<Token> token;
    uint64_t length = 0;
    if (in_.peek() != ByteInput::kEnd)
      token = readToken(in_, keep, isSpace, [&](char c) { return ++length <= longest && each(c); });
    if (!in_.error().empty()) common::judgeError(named() + " cannot be read");
    if (length > longest)
      judgeError(name + " " + shown(*token) + " is longer than " + std::to_string(longest) +
                 " bytes, more than the format holds");
    return token;
  }

  // The next integer, or nothing at the end of the file.
  std::optional<int64_t> nextInteger(const std::string& name) {
    IntegerText integer;
    std::optional<Token> token =
        next(name, kAnyLength, [&](char c) { return integer.addFitting(c); });
    if (!token) return std::nullopt;
    if (!integer.fault().empty()) judgeError(name + " " + shown(*token) + " " + integer.fault());
    return integer.value();
  }

  int64_t integer(const std::string& name, int64_t low = std::numeric_limits<int64_t>::min(),
                  int64_t high = std::numeric_limits<int64_t>::max()) {
    std::optional<int64_t> value = nextInteger(name);
    if (!value) judgeError(name + " is missing");
    if (*value < low || *value > high)
      judgeError(name + " = " + std::to_string(*value) + " is outside " + std::to_string(low) +
                 ".." + std::to_string(high));
    return *value;
  }

  // How many tokens are left, all read; none may be longer than `longest` bytes.
  uint64_t tokensLeft(uint64_t longest) {
    uint64_t count = 0;
    while (next("a token", longest, [](char) { return true; })) ++count;
    return count;
  }

  // Nothing may follow the last value.
  void end() {
    std::optional<Token> extra = next("", kAnyLength, [](char) { return false; });
    where.clear();
    if (extra) judgeError(shown(*extra) + " after the last value");
  }

 private:
  std::string named() const { return "the " + role_ + " file " + printable(path_); }

  std::string role_, path_;
  ByteInput in_;
};

// The contestant's answer, read token by token until a token decides the verdict; the first
// decision holds, and nothing more is read after it.
class AnswerFile {
 public:
  // `name` is how messages call it: "the answer file PATH" or "the answer on standard input".
  AnswerFile(const std::string& name, int fd) : name_(name), in_(fd) {}

  bool undecided() const { return !decision_; }

  void decide(Verdict verdict, const std::string& message) {
    if (!decision_) decision_ = Decision{verdict, message};
  }

  // The next token, kept up to `keep` bytes and judged by `each` as in readToken, or nothing at
  // the end of the answer; an answer that cannot be read is decided malformed.
  template <class Each>
  std::optional<Token> next(size_t keep, Each each) {
    while (isSpace(in_.peek())) in_.take();
    std::optional<Token> token;
    if (in_.peek() != ByteInput::kEnd) {
      token = readToken(in_, keep, isSpace, each);
      ++count_;
    }
    if (!in_.error().empty()) decide(Verdict::Malformed, name_ + " cannot be read");
    return token;
  }

  // After the `expected` tokens (words such as "2 expected tokens"): a token more is a wrong
  // answer.
  void end(const std::string& expected) {
    if (!undecided()) return;
    std::optional<Token> extra = next(0, [](char) { return false; });
    if (extra)
      decide(Verdict::WrongAnswer,
             "token " + std::to_string(count_) + " " + shown(*extra) + " after the " + expected);
  }

  Decision verdict(const std::string& acceptedMessage) const {
    return decision_ ? *decision_ : Decision{Verdict::Accepted, acceptedMessage};
  }

 private:
  std::string name_;
  ByteInput in_;
  uint64_t count_ = 0;
  std::optional<Decision> decision_;
};

struct CheckFiles {
  JuryFile input, expected;
  AnswerFile answer;
};

// A checker's judging: reads the three files and returns the verdict (or throws a judge error).
using Judge = Decision (*)(CheckFiles& files);

// Exact comparison of `count` integer tokens, the jury's count: the expected ones must be there,
// the answer's are judged one by one. Names the first difference. An answer's integer beyond 64
// bits is of the format's kind, with a wrong value.
inline Decision compareIntegerTokens(CheckFiles& files, int64_t count) {
  JuryFile& expected = files.expected;
  AnswerFile& answer = files.answer;
  const std::string asked = std::to_string(count) + " tokens";
  const std::string expectedCount = std::to_string(count) + " expected tokens";
  for (int64_t i = 1; i <= count; ++i) {
    const std::string name = "token " + std::to_string(i);
    std::optional<int64_t> value = expected.nextInteger(name);
    if (!value)
      expected.judgeError(std::to_string(i - 1) + " tokens, the input asks for " +
                          std::to_string(count));
    if (!answer.undecided()) continue;
    IntegerText got;
    std::optional<Token> token = answer.next(0, [&](char c) { return got.add(c); });
    if (!token) {
      answer.decide(Verdict::WrongAnswer,
                    std::to_string(i - 1) + " tokens, expected " + std::to_string(count));
    } else if (!got.formFault().empty()) {
      answer.decide(Verdict::Malformed, name + " " + shown(*token) + " " + got.formFault());
    } else if (!got.fault().empty() || got.value() != *value) {
      answer.decide(Verdict::WrongAnswer,
                    name + " is " + shown(*token, false) + ", expected " + std::to_string(*value));
    }
  }
  if (uint64_t more = expected.tokensLeft(kLongestInteger))
    expected.judgeError(std::to_string(static_cast<uint64_t>(count) + more) +
                        " tokens, the input asks for " + std::to_string(count));
  answer.end(expectedCount);
  return answer.verdict(asked);
}

// The paths on the command line; the package format's protocol allows flags after them.
constexpr int kPathCount = 3;

#ifdef PACKAGE_FORMAT_PROTOCOL
inline const char* const kUsage = " INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAGS]... < ANSWER";
inline int statusOf(Verdict verdict) {
  if (verdict == Verdict::Accepted) return 42;
  return verdict == Verdict::JudgeError ? 3 : 43;
}
#else
inline const char* const kUsage = " INPUT EXPECTED ANSWER";
inline int statusOf(Verdict verdict) { return static_cast<int>(verdict); }
#endif

// Where the verdict line goes before standard output: FEEDBACK_DIR/judgemessage.txt in the
// package format's protocol, nowhere otherwise.
inline int feedbackFile = -1;

// The one line on standard error when the feedback file cannot be written, made before judging
// so that a checker out of memory says it without allocating.
inline std::string unwritableLine;

// The feedback file is where the package format's judge reads the verdict: when it cannot be
// written, the judge must see a judge error, not a verdict on standard output.
struct FeedbackUnwritable {};

// The line in the feedback file, when there is one; false when it cannot be written whole.
inline bool writeFeedback(const char* line, size_t size) {
  while (feedbackFile >= 0 && size > 0) {
    ssize_t written = write(feedbackFile, line, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    line += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

inline int reportUnwritableFeedback() {
  std::fputs(unwritableLine.c_str(), stderr);
  return statusOf(Verdict::JudgeError);
}

inline std::string checkerHelp(const std::string& judging) {
  return std::string("usage: ") + PROGRAM_NAME + kUsage + "\n" + judging +
         "The verdict rule of every checker: a fault in INPUT or EXPECTED (their format, the\n"
         "problem's rules, anything after the last value) is a judge error, whatever the\n"
         "answer. The answer is read token by token (any white space between tokens, CRLF and\n"
         "blank lines too) against the expected ones, and the first token that decides,\n"
         "decides: a token not of the kind the format writes is a malformed answer; a token of\n"
         "the right kind with a wrong value is a wrong answer, and so is a missing token (an\n"
         "empty answer too) or a token after the expected ones. An answer that cannot be read\n"
         "is malformed. One verdict line on standard output"
#ifdef PACKAGE_FORMAT_PROTOCOL
         " and in FEEDBACK_DIR/judgemessage.txt; exit status:\n"
         "  42 ok                accepted\n"
         "  43 wrong answer      the answer is wrong\n"
         "  43 malformed answer  the answer is not of the kind the format writes\n"
         "   3 judge error       INPUT or JUDGE_ANSWER is faulty (the message names it), the\n"
#else
         "; exit status:\n"
         "  0 ok                accepted\n"
         "  1 wrong answer      the answer is wrong\n"
         "  2 malformed answer  the answer is not of the kind the format writes\n"
         "  3 judge error       INPUT or EXPECTED is faulty (the message names it), the\n"
#endif
         "                      answer beats the expected one, the command line is wrong, or\n"
         "                      the checker ran out of memory; also on standard error\n";
}

// Writes the verdict line and gives the exit status.
inline int report(const Decision& decision) {
  static const char* const kWords[] = {"ok", "wrong answer", "malformed answer", "judge error"};
  std::string line = std::string(kWords[static_cast<int>(decision.verdict)]) + ": " +
                     boundedLine(decision.message) + "\n";
  if (!writeFeedback(line.data(), line.size())) return reportUnwritableFeedback();
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
  if (decision.verdict == Verdict::JudgeError)
    std::fprintf(stderr, "%s: %s", PROGRAM_NAME, line.c_str());
  return statusOf(decision.verdict);
}

// A checker that runs out of memory (on the jury's files: the answer needs none) has judged
// nothing: a judge error, written without allocating, instead of an abort.
inline void judgeErrorWhenOutOfMemory() {
  std::set_new_handler([] {
    static const char kLine[] = "judge error: out of memory\n";
    if (!writeFeedback(kLine, sizeof kLine - 1)) std::exit(reportUnwritableFeedback());
    std::fputs(kLine, stdout);
    std::fprintf(stderr, "%s: %s", PROGRAM_NAME, kLine);
    std::exit(statusOf(Verdict::JudgeError));
  });
}

inline Decision judgeCommandLine(int argc, char** argv, Judge judge) {
  bool helpAmongPaths = false;
  for (int i = 1; i <= kPathCount && i < argc; ++i)
    helpAmongPaths = helpAmongPaths || std::string(argv[i]) == "--help";
#ifdef PACKAGE_FORMAT_PROTOCOL
  bool wrongCount = argc < kPathCount + 1;
#else
  bool wrongCount = argc != kPathCount + 1;
#endif
  if (wrongCount || helpAmongPaths)
    judgeError(std::string("usage: ") + PROGRAM_NAME + kUsage + " (see --help)");
#ifdef PACKAGE_FORMAT_PROTOCOL
  const std::string feedback = std::string(argv[3]) + "/judgemessage.txt";
  unwritableLine = std::string(PROGRAM_NAME) + ": judge error: the feedback file " +
                   printable(feedback) + " cannot be written\n";
  feedbackFile = open(feedback.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (feedbackFile < 0) throw FeedbackUnwritable{};
  CheckFiles files{JuryFile("input", argv[1]), JuryFile("expected", argv[2]),
                   AnswerFile("the answer on standard input", dup(STDIN_FILENO))};
#else
  CheckFiles files{JuryFile("input", argv[1]), JuryFile("expected", argv[2]),
                   AnswerFile("the answer file " + printable(argv[3]), open(argv[3], O_RDONLY))};
#endif
  return judge(files);
}

#ifdef FUZZING
}  // namespace common

#include <sys/mman.h>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*test)(const uint8_t* data, size_t size));

namespace common {

inline Judge fuzzedJudge = nullptr;

// One fuzzer input judged as the answer to the problem's sample (FUZZ_INPUT, FUZZ_EXPECTED):
// any verdict but a judge error, on one bounded line.
inline int judgeFuzzedAnswer(const uint8_t* data, size_t size) {
  static const int answer = memfd_create("answer", 0);
  if (ftruncate(answer, 0) != 0 || pwrite(answer, data, size, 0) != static_cast<ssize_t>(size) ||
      lseek(answer, 0, SEEK_SET) != 0)
    std::abort();
  Decision decision{Verdict::JudgeError, ""};
  try {
    CheckFiles files{JuryFile("input", FUZZ_INPUT), JuryFile("expected", FUZZ_EXPECTED),
                     AnswerFile("the answer", dup(answer))};
    decision = fuzzedJudge(files);
  } catch (const Decision& thrown) {
    decision = thrown;
  }
  bool printable = true;
  for (char c : decision.message) printable = printable && c >= 0x20 && c < 0x7f;
  if (decision.verdict == Verdict::JudgeError || !printable ||
      decision.message.size() > kLineLength) {
    std::fprintf(stderr, "%s: judge error or unbounded line on a fuzzed answer: %s\n", PROGRAM_NAME,
                 boundedLine(decision.message).c_str());
    std::abort();
  }
  return 0;
}
#endif

// The whole of a checker's main: `judging` says in a few lines what the checker accepts.
inline int runChecker(int argc, char** argv, [[maybe_unused]] const std::string& judging,
                      Judge judge) {
#ifdef FUZZING
  fuzzedJudge = judge;
  return LLVMFuzzerRunDriver(&argc, &argv, judgeFuzzedAnswer);
#else
  judgeErrorWhenOutOfMemory();
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::fputs(checkerHelp(judging).c_str(), stdout);
    return 0;
  }
  try {
    return report(judgeCommandLine(argc, argv, judge));
  } catch (const Decision& decision) {
    return report(decision);
  } catch (const FeedbackUnwritable&) {
    return reportUnwritableFeedback();
  }
#endif
}

}  // namespace common
