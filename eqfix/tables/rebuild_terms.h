// The rebuild's "*" signs, for the table solvers with products (eqfix-d, eqfix-e, and eqfix-b's
// method for tests with "*"): inside each printed term, read back from the term sets' tables.
//
//   markTimes(times, termList, marks)   one lastTimes look-up per printed "*" and per term
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rebuild_sides.h"
#include "term_sets.h"

namespace eqfix {

// In each term, from its right end, follow lastTimes to the previous "*", the product left of it
// becoming the value still to be reached.
inline void markTimes(const TimesTables& times, const std::vector<Term>& termList,
                      OperatorMarks& marks) {
  for (Term term : termList) {
    for (int32_t i; (i = times.lastTimes(term.start, term.end, term.value)) != -1;) {
      marks[static_cast<size_t>(i)] = '*';
      term.value = times.leftProduct(term.start, term.end, term.value);
      term.end = i;
    }
  }
}

}  // namespace eqfix
