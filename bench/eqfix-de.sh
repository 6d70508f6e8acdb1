# The residue-table solvers with products on one test each, t = 2: n = 30 and p = 200 with a
# common value found, the same size with "Fail" (30 sides of alternating 1s and 2s that cannot
# all agree, so every p value is tried), and n or p doubled to show how each program scales (eqfix-d's side
# sets grow with n³ · p², eqfix-e's with n³ · p), and a random "Fail" test with k = n − 1.
generate eqfix --seed=1 --n=30 --k=2 --p=200 --t=2 >"$work/eqfix-de-30-200.txt"
generate eqfix --seed=1 --kind=fail --n=30 --p=200 --t=2 >"$work/eqfix-de-fail.txt"
generate eqfix --seed=2 --n=60 --k=2 --p=200 --t=2 >"$work/eqfix-de-60-200.txt"
generate eqfix --seed=3 --n=30 --k=2 --p=400 --t=2 >"$work/eqfix-de-30-400.txt"
# k = n − 1 on random digits: every digit a side, which rarely agree, so "Fail" after every value.
generate eqfix --seed=4 --n=30 --k=29 --p=199 --t=2 >"$work/eqfix-de-fail-k29.txt"
for program in eqfix-d eqfix-e; do
  measure "n=30 p=200 t=2" "$work/eqfix-de-30-200.txt" "$program"
  measure "n=30 p=200 t=2, Fail (all p tried)" "$work/eqfix-de-fail.txt" "$program"
  measure "n=60 p=200 t=2" "$work/eqfix-de-60-200.txt" "$program"
  measure "n=30 p=400 t=2" "$work/eqfix-de-30-400.txt" "$program"
  measure "n=30 k=29 p=199 t=2, Fail (all p tried)" "$work/eqfix-de-fail-k29.txt" "$program"
done
