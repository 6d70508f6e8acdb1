# The residue-table solvers with products on one test each, t = 2: n = 30 and p = 200 with a
# common value found, the same size with "Fail" (29 sides of one digit that cannot all agree, so
# every p value is tried), and n or p doubled to show how each program scales (eqfix-d's side
# sets grow with n³ · p², eqfix-e's with n³ · p), and a random "Fail" test with k = n − 1.
eqfixTest() {  # n k p seed: one test of random digits
  awk -v n="$1" -v k="$2" -v p="$3" -v seed="$4" 'BEGIN {
    srand(seed); s = ""
    for (i = 1; i <= n; i++) s = s int(rand() * 10)
    print 1; print n, k, p, 2, s }'
}
eqfixTest 30 2 200 1 >"$work/eqfix-de-30-200.txt"
awk 'BEGIN { s = ""; for (i = 1; i < 30; i++) s = s "1"; print 1; print 30, 29, 200, 2, s "2" }' \
  >"$work/eqfix-de-fail.txt"
eqfixTest 60 2 200 2 >"$work/eqfix-de-60-200.txt"
eqfixTest 30 2 400 3 >"$work/eqfix-de-30-400.txt"
# k = n − 1 on random digits: every digit a side, which rarely agree, so "Fail" after every value.
eqfixTest 30 29 199 4 >"$work/eqfix-de-fail-k29.txt"
for program in eqfix-d eqfix-e; do
  measure "n=30 p=200 t=2" "$work/eqfix-de-30-200.txt" "$program"
  measure "n=30 p=200 t=2, Fail (all p tried)" "$work/eqfix-de-fail.txt" "$program"
  measure "n=60 p=200 t=2" "$work/eqfix-de-60-200.txt" "$program"
  measure "n=30 p=400 t=2" "$work/eqfix-de-30-400.txt" "$program"
  measure "n=30 k=29 p=199 t=2, Fail (all p tried)" "$work/eqfix-de-fail-k29.txt" "$program"
done
