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

# 4 tests of random digits with k = 3; "Fail" tests of alternating 1s and 2s with k = n - 1,
# every digit a side.
generate eqfix --seed=1 --T=4 --n=60 --k=3 --p=1000 --t=1 >"$work/eqfix-b-sums-60.txt"
generate eqfix --seed=2 --T=4 --n=120 --k=3 --p=1000 --t=1 >"$work/eqfix-b-sums-120.txt"
generate eqfix --seed=1 --kind=fail --n=60 --p=1000 --t=1 >"$work/eqfix-b-sums-fail.txt"
generate eqfix --seed=3 --T=4 --n=40 --k=3 --p=500 --t=2 >"$work/eqfix-b-products-40.txt"
generate eqfix --seed=4 --T=4 --n=80 --k=3 --p=500 --t=2 >"$work/eqfix-b-products-80.txt"
generate eqfix --seed=1 --kind=fail --n=40 --p=500 --t=2 >"$work/eqfix-b-products-fail.txt"
measure "sums: 4 tests n=60 p=1000 k=3" "$work/eqfix-b-sums-60.txt" eqfix-b
measure "sums: 4 tests n=120 p=1000 k=3" "$work/eqfix-b-sums-120.txt" eqfix-b
measure "sums: Fail n=60 p=1000 k=59" "$work/eqfix-b-sums-fail.txt" eqfix-b
measure "products: 4 tests n=40 p=500 k=3" "$work/eqfix-b-products-40.txt" eqfix-b
measure "products: 4 tests n=80 p=500 k=3" "$work/eqfix-b-products-80.txt" eqfix-b
measure "products: Fail n=40 p=500 k=39" "$work/eqfix-b-products-fail.txt" eqfix-b
