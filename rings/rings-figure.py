#!/usr/bin/env python3
"""rings-figure: draws one rings input, as the statement's figure of its sample

Answers: rings-figure.py < INPUT > FIGURE.pdf; a one-page PDF of the rings 0 … C, the passages
  with their end points, S and T, and a shortest route from S to T (none drawn when there is
  no route); status 0. The same input gives the same bytes on every run and machine.
Method: Dijkstra over S, T, the passage ends and every ring corner, each point joined to its
  neighbours along its ring and to the other end of its passages, so that the route found
  turns at the corners it passes and is drawn as straight strokes; hand-written PDF 1.4 with
  lines and Helvetica labels, no compression.
Cost: O(C·V + V log V) for V <= 2n + 4C + 2 points; a figure is meant for a sample, so
  C <= 50 and n <= 500.
Right on: every input whose points all lie in the town (rings 0 … C).
Wrong or stops on: stops with "rings-figure: message" and status 1 on an input that is not
  "n C", n passages and S T as integers, on C or n beyond what a figure can show, and on a
  point outside the town, which it cannot draw.
"""

import heapq
import math
import re
import sys

PROGRAM = "rings-figure"
MAX_C, MAX_PASSAGES = 50, 500
UNIT = 30.0  # points per unit of the plane
MARGIN = 0.6  # units around ring C, room for the labels
LABEL_SIZE, RING_LABEL_SIZE = 11, 8
# Helvetica's advance widths (per 1000 of the size) of the characters the labels use.
HELVETICA_WIDTHS = {"S": 667, "T": 611, ",": 278, " ": 278, **{d: 556 for d in "0123456789"}}
INTEGER = re.compile(r"-?[0-9]+")  # as the format writes them: no "+", no "_", ASCII digits


class InputError(Exception):
    pass


def stop(message):
    sys.stderr.write(f"{PROGRAM}: {message}\n")
    sys.exit(1)


def ring_of(point):
    return max(abs(point[0]), abs(point[1]))


def read_input(text):
    """(C, passages, S, T) from the input's tokens."""
    tokens = text.split()
    if not all(INTEGER.fullmatch(token) for token in tokens):
        raise InputError("the input holds something other than integers")
    values = [int(token) for token in tokens]
    if len(values) < 2:
        raise InputError("the first line \"n C\" is missing")
    n, c = values[0], values[1]
    if not 0 <= n <= MAX_PASSAGES or not 0 <= c <= MAX_C:
        raise InputError(f"n = {n}, C = {c}: a figure shows 0 <= n <= {MAX_PASSAGES} passages "
                         f"and 0 <= C <= {MAX_C} rings")
    if len(values) != 2 + 4 * n + 4:
        raise InputError(f"{len(values)} numbers, expected {2 + 4 * n + 4} for n = {n}")
    quads = [tuple(values[i:i + 4]) for i in range(2, len(values), 4)]
    passages = [((x1, y1), (x2, y2)) for x1, y1, x2, y2 in quads[:-1]]
    sx, sy, tx, ty = quads[-1]
    for point in [end for passage in passages for end in passage] + [(sx, sy), (tx, ty)]:
        if ring_of(point) > c:
            raise InputError(f"the point {point} lies outside the town of rings 0 ... {c}")
    return c, passages, (sx, sy), (tx, ty)


def perimeter_position(point):
    """Distance along ring k from its corner (k, -k), anticlockwise: right, top, left, bottom."""
    x, y = point
    k = ring_of(point)
    if x == k:
        return y + k
    if y == k:
        return 3 * k - x
    if x == -k:
        return 5 * k - y
    return 7 * k + x


def route_graph(c, passages, s, t):
    """The points (sorted, so that every run numbers them alike) and their weighted edges."""
    corners = [(x * k, y * k) for k in range(1, c + 1) for x in (1, -1) for y in (1, -1)]
    points = sorted(set(corners + [end for passage in passages for end in passage] + [s, t]))
    index = {point: i for i, point in enumerate(points)}
    edges = [[] for _ in points]

    def join(a, b, length):
        edges[index[a]].append((length, index[b]))
        edges[index[b]].append((length, index[a]))

    for k in range(1, c + 1):
        on_ring = sorted((p for p in points if ring_of(p) == k), key=perimeter_position)
        # Neighbours along the ring lie on one side: the corners are points of the ring too.
        for a, b in zip(on_ring, on_ring[1:] + on_ring[:1]):
            join(a, b, (perimeter_position(b) - perimeter_position(a)) % (8 * k))
    for a, b in passages:
        join(a, b, math.hypot(a[0] - b[0], a[1] - b[1]))
    return points, index, edges


def shortest_route(c, passages, s, t):
    """(length, the route's points from S to T), or None when T cannot be reached."""
    points, index, edges = route_graph(c, passages, s, t)
    distance = [math.inf] * len(points)
    before = [None] * len(points)
    distance[index[s]] = 0.0
    queue = [(0.0, index[s])]
    while queue:
        d, here = heapq.heappop(queue)
        if d > distance[here]:
            continue
        for length, there in edges[here]:
            if d + length < distance[there]:
                distance[there] = d + length
                before[there] = here
                heapq.heappush(queue, (d + length, there))
    if distance[index[t]] == math.inf:
        return None
    route = [index[t]]
    while route[-1] != index[s]:
        route.append(before[route[-1]])
    return distance[index[t]], [points[i] for i in reversed(route)]


def fmt(value):
    """Two decimals: what a figure needs, and the same text on every machine."""
    return f"{value:.2f}"


def page_xy(point, c):
    return tuple(fmt((v + c + MARGIN) * UNIT) for v in point)


def polyline(points, c):
    first, *rest = [" ".join(page_xy(p, c)) for p in points]
    return [f"{first} m"] + [f"{xy} l" for xy in rest] + ["S"]


def dot(point, c, radius):
    """A filled circle of four Bézier arcs."""
    x, y = ((v + c + MARGIN) * UNIT for v in point)
    r, k = radius, radius * 0.5523  # 0.5523: the arc's control distance for a quarter circle
    return [f"{fmt(x + r)} {fmt(y)} m",
            f"{fmt(x + r)} {fmt(y + k)} {fmt(x + k)} {fmt(y + r)} "
            f"{fmt(x)} {fmt(y + r)} c",
            f"{fmt(x - k)} {fmt(y + r)} {fmt(x - r)} {fmt(y + k)} "
            f"{fmt(x - r)} {fmt(y)} c",
            f"{fmt(x - r)} {fmt(y - k)} {fmt(x - k)} {fmt(y - r)} "
            f"{fmt(x)} {fmt(y - r)} c",
            f"{fmt(x + k)} {fmt(y - r)} {fmt(x + r)} {fmt(y - k)} "
            f"{fmt(x + r)} {fmt(y)} c", "f"]


def text_width(text, size):
    return sum(HELVETICA_WIDTHS[ch] for ch in text) * size / 1000


def label(text, x, y, size):
    return [f"BT /F1 {size} Tf {fmt(x)} {fmt(y)} Td ({text}) Tj ET"]


def end_label(text, point, c):
    """S or T beside its dot, on the side away from the centre, so that it stays off the rings
    inside."""
    x, y = ((v + c + MARGIN) * UNIT for v in point)
    width, gap = text_width(text, LABEL_SIZE), 4
    left = x + gap if point[0] >= 0 else x - gap - width
    bottom = y + gap if point[1] >= 0 else y - gap - 0.72 * LABEL_SIZE  # 0.72: cap height
    return label(text, left, bottom, LABEL_SIZE)


def ring_label(k, c):
    """Ring k's number just beyond its upper left corner."""
    x, y = ((v + c + MARGIN) * UNIT for v in (-k - 0.25, k + 0.25))
    text = str(k)
    width = text_width(text, RING_LABEL_SIZE)
    return label(text, x - width / 2, y - 0.36 * RING_LABEL_SIZE, RING_LABEL_SIZE)


def drawing(c, passages, s, t):
    """The page's content: the route beneath everything, then the rings, the passages, the
    points and the labels."""
    ops = ["1 J 1 j"]
    found = shortest_route(c, passages, s, t)
    if found and len(found[1]) > 1:
        ops += ["0.60 0.78 1.00 RG 6 w"] + polyline(found[1], c)
    ops += ["0.55 G 0.55 g 0.8 w"]
    for k in range(1, c + 1):
        low, size = fmt((c + MARGIN - k) * UNIT), fmt(2 * k * UNIT)
        ops.append(f"{low} {low} {size} {size} re S")
    ops += dot((0, 0), c, 1.5)
    ops += ["0 G 0 g 1.4 w"]
    for a, b in passages:
        ops += polyline([a, b], c)
    for end in sorted({end for passage in passages for end in passage}):
        ops += dot(end, c, 1.8)
    ops += dot(s, c, 3.2) + dot(t, c, 3.2)
    if s == t:
        ops += end_label("S, T", s, c)
    else:
        ops += end_label("S", s, c) + end_label("T", t, c)
    ops += ["0.40 g"]
    for k in range(c + 1):
        ops += ring_label(k, c)
    return "\n".join(ops) + "\n"


def pdf(content, side):
    """A one-page PDF 1.4 file: catalog, page tree, page, content stream, Helvetica."""
    stream = content.encode("ascii")
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {side} {side}] "
        f"/Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>".encode("ascii"),
        f"<< /Length {len(stream)} >>\nstream\n".encode("ascii") + stream + b"\nendstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    ]
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for serial, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += f"{serial} 0 obj\n".encode("ascii") + body + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objects) + 1}\n".encode("ascii") + b"0000000000 65535 f \n"
    out += b"".join(f"{offset:010d} 00000 n \n".encode("ascii") for offset in offsets)
    out += (f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n"
            .encode("ascii"))
    return bytes(out)


def main():
    try:
        c, passages, s, t = read_input(sys.stdin.buffer.read().decode("ascii"))
    except InputError as error:
        stop(str(error))
    except UnicodeDecodeError:
        stop("the input is not text")
    side = fmt((2 * c + 2 * MARGIN) * UNIT)
    sys.stdout.buffer.write(pdf(drawing(c, passages, s, t), side))
    sys.stdout.buffer.flush()


if __name__ == "__main__":
    main()
