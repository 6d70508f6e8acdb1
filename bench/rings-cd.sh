# rings-c and rings-d: Floyd–Warshall over V ≈ 10n vertices, so time grows with V^3 and memory
# with V^2. Passage i joins ring 2i + 2 to ring 2i + 1 at random points, so every end point lies
# on a ring of its own and brings four corners: V ≈ 10n (less the end points that fall on corners);
# S and T are the ends of the first passage.
# n = 150 (V ≈ 1500) and n = 300 (V ≈ 3000) show the growth when n doubles.
ringsAllPairsInput() {
  awk -v n="$1" -v seed="$2" '
    function point(k,    s, t, m) {
      s = int(rand() * 4); t = int(rand() * (2 * k + 1)) - k; m = 0 - k
      if (s == 0) return k " " t
      if (s == 1) return t " " k
      if (s == 2) return m " " t
      return t " " m
    }
    BEGIN {
      srand(seed); print n, 2 * n
      for (i = 0; i < n; i++) { p[i] = point(2 * i + 2) " " point(2 * i + 1); print p[i] }
      print p[0]  # S and T: the ends of the first passage
    }'
}
ringsAllPairsInput 150 1 >"$work/rings-cd-150.txt"
ringsAllPairsInput 300 2 >"$work/rings-cd-300.txt"
# A generated structure of 300 passages on rings up to 1000: few passages per ring, so the
# graph falls into many parts, and most rows never reach a given intermediate vertex.
"$root/$builddir/bin/rings-testmaker" 1000 300 1 >"$work/rings-cd-generated-300.txt"
for program in rings-c rings-d; do
  measure "n = 150, V ~ 1500" "$work/rings-cd-150.txt" "$program"
  measure "n = 300, V ~ 3000" "$work/rings-cd-300.txt" "$program"
  measure "rings-testmaker 1000 300 1" "$work/rings-cd-generated-300.txt" "$program"
done
