# rings-a and rings-b on structured tests from the rings generator: passages join a point of
# ring r (1 ≤ r ≤ C) to a point of ring r − 1, favouring corners and points already used, so rings
# fill up and share end points; S and T inside (and apart, for these seeds). C = 300; n = 10^5 and
# 2·10^5 show the growth when n doubles.
generate rings --seed=1 --C=300 --n=100000 >"$work/rings-ab-100k.txt"
generate rings --seed=2 --C=300 --n=200000 >"$work/rings-ab-200k.txt"
for program in rings-a rings-b; do
  measure "n = 10^5, C = 300, S and T inside" "$work/rings-ab-100k.txt" "$program"
  measure "n = 2·10^5, C = 300, S and T inside" "$work/rings-ab-200k.txt" "$program"
done
