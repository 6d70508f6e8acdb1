# rings-a and rings-b on structured tests: passages join a random point of ring r (1 ≤ r ≤ C) to
# a point of ring r − 1 near it, so rings fill up and share end points; S is the outer end of the
# first passage and T the inner end of the last, both inside. C = 300; n = 10^5 and 2·10^5 show
# the growth when n doubles.
ringsStructuredInput() {
  awk -v n="$1" -v c="$2" -v seed="$3" '
    function clamp(t, k) { return t < -k ? -k : (t > k ? k : t) }
    function point(k, s, t,    m) {
      m = 0 - k
      if (s == 0) return k " " t
      if (s == 1) return t " " k
      if (s == 2) return m " " t
      return t " " m
    }
    BEGIN {
      srand(seed); print n, c
      for (i = 0; i < n; i++) {
        r = 1 + int(rand() * c); s = int(rand() * 4); t = int(rand() * (2 * r + 1)) - r
        inner = clamp(t + int(rand() * 5) - 2, r - 1)
        outer[i] = point(r, s, t); innerEnd[i] = point(r - 1, s, inner)
        print outer[i], innerEnd[i]
      }
      print outer[0], innerEnd[n - 1]
    }'
}
ringsStructuredInput 100000 300 1 >"$work/rings-ab-100k.txt"
ringsStructuredInput 200000 300 2 >"$work/rings-ab-200k.txt"
for program in rings-a rings-b; do
  measure "n = 10^5, C = 300, S and T inside" "$work/rings-ab-100k.txt" "$program"
  measure "n = 2·10^5, C = 300, S and T inside" "$work/rings-ab-200k.txt" "$program"
done
