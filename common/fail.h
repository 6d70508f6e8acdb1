// The one way a program stops on input it cannot handle: `program: message` on standard error
// and status 1, after everything already written has reached standard output. An allocation
// that fails (std::bad_alloc from any container) stops the same way, never with an abort.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME is set by the build to the deliverable's name"
#endif

namespace common {

[[noreturn]] inline void stop(const std::string& message) {
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, message.c_str());
  std::exit(1);
}

// The stop after a failed allocation, written without allocating anything more: "test N: "
// when `test` is above 0, then "out of memory", then " while " and `doing` when given.
[[noreturn]] inline void stopOutOfMemory(const char* doing = nullptr, int64_t test = 0) {
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "%s: ", PROGRAM_NAME);
  if (test > 0) std::fprintf(stderr, "test %lld: ", static_cast<long long>(test));
  std::fprintf(stderr, "out of memory%s%s\n", doing ? " while " : "", doing ? doing : "");
  std::exit(1);
}

// body()'s result; a failed allocation anywhere inside it stops the run with stopOutOfMemory.
// Wrapped around a whole program's work, and around a test's work where that names more.
template <class Body>
auto stopIfOutOfMemory(const char* doing, int64_t test, Body body) -> decltype(body()) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    stopOutOfMemory(doing, test);
  }
}

}  // namespace common
