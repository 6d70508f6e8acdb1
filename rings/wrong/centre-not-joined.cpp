// Wrong: joins end points that meet only by walking their ring, and walks no ring 0: not at (0, 0)
//
// Answers: one rings test on standard input; the length of a shortest route from S to T, or
//   "-1".
// Method: Dijkstra over every passage end, S and T as vertices of their own (2i and 2i + 1 for
//   passage i, then S, then T); the points of each ring r >= 1 sorted by the length walked from
//   its corner (r, -r), neighbours joined (by 0 where two meet), the last back to the first.
// Cost: O(n log n) time, O(n) memory.
// Right on: tests where no route passes through the centre (0, 0) and S, T are not both there.
// Wrong or stops on: passages meeting at (0, 0) stay apart there, and so do S = T = (0, 0) ("-1"
//   instead of 0).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <queue>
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

  vector<pair<ll, ll>> point;  // every end point, S and T, a vertex each
  for (const Passage& p : passages) {
    point.push_back({p.x1, p.y1});
    point.push_back({p.x2, p.y2});
  }
  point.push_back({sx, sy});
  point.push_back({tx, ty});
  int s = 2 * n, t = 2 * n + 1;

  vector<vector<pair<int, double>>> adj(point.size());
  auto join = [&](int a, int b, double w) {
    adj[size_t(a)].push_back({b, w});
    adj[size_t(b)].push_back({a, w});
  };
  map<ll, vector<pair<ll, int>>> rings;  // ring -> (position along it, vertex)
  for (size_t v = 0; v < point.size(); ++v) {
    ll r = max(llabs(point[v].first), llabs(point[v].second));
    if (r == 0) continue;  // the centre is a single point: nothing to walk
    rings[r].push_back({ringPosition(point[v].first, point[v].second, r), int(v)});
  }
  for (auto& [r, points] : rings) {
    sort(points.begin(), points.end());
    for (size_t i = 1; i < points.size(); ++i)
      join(points[i - 1].second, points[i].second, double(points[i].first - points[i - 1].first));
    if (points.size() > 1)
      join(points.back().second, points.front().second,
           double(8 * r - (points.back().first - points.front().first)));
  }
  for (int i = 0; i < n; ++i) {
    const Passage& p = passages[size_t(i)];
    ll dx = p.x1 - p.x2, dy = p.y1 - p.y2;
    join(2 * i, 2 * i + 1, sqrt(double(dx * dx + dy * dy)));
  }

  const double unreached = 1e300;
  vector<double> dist(adj.size(), unreached);
  priority_queue<pair<double, int>, vector<pair<double, int>>, greater<pair<double, int>>> queue;
  dist[size_t(s)] = 0;
  queue.push({0, s});
  while (!queue.empty()) {
    auto [d, u] = queue.top();
    queue.pop();
    if (d > dist[size_t(u)]) continue;
    for (auto [v, w] : adj[size_t(u)])
      if (d + w < dist[size_t(v)]) {
        dist[size_t(v)] = d + w;
        queue.push({dist[size_t(v)], v});
      }
  }
  if (dist[size_t(t)] == unreached)
    puts("-1");
  else
    printf("%.9f\n", dist[size_t(t)]);
  return 0;
}
