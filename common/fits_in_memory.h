// Whether a table fits in the memory this process may use, asked before it is allocated: beyond
// a judge's limit an allocation fails or the process is killed, rather than ending in a readable
// error that names the size.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace common {

inline uint64_t physicalMemoryBytes() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return UINT64_MAX;  // unknown: let the allocator decide
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

// The soft limit of a resource (ulimit -v, ulimit -d), or no bound.
inline uint64_t resourceLimitBytes(int resource) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
  return static_cast<uint64_t>(limit.rlim_cur);
}

// memory.max of this process's own control group (cgroup v2, the "0::" line of
// /proc/self/cgroup), or no bound when there is none or it reads "max".
inline uint64_t controlGroupLimitBytes() {
  std::ifstream membership("/proc/self/cgroup");
  std::string line;
  while (std::getline(membership, line)) {
    if (line.rfind("0::", 0) != 0) continue;
    std::ifstream limitFile("/sys/fs/cgroup" + line.substr(3) + "/memory.max");
    unsigned long long bytes = 0;
    if (limitFile >> bytes) return bytes;  // "max" does not read as a number
    return UINT64_MAX;
  }
  return UINT64_MAX;
}

// The smallest of physical memory, the address-space and data-segment limits and the control
// group's limit. Read once: none of them changes while a program runs.
inline uint64_t availableMemoryBytes() {
  static const uint64_t bytes =
      std::min({physicalMemoryBytes(), resourceLimitBytes(RLIMIT_AS),
                resourceLimitBytes(RLIMIT_DATA), controlGroupLimitBytes()});
  return bytes;
}

// `count` elements of `elementBytes` each, without overflowing the product.
inline bool fitsInMemory(uint64_t count, uint64_t elementBytes) {
  return count <= availableMemoryBytes() / elementBytes;
}

// A size for messages, such as "12.5 GiB"; counts too large to multiply are shown as such.
inline std::string gibibytes(uint64_t count, uint64_t elementBytes) {
  long double bytes = static_cast<long double>(count) * elementBytes;
  char text[64];
  std::snprintf(text, sizeof text, "%.1Lf GiB", bytes / (1024.0L * 1024.0L * 1024.0L));
  return text;
}

}  // namespace common
