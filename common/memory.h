// Whether a table fits in this machine's memory, asked before it is allocated: an allocation
// beyond it would end in the process being killed rather than in a readable error.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

inline uint64_t physicalMemoryBytes() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return UINT64_MAX;  // unknown: let the allocator decide
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

// `count` elements of `elementBytes` each, without overflowing the product.
inline bool fitsInMemory(uint64_t count, uint64_t elementBytes) {
  return count <= physicalMemoryBytes() / elementBytes;
}

// A size for messages, such as "12.5 GiB"; counts too large to multiply are shown as such.
inline std::string gibibytes(uint64_t count, uint64_t elementBytes) {
  long double bytes = static_cast<long double>(count) * elementBytes;
  char text[64];
  std::snprintf(text, sizeof text, "%.1Lf GiB", bytes / (1024.0L * 1024.0L * 1024.0L));
  return text;
}
