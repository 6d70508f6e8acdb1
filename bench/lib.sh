# Sourced by bench/run, bench/growth and the per-program benchmark scripts beside it.

# benchBuild DIR WORD...: builds, in DIR (relative to the package root), the programs and tools
# among the WORDs (other words are passed over, so a script's words can be given), saying each step
# on standard error. A folder that already holds a CMake cache is used as it is: never
# reconfigured, so a test build keeps its options (BUILD_TESTS stays on). A new folder is
# configured for Release, programs only.
benchBuild() {
  local dir=$1 started=$SECONDS log type targets
  shift
  if [ -f "$root/$dir/CMakeCache.txt" ]; then
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$root/$dir/CMakeCache.txt")
    echo "bench: building in $dir as it is configured (build type ${type:-none})" >&2
    [ "$type" = Release ] ||
      echo "bench: $dir is not a Release build: its times do not compare with Release ones" >&2
  else
    echo "bench: configuring $dir (Release, programs only)" >&2
    cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF >/dev/null
  fi
  mapfile -t targets < <(printf '%s\n' "$@" | sort -u | comm -12 - <(buildTargets "$dir"))
  if [ ${#targets[@]} -eq 0 ]; then
    echo "bench: none of $* is a program of $dir" >&2
    return 1
  fi
  echo "bench: building ${#targets[@]} programs in $dir: ${targets[*]}" >&2
  log=$(mktemp)
  # The compiler's lines go to the log, shown only if the build fails; one line per target built.
  if ! cmake --build "$root/$dir" -j2 --target "${targets[@]}" 2>&1 | tee "$log" |
    sed -un 's/^\[ *[0-9]*%\] Built target \(.*\)/bench: built \1/p' >&2; then
    cat "$log" >&2
    rm -f "$log"
    echo "bench: the build in $dir failed" >&2
    return 1
  fi
  rm -f "$log"
  echo "bench: built in $((SECONDS - started)) s" >&2
}

# buildTargets DIR: the targets named after a problem (programs and tools) that DIR's build
# makes, sorted, one a line.
buildTargets() {
  cmake --build "$root/$1" --target help |
    sed -n 's/^\.\.\. \(\(eqfix\|rings\|tally\|squares\)-[A-Za-z0-9-]*\)$/\1/p' | sort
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

# The generators that generate runs, built beside the programs of every benchmark (small).
helperTools=(eqfix-gen rings-gen tally-gen squares-gen)

# generate PROBLEM OPTIONS...: an input from the problem's generator, the one the tests and
# tools/verify draw from (options as build/bin/PROBLEM-gen --help lists them), on standard
# output.
generate() {
  local problem=$1
  shift
  "$root/$builddir/bin/$problem-gen" "$@"
}
