# eqfix-c on tests of t = 2 with random digits and k from 0 to 3, 20 tests per input: n = 12,
# p = 60 and n = 16, p = 30, then n and p doubled and halved around them to show how the cost
# grows (about p² and between n² and n³; the memory stays a few MiB at these sizes).
eqfix_c_input() {  # FILE N P SEED
  awk -v n="$2" -v p="$3" -v seed="$4" 'BEGIN {
    srand(seed); print 20
    for (i = 0; i < 20; i++) {
      s = ""; for (j = 0; j < n; j++) s = s int(rand() * 10)
      print n, int(rand() * 4), p, 2, s
    }
  }' >"$1"
}
for eqfix_c_size in "12 60" "16 30" "8 30" "12 30" "24 30" "12 15" "12 120"; do
  read -r eqfix_c_n eqfix_c_p <<<"$eqfix_c_size"
  eqfix_c_file="$work/eqfix-c-$eqfix_c_n-$eqfix_c_p.txt"
  eqfix_c_input "$eqfix_c_file" "$eqfix_c_n" "$eqfix_c_p" "$((eqfix_c_n * 1000 + eqfix_c_p))"
  measure "20 tests, t = 2, n = $eqfix_c_n, p = $eqfix_c_p" "$eqfix_c_file" eqfix-c
done
