// The memory check of a test's tables, made before any of them is allocated: stop, naming the
// size, when the stretch tables and the cut tables of the common-value search would not fit.
//
//   requireStretchTables(test, bytesPerStretch, style)   bytesPerStretch: what the program's
//                                   tables hold per stretch s[l..r]
#pragma once

#include <cstdint>
#include <string>

#include "../memory_check.h"
#include "common_value.h"
#include "solver_test.h"

namespace eqfix {

// The tables are n² stretch cells and (n + 1) · (k + 2) <= (n + 1)² cut cells (k < n). The
// table solvers count (n + 1)² <= 4n² as 4 cut cells per stretch; eqfix-b counts (n + 1)² cells
// of both. The count decides on which n a program stops and the size it prints.
inline void requireStretchTables(const SolverTest& test, uint64_t bytesPerStretch,
                                 CheckStyle style = CheckStyle::TableSolvers) {
  const uint64_t n = static_cast<uint64_t>(test.n);
  if (style == CheckStyle::EqfixB)
    requireMemory(testPrefix(test) + "the tables for n = " + std::to_string(test.n),
                  (n + 1) * (n + 1), bytesPerStretch + kCutCellBytes);
  else
    requireMemory(testPrefix(test) + "the tables", n * n, bytesPerStretch + 4 * kCutCellBytes);
}

}  // namespace eqfix
