# The residue-table solvers for sums: 4 random tests of n = 80 digits, p = 1000, k = 3 (each has
# an answer), then n and p halved and doubled to show the scaling (eqfix-g stops above
# p = 1000), and two "Fail" tests where every common value from 0 to 999 is tried.
eqfix_fg_tests() {  # n p k seed: 4 tests of random digits
  awk -v n="$1" -v p="$2" -v k="$3" -v seed="$4" 'BEGIN {
    srand(seed); print 4
    for (t = 0; t < 4; t++) {
      s = ""
      for (i = 0; i < n; i++) s = s int(rand() * 10)
      print n, k, p, 1, s
    }
  }'
}
eqfix_fg_tests 80 1000 3 1 >"$work/eqfix-fg-80-1000.txt"
eqfix_fg_tests 40 1000 3 2 >"$work/eqfix-fg-40-1000.txt"
eqfix_fg_tests 160 1000 3 3 >"$work/eqfix-fg-160-1000.txt"
eqfix_fg_tests 80 500 3 4 >"$work/eqfix-fg-80-500.txt"
eqfix_fg_tests 80 2000 3 5 >"$work/eqfix-fg-80-2000.txt"
# "1" then 79 "2": k = 79 makes every digit a side. 79 "0" then "1": k = 40 cuts zeros, which
# take 0, from a last side that takes 1.
awk 'BEGIN {
  s = "1"; z = ""
  for (i = 0; i < 79; i++) { s = s "2"; z = z "0" }
  print 2; print 80, 79, 1000, 1, s; print 80, 40, 1000, 1, z "1"
}' >"$work/eqfix-fg-fail.txt"
# k = n − 1 on 200 random digits: "Fail", every value tried, with a common-value search that
# finds almost no prefix it can cut.
awk 'BEGIN { srand(6); s = ""; for (i = 0; i < 200; i++) s = s int(rand() * 10)
  print 1; print 200, 199, 997, 1, s }' >"$work/eqfix-fg-fail-k199.txt"
for program in eqfix-f eqfix-g; do
  measure "4 tests n=80 p=1000 k=3" "$work/eqfix-fg-80-1000.txt" "$program"
  measure "4 tests n=40 p=1000 k=3" "$work/eqfix-fg-40-1000.txt" "$program"
  measure "4 tests n=160 p=1000 k=3" "$work/eqfix-fg-160-1000.txt" "$program"
  measure "4 tests n=80 p=500 k=3" "$work/eqfix-fg-80-500.txt" "$program"
  measure "2 Fail tests n=80 p=1000 (all p tried)" "$work/eqfix-fg-fail.txt" "$program"
  measure "n=200 k=199 p=997, Fail (all p tried)" "$work/eqfix-fg-fail-k199.txt" "$program"
done
measure "4 tests n=80 p=2000 k=3" "$work/eqfix-fg-80-2000.txt" eqfix-f
