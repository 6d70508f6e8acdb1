// What the input validators share: the command line (value ranges as --NAME=LO..HI or --NAME=V,
// flags, --help), and a strict reader of standard input that accepts only the layout the
// problem's format writes: single spaces between numbers, "\n" after every line, nothing after
// the last line, integers without "+", leading zeros or "-0". The first fault ends the run with
// status 1 and one line `line L, token T: what is wrong` on standard error; a bad command line
// ends it with status 2, running out of memory with status 3. The input is read as a stream, so
// memory stays small on long inputs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "integer_text.h"
#include "printable.h"

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME is set by the build to the deliverable's name"
#endif

namespace validator {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

struct Range {
  int64_t low, high;
};

// A problem's validator as its command line sees it: the value names a range may be given for,
// the flags, and the rules it checks in words (for --help).
struct Format {
  std::vector<std::string> names;
  std::vector<std::string> flags;
  std::string rules;
};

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

// A token from the input as a message shows it: quoted, control characters escaped.
inline std::string quoted(const std::string& token) { return "\"" + common::printable(token) + "\""; }

inline std::string usage(const Format& format) {
  std::string names;
  for (const std::string& name : format.names) names += " " + name;
  std::string flags;
  for (const std::string& flag : format.flags) flags += " [--" + flag + "]";
  return std::string("usage: ") + PROGRAM_NAME + flags +
         " [--NAME=LO..HI | --NAME=V]... < INPUT\n"
         "Checks one input strictly: the layout the format writes (single spaces, \"\\n\" after\n"
         "every line, nothing after the last), integers without \"+\", leading zeros or \"-0\",\n"
         "the problem's rules, and the ranges given (inclusive) for the values named\n"
         "NAME:" + names + ".\n" + format.rules +
         "Exit 0: valid, nothing printed. Exit 1: invalid, one line on standard error,\n"
         "\"line L, token T: what is wrong\". Exit 2: bad command line. Exit 3: out of memory,\n"
         "the input is not checked.\n";
}

[[noreturn]] inline void refuseCommandLine(const std::string& reason) {
  std::fprintf(stderr, "%s: %s (see --help)\n", PROGRAM_NAME, reason.c_str());
  std::exit(2);
}

inline Range parseRange(const std::string& option, const std::string& text) {
  size_t dots = text.find("..");
  std::string lowText = text.substr(0, dots);
  std::string highText = dots == std::string::npos ? lowText : text.substr(dots + 2);
  Range range{0, 0};
  for (auto [part, value] : {std::pair{&lowText, &range.low}, std::pair{&highText, &range.high}}) {
    std::string fault = common::integerFault(*part, *value);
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
    bool found = false;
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

// Reads one input from standard input token by token, tracking the line and the token within
// the line that every message names; the command line is read first.
class Reader {
 public:
  Reader(int argc, char** argv, const Format& format)
      : options_(parseOptions(argc, argv, format)) {
    // Running out of memory (a huge token) says nothing of the input's validity: its own status,
    // written without allocating, instead of an abort.
    std::set_new_handler([] {
      std::fprintf(stderr, "%s: out of memory, the input is not checked\n", PROGRAM_NAME);
      std::exit(3);
    });
    std::ios::sync_with_stdio(false);
    in_ = std::cin.rdbuf();
  }

  bool hasFlag(const std::string& flag) const { return options_.flags.count(flag) > 0; }

  [[noreturn]] void fail(int64_t line, int64_t token, const std::string& what) const {
    std::fprintf(stderr, "line %lld, token %lld: %s\n", static_cast<long long>(line),
                 static_cast<long long>(token), what.c_str());
    std::exit(1);
  }

  // At the token read last (or the first of the line when none is read yet).
  [[noreturn]] void fail(const std::string& what) const {
    fail(line_, token_ > 0 ? token_ : 1, what);
  }

  int64_t line() const { return line_; }

  // A 32-bit (or 64-bit) integer within the problem's rule and the range given for its name.
  int64_t readInt32(const std::string& name, int64_t low, int64_t high) {
    return readInt(name, {low, high}, {kInt32Min, kInt32Max});
  }
  int64_t readInt64(const std::string& name, int64_t low, int64_t high) {
    return readInt(name, {low, high}, {kInt64Min, kInt64Max});
  }

  // One token of any printable characters, whole.
  std::string readWord(const std::string& name) { return readToken(name, std::string::npos); }

  void endLine() {
    int c = in_->sgetc();
    if (c == '\n') {
      in_->sbumpc();
      ++line_;
      token_ = 0;
      return;
    }
    if (c == kEnd) {
      if (token_ == 0) fail("the input ends before this line");
      fail("no \"\\n\" at the end of the line");
    }
    std::string extra = readToken("", kShownLength);
    fail("extra token " + quoted(extra) + " where the line should end");
  }

  void endInput() {
    int c = in_->sgetc();
    if (c == kEnd) return;
    fail(line_, 1, c == '\n' ? "empty line after the last line" : "text after the last line");
  }

 private:
  static constexpr int kEnd = std::char_traits<char>::eof();
  static constexpr size_t kShownLength = 40;

  int64_t readInt(const std::string& name, Range rule, Range width) {
    std::string text = readToken(name, kShownLength);
    int64_t value = 0;
    // A runaway token is judged by its first characters: digits that long overflow anyway.
    std::string fault = common::integerFault(text.substr(0, kShownLength), value);
    if (!fault.empty()) fail(name + " " + quoted(text) + " " + fault);
    std::string shown = name + " = " + std::to_string(value);
    if (value < width.low || value > width.high)
      fail(shown + " does not fit in " + (width.high == kInt32Max ? "32" : "64") + " bits");
    if (value < rule.low || value > rule.high)
      fail(shown + ", expected " + rangeText(name, rule, width));
    auto given = options_.ranges.find(name);
    if (given != options_.ranges.end() &&
        (value < given->second.low || value > given->second.high))
      fail(shown + ", expected " + rangeText(name, given->second, {kInt64Min, kInt64Max}) +
           " (--" + name + ")");
    return value;
  }

  // The separator before the next token (one space, none at the start of a line), then the token:
  // everything up to the next space, line end or end of input. Only the first `keep` characters
  // are kept, so a runaway token costs no memory.
  std::string readToken(const std::string& name, size_t keep) {
    std::string what = name.empty() ? "a token" : name;
    int c = in_->sgetc();
    if (token_ > 0) {
      if (c == '\n') fail(line_, token_ + 1, what + " is missing (the line ends early)");
      if (c == kEnd) fail(line_, token_ + 1, what + " is missing (the input ends early)");
      c = in_->snextc();  // the space that ended the token before
      if (c == ' ') fail(line_, token_ + 1, "more than one space before " + what);
      if (c == '\n' || c == kEnd) fail(line_, token_, "space at the end of the line");
    } else {
      if (c == ' ') fail(line_, 1, "space at the start of the line");
      if (c == '\n') fail(line_, 1, what + " is missing (empty line)");
      if (c == kEnd) fail(line_, 1, what + " is missing (the input ends early)");
    }
    ++token_;
    std::string text;
    bool control = false;
    for (; c != ' ' && c != '\n' && c != kEnd; c = in_->snextc()) {
      control = control || c < 0x20 || c == 0x7f;
      if (text.size() < keep) text += static_cast<char>(c);
      else if (text.size() == keep) text += "...";
    }
    if (control) fail("control character in " + quoted(text));
    return text;
  }

  const Options options_;
  std::streambuf* in_ = nullptr;
  int64_t line_ = 1;
  int64_t token_ = 0;
};

}  // namespace validator
