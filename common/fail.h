// The one way a program stops on input it cannot handle: `program: message` on standard error
// and status 1, after everything already written has reached standard output.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME is set by the build to the deliverable's name"
#endif

[[noreturn]] inline void fail(const std::string& message) {
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, message.c_str());
  std::exit(1);
}
