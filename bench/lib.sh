# Sourced by bench/run, bench/growth and the per-program benchmark scripts beside it.

# benchBuild DIR WORD...: builds, in DIR (relative to the package root), the programs among the
# WORDs as every tool builds them (tools/build: a configured folder is used as it is, a new one is
# configured for Release, programs only; other words are passed over), each step said on standard
# error.
benchBuild() {
  local dir=$1
  shift
  BUILD_TOOL_NAME=bench "$root/tools/build" "$root/$dir" "$@"
}

# measure LABEL INPUT PROGRAM [ARGS...]: one whole run of build/bin/PROGRAM with INPUT on standard
# input (use /dev/null for none) and output discarded; prints one row of wall time and peak memory,
# or, for a run that fails, a row saying how it ended.
measure() {
  local label=$1 input=$2 program=$3
  shift 3
  local report status=0 seconds kib
  report=$(mktemp)
  /usr/bin/time -f '%e %M' -o "$report" "$root/$builddir/bin/$program" "$@" <"$input" >/dev/null ||
    status=$?
  if [ "$status" -ne 0 ]; then
    # GNU time then writes "Command exited with ..." or "Command terminated by ..." first.
    local ending
    ending=$(head -n 1 "$report")
    printf '%-16s %-44s FAILED: %s\n' "$program" "$label" "${ending#Command }"
  else
    read -r seconds kib <"$report"
    printf '%-16s %-44s %8s s %10s MiB\n' "$program" "$label" "$seconds" "$((kib / 1024))"
  fi
  rm -f "$report"
}

# The generators that generate runs, as each problem's declaration names them, built beside the
# programs of every benchmark (small).
read -ra helperTools <<<"$(sed -n 's/^generator //p' "$root"/*/problem.txt | tr '\n' ' ')"

# generate PROBLEM OPTIONS...: an input from the problem's generator, the one the tests and
# tools/verify draw from (options as build/bin/PROBLEM-gen --help lists them), on standard
# output.
generate() {
  local problem=$1
  shift
  "$root/$builddir/bin/$problem-gen" "$@"
}
