# Sourced by bench/run and the per-program benchmark scripts beside it.
# measure LABEL INPUT PROGRAM [ARGS...]: one whole run of build/bin/PROGRAM with INPUT on standard
# input (use /dev/null for none) and output discarded; prints one row of wall time and peak memory.
measure() {
  local label=$1 input=$2 program=$3
  shift 3
  local report
  report=$(mktemp)
  /usr/bin/time -f '%e %M' -o "$report" "$root/$builddir/bin/$program" "$@" <"$input" >/dev/null || true
  read -r seconds kib <"$report"
  rm -f "$report"
  printf '%-16s %-44s %8s s %10s MiB\n' "$program" "$label" "$seconds" "$((kib / 1024))"
}
