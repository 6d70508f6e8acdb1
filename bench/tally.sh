# Counts whose expansion has 10^7 items: 10^7 counts rising by 1 (what tally-a accepts), and
# 10^5 counts rising by 100 (long runs of one item).
generate tally --seed=1 --n=10000000 --steps=1 >"$work/tally-steps.txt"
generate tally --seed=1 --n=100000 --steps=100 >"$work/tally-runs.txt"
for program in tally-a tally-b tally-c; do
  measure "10^7 counts, steps of 1" "$work/tally-steps.txt" "$program"
done
for program in tally-b tally-c; do
  measure "10^5 counts, steps of 100 (10^7 items)" "$work/tally-runs.txt" "$program"
done
