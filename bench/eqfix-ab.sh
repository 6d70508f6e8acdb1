# eqfix-a: "Fail" tests, so the whole space of 3^(n−1) (t = 1) or 4^(n−1) (t = 2) candidates is
# searched, at n = 12 and n = 14. eqfix-b: its table methods on 4 random tests (k = 3, each has
# an answer) at n = 60, p = 1000 (sums) and n = 40, p = 500 (products), with n doubled to show
# the scaling, and a "Fail" test each where every common value is tried.
printf '1\n12 4 443 1 171419357392\n' >"$work/eqfix-a-12-1.txt"
printf '1\n12 4 363 2 292148976886\n' >"$work/eqfix-a-12-2.txt"
printf '1\n14 3 323 1 71292619412772\n' >"$work/eqfix-a-14-1.txt"
printf '1\n14 4 343 2 82258215857618\n' >"$work/eqfix-a-14-2.txt"
measure "Fail n=12 t=1 (3^11 candidates)" "$work/eqfix-a-12-1.txt" eqfix-a
measure "Fail n=12 t=2 (4^11 candidates)" "$work/eqfix-a-12-2.txt" eqfix-a
measure "Fail n=14 t=1 (3^13 candidates)" "$work/eqfix-a-14-1.txt" eqfix-a
measure "Fail n=14 t=2 (4^13 candidates)" "$work/eqfix-a-14-2.txt" eqfix-a

eqfix_b_tests() {  # n p t seed: 4 tests of random digits with k = 3
  awk -v n="$1" -v p="$2" -v t="$3" -v seed="$4" 'BEGIN {
    srand(seed); print 4
    for (i = 0; i < 4; i++) {
      s = ""
      for (j = 0; j < n; j++) s = s int(rand() * 10)
      print n, 3, p, t, s
    }
  }'
}
eqfix_b_fail() {  # n p t: "1" then n − 1 "2" with every digit a side
  awk -v n="$1" -v p="$2" -v t="$3" 'BEGIN {
    s = "1"; for (j = 1; j < n; j++) s = s "2"
    print 1; print n, n - 1, p, t, s
  }'
}
eqfix_b_tests 60 1000 1 1 >"$work/eqfix-b-sums-60.txt"
eqfix_b_tests 120 1000 1 2 >"$work/eqfix-b-sums-120.txt"
eqfix_b_fail 60 1000 1 >"$work/eqfix-b-sums-fail.txt"
eqfix_b_tests 40 500 2 3 >"$work/eqfix-b-products-40.txt"
eqfix_b_tests 80 500 2 4 >"$work/eqfix-b-products-80.txt"
eqfix_b_fail 40 500 2 >"$work/eqfix-b-products-fail.txt"
measure "sums: 4 tests n=60 p=1000 k=3" "$work/eqfix-b-sums-60.txt" eqfix-b
measure "sums: 4 tests n=120 p=1000 k=3" "$work/eqfix-b-sums-120.txt" eqfix-b
measure "sums: Fail n=60 p=1000 k=59" "$work/eqfix-b-sums-fail.txt" eqfix-b
measure "products: 4 tests n=40 p=500 k=3" "$work/eqfix-b-products-40.txt" eqfix-b
measure "products: 4 tests n=80 p=500 k=3" "$work/eqfix-b-products-80.txt" eqfix-b
measure "products: Fail n=40 p=500 k=39" "$work/eqfix-b-products-fail.txt" eqfix-b
