// The last stage of every table solver: the printed line, the digits with the sign the rebuild
// put after each. n steps.
#pragma once

#include <cstddef>
#include <string>

#include "rebuild_sides.h"
#include "solver_test.h"

namespace eqfix {

// Each digit followed by its mark, if any.
inline std::string equationLine(const SolverTest& test, const OperatorMarks& marks) {
  std::string line;
  line.reserve(2 * static_cast<size_t>(test.n));
  for (size_t i = 0; i < static_cast<size_t>(test.n); ++i) {
    line += test.s[i];
    if (marks[i] != '\0') line += marks[i];
  }
  return line;
}

}  // namespace eqfix
