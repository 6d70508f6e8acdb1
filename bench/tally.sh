# Counts whose expansion has 10^7 items: 10^7 counts rising by 1 (what tally-a accepts), and
# 10^5 counts rising by 100 (long runs of one item).
awk 'BEGIN { n = 10000000; print n, n; for (i = 1; i <= n; i++) print i }' >"$work/tally-steps.txt"
awk 'BEGIN { n = 100000; print n * 100, n; for (i = 1; i <= n; i++) print i * 100 }' >"$work/tally-runs.txt"
for program in tally-a tally-b tally-c; do
  measure "10^7 counts, steps of 1" "$work/tally-steps.txt" "$program"
done
for program in tally-b tally-c; do
  measure "10^5 counts, steps of 100 (10^7 items)" "$work/tally-runs.txt" "$program"
done
