// What the input validators share: the command line (value ranges as --NAME=LO..HI or --NAME=V,
// flags, --help), the statement's limits, which every value keeps to unless --beyond-statement
// lifts them, and a strict reader of standard input that accepts only the layout the problem's
// format writes: single spaces between numbers, "\n" after every line, nothing after the last
// line, integers without "+", leading zeros or "-0". The first invalid byte ends the run (nothing
// after it is read or waited for, on a pipe too) with status 1 and one line
// `line L, token T: what is wrong` on standard error; a bad command line ends it with status 2; an
// input that cannot be read (a directory) or running out of memory with status 3, the input not
// checked. The input is read as a stream, a token kept only as far as a message shows it, so memory
// stays small and fixed.
//
// Built with PACKAGE_FORMAT_PROTOCOL defined (the judge's package format), a validator exits 42
// for a valid input and 43 for an invalid one (the line on standard error as above); 2 and 3
// stay. Built with FUZZING defined (tools/fuzz), it checks the fuzzer's data as inputs, without
// options and with every flag.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "byte_input.h"
#include "integer_text.h"
#include "printable.h"

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME is set by the build to the deliverable's name"
#endif

namespace common::validator {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

struct Range {
  int64_t low, high;
};

// One of the statement's limits: the range of the values called `name`.
struct Limit {
  std::string name;
  Range range;
};

// A problem's validator as its command line sees it: the value names a range may be given for,
// the flags of its own, the rules it checks in words (for --help), and the statement's limits,
// which every value keeps to unless --beyond-statement lifts them.
struct Format {
  std::vector<std::string> names;
  std::vector<std::string> flags;
  std::string rules;
  std::vector<Limit> limits;
};

// The flag every validator knows: the statement's limits lifted, for tests that go beyond them on
// purpose (a judge never passes it); the layout, the rules and the integer widths stay.
inline const std::string kBeyondStatement = "beyond-statement";

struct Options {
  std::map<std::string, Range> ranges;
  std::set<std::string> flags;
};

// "2 <= n <= 8", "p >= 1", "n <= 5" or "t = 1": the range in words, the ends that only repeat
// the integer width left out.
inline std::string rangeText(const std::string& name, Range range, Range width) {
  if (range.low == range.high) return name + " = " + std::to_string(range.low);
  bool lowShown = range.low > width.low, highShown = range.high < width.high;
  if (lowShown && highShown)
    return std::to_string(range.low) + " <= " + name + " <= " + std::to_string(range.high);
  if (lowShown) return name + " >= " + std::to_string(range.low);
  return name + " <= " + std::to_string(range.high);
}

// A text from the command line as a message shows it: quoted, control characters escaped.
inline std::string quoted(const std::string& text) { return "\"" + printable(text) + "\""; }

#ifdef PACKAGE_FORMAT_PROTOCOL
constexpr int kValid = 42, kInvalid = 43;
#else
constexpr int kValid = 0, kInvalid = 1;
#endif
constexpr int kBadCommandLine = 2, kNotChecked = 3;

inline std::string limitsText(const Format& format) {
  std::string text;
  for (const Limit& limit : format.limits)
    text += (text.empty() ? "" : ", ") + rangeText(limit.name, limit.range, {kInt64Min, kInt64Max});
  return text;
}

inline std::string usage(const Format& format) {
  std::string names;
  for (const std::string& name : format.names) names += " " + name;
  std::string flags;
  for (const std::string& flag : format.flags) flags += " [--" + flag + "]";
  flags += " [--" + kBeyondStatement + "]";
  const std::string checks =
      "Checks one input strictly: the layout the format writes (single spaces, \"\\n\" after\n"
      "every line, nothing after the last), integers without \"+\", leading zeros or \"-0\",\n"
      "the problem's rules, the statement's limits, and the ranges given (inclusive) for the\n"
      "values named NAME:";
  const std::string beyond =
      ": lifts the statement's limits, for tests that go beyond them on purpose\n"
      "(a judge never passes it); the layout, the rules and the integer widths stay.\n";
  const std::string exits =
      ": invalid, one line on standard error,\n"
      "\"line L, token T: what is wrong\", the input read no further than its first fault.\n"
      "Exit 2: bad command line. Exit 3: the input is not checked: it cannot be read (a\n"
      "directory), or the validator ran out of memory.\n";
  return std::string("usage: ") + PROGRAM_NAME + flags +
         " [--NAME=LO..HI | --NAME=V]... < INPUT\n" + checks + names + ".\n" + format.rules +
         "Statement's limits: " + limitsText(format) + ".\n--" + kBeyondStatement + beyond +
         "Exit " + std::to_string(kValid) + ": valid, nothing printed. Exit " +
         std::to_string(kInvalid) + exits;
}

[[noreturn]] inline void refuseCommandLine(const std::string& reason) {
  std::fprintf(stderr, "%s: %s (see --help)\n", PROGRAM_NAME, reason.c_str());
  std::exit(kBadCommandLine);
}

inline Range parseRange(const std::string& option, const std::string& text) {
  size_t dots = text.find("..");
  std::string lowText = text.substr(0, dots);
  std::string highText = dots == std::string::npos ? lowText : text.substr(dots + 2);
  Range range{0, 0};
  for (auto [part, value] : {std::pair{&lowText, &range.low}, std::pair{&highText, &range.high}}) {
    std::string fault = integerFault(*part, *value);
    if (!fault.empty()) refuseCommandLine(option + ": " + quoted(*part) + " " + fault);
  }
  if (range.low > range.high) refuseCommandLine(option + ": the range is empty");
  return range;
}

inline Options parseOptions(int argc, char** argv, const Format& format) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      std::fputs(usage(format).c_str(), stdout);
      std::exit(0);
    }
  }
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option.rfind("--", 0) != 0) refuseCommandLine("unexpected argument " + quoted(option));
    std::string body = option.substr(2);
    size_t equals = body.find('=');
    std::string name = body.substr(0, equals);
    bool isFlag = equals == std::string::npos;
    const std::vector<std::string>& known = isFlag ? format.flags : format.names;
    bool found = isFlag && name == kBeyondStatement;
    for (const std::string& candidate : known) found = found || candidate == name;
    if (!found) refuseCommandLine("unknown option " + quoted(option));
    if (isFlag ? options.flags.count(name) > 0 : options.ranges.count(name) > 0)
      refuseCommandLine("--" + name + " given twice");
    if (isFlag)
      options.flags.insert(name);
    else
      options.ranges[name] = parseRange(option, body.substr(equals + 1));
  }
  return options;
}

// The input is invalid: `line` is the message, "line L, token T: what is wrong".
struct Rejection {
  std::string line;
};

// The input cannot be read at all (standard input is a directory): nothing is checked.
struct Unreadable {
  std::string reason;
};

// Reads one input token by token, tracking the line and the token within the line that every
// message names. Every read stops at the first byte that makes the input invalid.
class Reader {
 public:
  // Takes `fd` over. `limits` are the statement's, which --beyond-statement lifts.
  Reader(int fd, Options options, const std::vector<Limit>& limits)
      : options_(std::move(options)), in_(fd) {
    if (!hasFlag(kBeyondStatement))
      for (const Limit& limit : limits) limits_[limit.name] = limit.range;
  }

  bool hasFlag(const std::string& flag) const { return options_.flags.count(flag) > 0; }

  [[noreturn]] void reject(int64_t line, int64_t token, const std::string& what) const {
    throw Rejection{boundedLine("line " + std::to_string(line) + ", token " +
                                std::to_string(token) + ": " + what)};
  }

  // At the token read last (or the first of the line when none is read yet).
  [[noreturn]] void reject(const std::string& what) const {
    reject(line_, token_ > 0 ? token_ : 1, what);
  }

  int64_t line() const { return line_; }

  // A 32-bit (or 64-bit) integer within the problem's rule, the statement's limit and the range
  // given for its name.
  int64_t readInt32(const std::string& name, int64_t low, int64_t high) {
    return readInt(name, {low, high}, {kInt32Min, kInt32Max});
  }
  int64_t readInt64(const std::string& name, int64_t low, int64_t high) {
    return readInt(name, {low, high}, {kInt64Min, kInt64Max});
  }

  // One token of printable characters, which `each(c)` judges in order: false at the first that
  // makes it invalid, where reading stops (the caller then rejects it with its own words): the
  // bytes after it are not waited for.
  template <class Each>
  Token readWord(const std::string& name, Each each) {
    std::string what = name.empty() ? "a token" : name;
    int c = peek();
    if (token_ > 0) {
      if (c == '\n') reject(line_, token_ + 1, what + " is missing (the line ends early)");
      if (c == ByteInput::kEnd)
        reject(line_, token_ + 1, what + " is missing (the input ends early)");
      in_.take();  // the space that ended the token before
      c = peek();
      if (c == ' ') reject(line_, token_ + 1, "more than one space before " + what);
      if (c == '\n' || c == ByteInput::kEnd) reject(line_, token_, "space at the end of the line");
    } else {
      if (c == ' ') reject(line_, 1, "space at the start of the line");
      if (c == '\n') reject(line_, 1, what + " is missing (empty line)");
      if (c == ByteInput::kEnd) reject(line_, 1, what + " is missing (the input ends early)");
    }
    ++token_;
    bool control = false;
    Token token = readToken(
        in_, 0, [](int byte) { return byte == ' ' || byte == '\n'; },
        [&](char byte) {
          control = static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f;
          return !control && each(byte);
        });
    if (!in_.error().empty()) throw Unreadable{in_.error()};  // a read failed inside the token
    if (control) reject("control character in " + shown(token));
    return token;
  }

  void endLine() {
    int c = peek();
    if (c == '\n') {
      in_.take();
      ++line_;
      token_ = 0;
      return;
    }
    if (c == ByteInput::kEnd) {
      if (token_ == 0) reject("the input ends before this line");
      reject("no \"\\n\" at the end of the line");
    }
    Token extra = readWord("", [](char) { return false; });
    reject("extra token " + shown(extra) + " where the line should end");
  }

  void endInput() {
    int c = peek();
    if (c == ByteInput::kEnd) return;
    reject(line_, 1, c == '\n' ? "empty line after the last line" : "text after the last line");
  }

 private:
  int peek() {
    int c = in_.peek();
    if (c == ByteInput::kEnd && !in_.error().empty()) throw Unreadable{in_.error()};
    return c;
  }

  int64_t readInt(const std::string& name, Range rule, Range width) {
    IntegerText integer;
    Token token = readWord(name, [&](char c) { return integer.addFitting(c); });
    if (!integer.fault().empty()) reject(name + " " + shown(token) + " " + integer.fault());
    int64_t value = integer.value();
    std::string said = name + " = " + std::to_string(value);
    if (value < width.low || value > width.high)
      reject(said + " does not fit in " + (width.high == kInt32Max ? "32" : "64") + " bits");
    if (value < rule.low || value > rule.high)
      reject(said + ", expected " + rangeText(name, rule, width));
    auto limit = limits_.find(name);
    if (limit != limits_.end() && (value < limit->second.low || value > limit->second.high))
      reject(said + ", expected " + rangeText(name, limit->second, {kInt64Min, kInt64Max}) +
             " (the statement's limit)");
    auto given = options_.ranges.find(name);
    if (given != options_.ranges.end() && (value < given->second.low || value > given->second.high))
      reject(said + ", expected " + rangeText(name, given->second, {kInt64Min, kInt64Max}) +
             " (--" + name + ")");
    return value;
  }

  const Options options_;
  std::map<std::string, Range> limits_;  // empty beyond the statement
  ByteInput in_;
  int64_t line_ = 1;
  int64_t token_ = 0;
};

// A validator's checks of one input, up to its last line; the reader checks that nothing follows.
using Validate = void (*)(Reader& in);

// Checks one input from `fd` (taken over): empty when it is valid, else its rejection line.
inline std::optional<std::string> rejection(int fd, const Options& options, const Format& format,
                                            Validate validate) {
  try {
    Reader in(fd, options, format.limits);
    validate(in);
    in.endInput();
    return std::nullopt;
  } catch (const Rejection& rejected) {
    return rejected.line;
  }
}

#ifdef FUZZING
}  // namespace common::validator

#include <sys/mman.h>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*test)(const uint8_t* data, size_t size));

namespace common::validator {

inline const Format* fuzzedFormat = nullptr;
inline Validate fuzzedValidate = nullptr;

// One fuzzer input checked without options and with every flag: a rejection is one bounded,
// printable line.
inline int validateFuzzedInput(const uint8_t* data, size_t size) {
  static const int input = memfd_create("input", 0);
  if (ftruncate(input, 0) != 0 || pwrite(input, data, size, 0) != static_cast<ssize_t>(size))
    std::abort();
  Options flagged;
  flagged.flags.insert(fuzzedFormat->flags.begin(), fuzzedFormat->flags.end());
  flagged.flags.insert(kBeyondStatement);
  for (const Options& options : {Options{}, flagged}) {
    if (lseek(input, 0, SEEK_SET) != 0) std::abort();
    std::string line = rejection(dup(input), options, *fuzzedFormat, fuzzedValidate).value_or("");
    bool printable = true;
    for (char c : line) printable = printable && c >= 0x20 && c < 0x7f;
    if (!printable || line.size() > kLineLength) {
      std::fprintf(stderr, "%s: unbounded rejection line: %s\n", PROGRAM_NAME,
                   boundedLine(line).c_str());
      std::abort();
    }
  }
  return 0;
}
#endif

// The whole of a validator's main.
inline int run(int argc, char** argv, const Format& format, Validate validate) {
#ifdef FUZZING
  fuzzedFormat = &format;
  fuzzedValidate = validate;
  return LLVMFuzzerRunDriver(&argc, &argv, validateFuzzedInput);
#else
  Options options = parseOptions(argc, argv, format);
  // Running out of memory says nothing of the input's validity: its own status, written
  // without allocating, instead of an abort.
  std::set_new_handler([] {
    std::fprintf(stderr, "%s: out of memory, the input is not checked\n", PROGRAM_NAME);
    std::exit(kNotChecked);
  });
  try {
    std::optional<std::string> rejected = rejection(dup(STDIN_FILENO), options, format, validate);
    if (!rejected) return kValid;
    std::fprintf(stderr, "%s\n", rejected->c_str());
    return kInvalid;
  } catch (const Unreadable& unreadable) {
    std::fprintf(stderr, "%s: standard input cannot be read (%s), the input is not checked\n",
                 PROGRAM_NAME, unreadable.reason.c_str());
    return kNotChecked;
  }
#endif
}

}  // namespace common::validator
