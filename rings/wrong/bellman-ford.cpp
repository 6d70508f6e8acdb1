// Wrong: Bellman-Ford, V - 1 rounds over every edge of end points and ring corners: ~10^10 steps
//
// Answers: one rings test on standard input; the length of a shortest route from S to T, or
//   "-1".
// Method: the distinct end points, S, T and the four corners of every ring they lie on are the
//   vertices; each ring's vertices sorted by the length walked from its corner (r, -r),
//   neighbours joined, the last back to the first; Bellman-Ford relaxes every edge V - 1 times.
// Cost: V <= 10n + 10 vertices and E < 2V + 2n edges; O(V E) time, ~2·10^10 relaxations when
//   10^4 passages lie on 2·10^4 rings of their own, ~8·10^9 on a chain of 10^4 rings; O(V) memory.
// Right on: every test, given the time.
// Wrong or stops on: slow from a few thousand passages on as many rings.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

using namespace std;
typedef long long ll;

struct Passage {
  ll x1, y1, x2, y2;
};

// Length walked counter-clockwise from the corner (r, -r) to the point (x, y) of ring r.
ll ringPosition(ll x, ll y, ll r) {
  if (x == r) return y + r;
  if (y == r) return 3 * r - x;
  if (x == -r) return 5 * r - y;
  return 7 * r + x;
}

int main() {
  int n = 0;
  ll C = 0;
  if (scanf("%d %lld", &n, &C) != 2 || n < 0) return 0;
  vector<Passage> passages(size_t(n), Passage{0, 0, 0, 0});
  for (Passage& p : passages)
    if (scanf("%lld %lld %lld %lld", &p.x1, &p.y1, &p.x2, &p.y2) != 4) return 0;
  ll sx = 0, sy = 0, tx = 0, ty = 0;
  if (scanf("%lld %lld %lld %lld", &sx, &sy, &tx, &ty) != 4) return 0;
  if (llabs(sx) > C || llabs(sy) > C || llabs(tx) > C || llabs(ty) > C) {
    puts("-1");
    return 0;
  }

  map<pair<ll, ll>, int> id;  // each distinct point once
  auto vertex = [&](ll x, ll y) {
    return id.emplace(make_pair(x, y), int(id.size())).first->second;
  };
  for (const Passage& p : passages) {
    vertex(p.x1, p.y1);
    vertex(p.x2, p.y2);
  }
  int s = vertex(sx, sy), t = vertex(tx, ty);
  vector<ll> radii;
  for (const auto& [point, v] : id) radii.push_back(max(llabs(point.first), llabs(point.second)));
  for (ll r : radii) {  // the corners, where a walk turns
    vertex(r, r);
    vertex(-r, r);
    vertex(-r, -r);
    vertex(r, -r);
  }

  vector<vector<pair<int, double>>> adj(id.size());
  auto join = [&](int a, int b, double w) {
    adj[size_t(a)].push_back({b, w});
    adj[size_t(b)].push_back({a, w});
  };
  map<ll, vector<pair<ll, int>>> rings;  // ring -> (position along it, vertex)
  for (const auto& [point, v] : id) {
    ll r = max(llabs(point.first), llabs(point.second));
    rings[r].push_back({ringPosition(point.first, point.second, r), v});
  }
  for (auto& [r, points] : rings) {
    sort(points.begin(), points.end());
    for (size_t i = 1; i < points.size(); ++i)
      join(points[i - 1].second, points[i].second, double(points[i].first - points[i - 1].first));
    if (points.size() > 1)
      join(points.back().second, points.front().second,
           double(8 * r - (points.back().first - points.front().first)));
  }
  for (const Passage& p : passages) {
    ll dx = p.x1 - p.x2, dy = p.y1 - p.y2;
    join(id[{p.x1, p.y1}], id[{p.x2, p.y2}], sqrt(double(dx * dx + dy * dy)));
  }

  struct Edge {
    int from, to;
    double w;
  };
  vector<Edge> edges;
  for (size_t u = 0; u < adj.size(); ++u)
    for (auto [v, w] : adj[u]) edges.push_back({int(u), v, w});
  const double unreached = 1e300;
  vector<double> dist(adj.size(), unreached);
  dist[size_t(s)] = 0;
  for (size_t round = 1; round < adj.size(); ++round)
    for (const Edge& e : edges)
      if (dist[size_t(e.from)] + e.w < dist[size_t(e.to)])
        dist[size_t(e.to)] = dist[size_t(e.from)] + e.w;
  if (dist[size_t(t)] == unreached)
    puts("-1");
  else
    printf("%.9f\n", dist[size_t(t)]);
  return 0;
}
