# eqfix-c on tests of t = 2 with random digits and k from 0 to 3, 20 tests per input: n = 12,
# p = 60 and n = 16, p = 30, then n and p doubled and halved around them to show how the cost
# grows (about p² and between n² and n³; the memory stays a few MiB at these sizes).
for eqfix_c_size in "12 60" "16 30" "8 30" "12 30" "24 30" "12 15" "12 120"; do
  read -r eqfix_c_n eqfix_c_p <<<"$eqfix_c_size"
  eqfix_c_file="$work/eqfix-c-$eqfix_c_n-$eqfix_c_p.txt"
  generate eqfix --seed="$((eqfix_c_n * 1000 + eqfix_c_p))" --T=20 --n="$eqfix_c_n" --k=0..3 \
    --p="$eqfix_c_p" --t=2 >"$eqfix_c_file"
  measure "20 tests, t = 2, n = $eqfix_c_n, p = $eqfix_c_p" "$eqfix_c_file" eqfix-c
done
