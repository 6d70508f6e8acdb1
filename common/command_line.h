// The command line every generator reads: --NAME=LO..HI (or one number), --NAME=WORD, flags, and
// --help, which prints the generator's usage. A bad command line ends the run with one line
// `program: reason (see --help)` and status 2, before anything is written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "draws.h"
#include "integer_text.h"

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME is set by the build to the generator's name"
#endif

namespace generators {

[[noreturn]] inline void refuseCommandLine(const std::string& reason) {
  std::fprintf(stderr, "%s: %s (see --help)\n", PROGRAM_NAME, reason.c_str());
  std::exit(2);
}

class CommandLine {
 public:
  // `valued`: the options written --NAME=VALUE; `flags`: those written --NAME alone.
  CommandLine(int argc, char** argv, const char* usage, const std::set<std::string>& valued,
              const std::set<std::string>& flags) {
    for (int i = 1; i < argc; ++i) {
      if (std::string(argv[i]) == "--help") {
        std::fputs(usage, stdout);
        std::exit(0);
      }
    }
    for (int i = 1; i < argc; ++i) read(argv[i], valued, flags);
  }

  bool has(const std::string& name) const { return values_.count(name) || flags_.count(name); }

  // LO..HI or one number, within limits; `fallback` when not given.
  Span span(const std::string& name, Span fallback, Span limits) const {
    auto given = values_.find(name);
    if (given == values_.end()) return fallback;
    const std::string& text = given->second;
    size_t dots = text.find("..");
    Span span;
    span.low = number(name, text.substr(0, dots));
    span.high = dots == std::string::npos ? span.low : number(name, text.substr(dots + 2));
    if (span.low > span.high) refuseCommandLine("--" + name + ": the range is empty");
    if (span.low < limits.low || span.high > limits.high)
      refuseCommandLine("--" + name + " must lie within " + std::to_string(limits.low) + ".." +
                        std::to_string(limits.high));
    return span;
  }

  // One number within limits; `fallback` when not given.
  int64_t single(const std::string& name, int64_t fallback, Span limits) const {
    Span value = span(name, {fallback, fallback}, limits);
    if (value.low != value.high) refuseCommandLine("--" + name + " takes one number");
    return value.low;
  }

  // One of `words`; the first when not given.
  std::string word(const std::string& name, const std::vector<std::string>& words) const {
    auto given = values_.find(name);
    if (given == values_.end()) return words.front();
    for (const std::string& candidate : words)
      if (candidate == given->second) return candidate;
    std::string listed;
    for (const std::string& candidate : words) listed += (listed.empty() ? "" : "|") + candidate;
    refuseCommandLine("--" + name + " takes " + listed);
  }

  uint64_t seed() const {
    if (!values_.count("seed")) refuseCommandLine("--seed is required");
    return uint64_t(single("seed", 0, {0, INT64_MAX}));
  }

 private:
  void read(const std::string& option, const std::set<std::string>& valued,
            const std::set<std::string>& flags) {
    if (option.rfind("--", 0) != 0) refuseCommandLine("unexpected argument \"" + option + "\"");
    size_t equals = option.find('=');
    std::string name = option.substr(2, equals == std::string::npos ? option.npos : equals - 2);
    bool isFlag = equals == std::string::npos;
    if (!(isFlag ? flags : valued).count(name))
      refuseCommandLine("unknown option \"" + option + "\"");
    if (has(name)) refuseCommandLine("--" + name + " given twice");
    if (isFlag)
      flags_.insert(name);
    else
      values_[name] = option.substr(equals + 1);
  }

  static int64_t number(const std::string& name, const std::string& text) {
    int64_t value = 0;
    std::string fault = common::integerFault(text, value);
    if (!fault.empty()) refuseCommandLine("--" + name + ": \"" + text + "\" " + fault);
    return value;
  }

  std::map<std::string, std::string> values_;
  std::set<std::string> flags_;
};

}  // namespace generators
