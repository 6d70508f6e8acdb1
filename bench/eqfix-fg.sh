# The residue-table solvers for sums: 4 random tests of n = 80 digits, p = 1000, k = 3 (each has
# an answer), then n and p halved and doubled to show the scaling (eqfix-g stops above
# p = 1000), and two "Fail" tests where every common value from 0 to 999 is tried.
eqfix_fg_tests() {  # n p k seed: 4 tests of random digits
  generate eqfix --seed="$4" --T=4 --n="$1" --k="$3" --p="$2" --t=1
}
eqfix_fg_tests 80 1000 3 1 >"$work/eqfix-fg-80-1000.txt"
eqfix_fg_tests 40 1000 3 2 >"$work/eqfix-fg-40-1000.txt"
eqfix_fg_tests 160 1000 3 3 >"$work/eqfix-fg-160-1000.txt"
eqfix_fg_tests 80 500 3 4 >"$work/eqfix-fg-80-500.txt"
eqfix_fg_tests 80 2000 3 5 >"$work/eqfix-fg-80-2000.txt"
# Alternating 1s and 2s with k = 79: every digit a side. 79 "0" then "1": k = 40 cuts zeros,
# which take 0, from a last side that takes 1.
{
  echo 2
  generate eqfix --seed=1 --kind=fail --n=80 --p=1000 --t=1 | tail -n 1
  printf '80 40 1000 1 %s1\n' "$(printf '0%.0s' {1..79})"
} >"$work/eqfix-fg-fail.txt"
# k = n − 1 on 200 random digits: "Fail", every value tried, with a common-value search that
# finds almost no prefix it can cut.
generate eqfix --seed=6 --n=200 --k=199 --p=997 --t=1 >"$work/eqfix-fg-fail-k199.txt"
for program in eqfix-f eqfix-g; do
  measure "4 tests n=80 p=1000 k=3" "$work/eqfix-fg-80-1000.txt" "$program"
  measure "4 tests n=40 p=1000 k=3" "$work/eqfix-fg-40-1000.txt" "$program"
  measure "4 tests n=160 p=1000 k=3" "$work/eqfix-fg-160-1000.txt" "$program"
  measure "4 tests n=80 p=500 k=3" "$work/eqfix-fg-80-500.txt" "$program"
  measure "2 Fail tests n=80 p=1000 (all p tried)" "$work/eqfix-fg-fail.txt" "$program"
  measure "n=200 k=199 p=997, Fail (all p tried)" "$work/eqfix-fg-fail-k199.txt" "$program"
done
measure "4 tests n=80 p=2000 k=3" "$work/eqfix-fg-80-2000.txt" eqfix-f
