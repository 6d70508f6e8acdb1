// Wrong: joins each ring's points in order but never the last back to the first past (r, -r)
//
// Answers: one rings test on standard input; the length of a shortest route from S to T, or
//   "-1".
// Method: Dijkstra over the distinct end points, S and T; each ring's points sorted by the length
//   walked from its corner (r, -r) and joined to their neighbours in that order.
// Cost: O(n log n) time, O(n) memory.
// Right on: tests whose shortest route never walks past the corner (r, -r) of a ring.
// Wrong or stops on: a walk from just above (r, -r) to just left of it goes the long way round:
//   8r - 2 instead of 2 from (r, 1 - r) to (r - 1, -r).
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

  map<pair<ll, ll>, int> id;  // each distinct point once
  auto vertex = [&](ll x, ll y) {
    return id.emplace(make_pair(x, y), int(id.size())).first->second;
  };
  for (const Passage& p : passages) {
    vertex(p.x1, p.y1);
    vertex(p.x2, p.y2);
  }
  int s = vertex(sx, sy), t = vertex(tx, ty);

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
  }
  for (const Passage& p : passages) {
    ll dx = p.x1 - p.x2, dy = p.y1 - p.y2;
    join(id[{p.x1, p.y1}], id[{p.x2, p.y2}], sqrt(double(dx * dx + dy * dy)));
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
