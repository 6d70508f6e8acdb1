# rings-py: Dijkstra over ring walks, in Python 3
#
# Answers: one rings test on standard input; the length of a shortest route from S to T along
#   the rings and through the passages, or "-1".
# Method: the vertices are the distinct passage end points, S and T. The points of each ring are
#   sorted by the length walked counter-clockwise from the corner (r, -r); neighbours are joined
#   by the length between them and the last back to the first by the rest of the ring's 8r.
#   Passages are edges of their Euclidean length; Dijkstra's algorithm with heapq runs from S.
# Cost: at most 2n + 2 vertices and O(n) edges; O(n log n) time and O(n) memory.
# Right on: every input within the problem's limits; standard library only.
# Wrong or stops on: nothing within the limits.
import heapq
import math
import sys


def ring_position(x, y, r):
    """Length walked counter-clockwise from the corner (r, -r) to (x, y) on ring r."""
    if x == r:
        return y + r
    if y == r:
        return 3 * r - x
    if x == -r:
        return 5 * r - y
    return 7 * r + x


def shortest_route(n, c, numbers):
    passages = [tuple(numbers[4 * i:4 * i + 4]) for i in range(n)]
    sx, sy, tx, ty = numbers[4 * n:4 * n + 4]
    if max(abs(sx), abs(sy), abs(tx), abs(ty)) > c:
        return None
    ids = {}
    for x1, y1, x2, y2 in passages:
        ids.setdefault((x1, y1), len(ids))
        ids.setdefault((x2, y2), len(ids))
    s = ids.setdefault((sx, sy), len(ids))
    t = ids.setdefault((tx, ty), len(ids))
    adjacency = [[] for _ in ids]

    def join(a, b, w):
        adjacency[a].append((b, w))
        adjacency[b].append((a, w))

    rings = {}
    for (x, y), v in ids.items():
        r = max(abs(x), abs(y))
        rings.setdefault(r, []).append((ring_position(x, y, r), v))
    for r, points in rings.items():
        points.sort()
        for (p, a), (q, b) in zip(points, points[1:]):
            join(a, b, q - p)
        if len(points) > 1:
            join(points[-1][1], points[0][1], 8 * r - (points[-1][0] - points[0][0]))
    for x1, y1, x2, y2 in passages:
        join(ids[(x1, y1)], ids[(x2, y2)], math.hypot(x1 - x2, y1 - y2))

    dist = [math.inf] * len(ids)
    dist[s] = 0.0
    queue = [(0.0, s)]
    while queue:
        d, u = heapq.heappop(queue)
        if u == t:
            return d
        if d > dist[u]:
            continue
        for v, w in adjacency[u]:
            if d + w < dist[v]:
                dist[v] = d + w
                heapq.heappush(queue, (d + w, v))
    return None


def main():
    numbers = list(map(int, sys.stdin.buffer.read().split()))
    n, c = numbers[0], numbers[1]
    length = shortest_route(n, c, numbers[2:])
    print("-1" if length is None else f"{length:.9f}")


main()
