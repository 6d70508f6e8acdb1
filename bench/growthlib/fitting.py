"""The exponent of time against size fitted to measured points, and whether it agrees with the
stated one. A fit is made only over times well above the start-up noise and over enough sizes, so
that its verdict does not change from one run to the next; otherwise the curve is too fast to fit.

A run's time is a fixed part (reading, start-up: the same at every size) plus a part that grows:
time = a + b · size^e, fitted by least squares on relative errors (each e of a fine grid, a and b
at least 0 for it), so that a fixed part that outweighs the growing one at the small sizes does
not flatten the exponent. With only FEWEST_POINTS times there is no room for a, and the fit is the
slope on log-log axes. Where the fixed part outweighs the growing one even at the largest size,
the fixed part dominates and no exponent is claimed.
"""

import math
from dataclasses import dataclass

FEWEST_POINTS = 3  # sizes above the floor that a fit needs
NARROWEST_SPAN = 2  # the fitted sizes of a polynomial cost span at least this factor
EXPONENTS = [step / 200 for step in range(0, 6 * 200 + 1)]  # the grid of e: 0 to 6 by 0.005
TOO_FAST = "too fast to fit"
FIXED_DOMINATES = "fixed part dominates"


@dataclass
class Fit:
    exponent: float = None         # the exponent, or the base of an exponential cost; None: none
    fixed_seconds: float = 0.0     # the fitted fixed part a
    fixed_dominates: bool = False  # a outweighs b · size^e even at the largest size


def log_slope(points, exponential):
    """Least-squares slope of log time against log size (against size for an exponential cost,
    returned as a base)."""
    xs = [size if exponential else math.log(size) for size, _ in points]
    ys = [math.log(seconds) for _, seconds in points]
    mean_x, mean_y = sum(xs) / len(xs), sum(ys) / len(ys)
    spread = sum((x - mean_x) ** 2 for x in xs)
    value = sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, ys)) / spread
    return math.exp(value) if exponential else value


def fixed_and_growing(points, exponent):
    """a, b >= 0 of time = a + b · x (x = size^exponent) by least squares on relative errors, and
    the sum of their squares."""
    xs = [size ** exponent for size, _ in points]
    ws = [1 / seconds ** 2 for _, seconds in points]
    sums = [sum(w * v for w, v in zip(ws, values)) for values in
            ([1] * len(xs), xs, [x * x for x in xs], [t for _, t in points],
             [x * t for x, (_, t) in zip(xs, points)])]
    w, wx, wxx, wt, wxt = sums
    determinant = w * wxx - wx * wx
    a, b = 0.0, 0.0
    if determinant > 1e-12 * w * wxx:
        a, b = (wxx * wt - wx * wxt) / determinant, (w * wxt - wx * wt) / determinant
    if determinant <= 1e-12 * w * wxx or a < 0 or b < 0:  # the best with one of them 0
        candidates = [(0.0, wxt / wxx), (wt / w, 0.0)]
        a, b = min(candidates, key=lambda ab: residual(points, xs, *ab))
    return a, b, residual(points, xs, a, b)


def residual(points, xs, a, b):
    return sum(((a + b * x - t) / t) ** 2 for x, (_, t) in zip(xs, points))


def enough(points, exponential):
    if len(points) < FEWEST_POINTS:
        return False
    return exponential or points[-1][0] >= NARROWEST_SPAN * points[0][0]


def fit(points, floor, exponential=False):
    """The Fit of measured (size, seconds) points in size order, over the times of at least
    floor seconds. An exponential cost dwarfs any fixed part: its log time is fitted against
    size."""
    above = [(size, seconds) for size, seconds in points if seconds >= floor and seconds > 0]
    if not enough(above, exponential):
        return Fit()
    if exponential or len(above) == FEWEST_POINTS:
        return Fit(log_slope(above, exponential))
    best = min(EXPONENTS, key=lambda e: fixed_and_growing(above, e)[2])
    a, b, _ = fixed_and_growing(above, best)
    if b * above[-1][0] ** best < a:
        return Fit(None, a, fixed_dominates=True)
    return Fit(best, a)


def verdict(fitted, stated, tolerance, exponential=False, least=None):
    """"yes" when the fitted exponent is within tolerance of the stated one, or of the range from
    least to it when the stated one is only a bound (bases: their base-2 logarithms, so 4 and
    4 · 2^0.3 are 0.3 apart); "NO" when not. Without an exponent: FIXED_DOMINATES (which agrees
    with a stated exponent of 0: the time does not grow) or TOO_FAST."""
    if fitted.exponent is None:
        if fitted.fixed_dominates:
            return "yes" if stated == 0 else FIXED_DOMINATES
        return TOO_FAST
    least = stated if least is None else least
    value = fitted.exponent
    if exponential:
        value, stated, least = math.log2(value), math.log2(stated), math.log2(least)
    return "yes" if least - tolerance <= value <= stated + tolerance else "NO"
