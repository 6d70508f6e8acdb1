# rings-c and rings-d: Floyd–Warshall over V ≈ 10n vertices, so time grows with V^3 and memory
# with V^2. Passage i joins ring 2i + 2 to ring 2i + 1 at random points, so every end point lies
# on a ring of its own and brings four corners: V ≈ 10n (less the end points that fall on corners);
# S is the outer end of the last passage and T the inner end of the first (no route: the table
# is filled all the same).
# n = 150 (V ≈ 1500) and n = 300 (V ≈ 3000) show the growth when n doubles.
generate rings --seed=1 --n=150 --ladder=2 >"$work/rings-cd-150.txt"
generate rings --seed=2 --n=300 --ladder=2 >"$work/rings-cd-300.txt"
# A generated structure of 300 passages on rings up to 1000: few passages per ring, so the
# graph falls into many parts, and most rows never reach a given intermediate vertex.
"$root/$builddir/bin/rings-testmaker" 1000 300 1 >"$work/rings-cd-generated-300.txt"
for program in rings-c rings-d; do
  measure "n = 150, V ~ 1500" "$work/rings-cd-150.txt" "$program"
  measure "n = 300, V ~ 3000" "$work/rings-cd-300.txt" "$program"
  measure "rings-testmaker 1000 300 1" "$work/rings-cd-generated-300.txt" "$program"
done
