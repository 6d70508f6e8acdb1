# Sourced by the other tools: installs what a fresh machine lacks, then offers build helpers.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
command -v make >/dev/null || missing+=(make)
command -v python3 >/dev/null || missing+=(python3)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
[ -x /usr/bin/time ] || missing+=(time)
command -v gnuplot >/dev/null || missing+=(gnuplot-nox)
command -v clang-format >/dev/null || missing+=(clang-format)
# clang and its libFuzzer runtime, for tools/fuzz
command -v clang++ >/dev/null || missing+=(clang)
[ -f "$(clang++ -print-file-name=libclang_rt.fuzzer_no_main-x86_64.a 2>/dev/null)" ] ||
  missing+=(libclang-rt-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# build DIR [cmake options...]: configures once and builds every program and test.
build() {
  local dir=$1
  shift
  cmake -S "$root" -B "$root/$dir" "$@" >/dev/null
  cmake --build "$root/$dir" -j"$(nproc)"
}
