# 10^6 grids with sides up to 10^6 for the constant-time counters; squares-e loops over the
# smaller side, so it gets 10^4 grids with sides up to 10^4 (about 3·10^7 steps), and the first
# 10^4 of the large grids (about 3·10^9 steps) to show the cost of large sides.
generate squares --seed=1 --T=1000000 --sides=0..999999 >"$work/squares-large.txt"
generate squares --seed=2 --T=10000 --sides=0..9999 >"$work/squares-small.txt"
for program in squares-a squares-b squares-c squares-d; do
  measure "10^6 grids, sides < 10^6" "$work/squares-large.txt" "$program"
done
measure "10^4 grids, sides < 10^4" "$work/squares-small.txt" squares-e
{ echo 10000; sed -n '2,10001p' "$work/squares-large.txt"; } >"$work/squares-large-head.txt"
measure "10^4 grids, sides < 10^6" "$work/squares-large-head.txt" squares-e
