"""The exponent of time against size fitted to measured points, and whether it agrees with the
stated one. A fit is made only over times well above the start-up noise and over enough sizes, so
that its verdict does not change from one run to the next; otherwise the curve is too fast to fit.
"""

import math

FEWEST_POINTS = 3  # sizes above the floor that a fit needs
NARROWEST_SPAN = 2  # the fitted sizes of a polynomial cost span at least this factor
TOO_FAST = "too fast to fit"


def fitted_points(points, floor):
    """The (size, seconds) pairs of times of at least floor seconds."""
    return [(size, seconds) for size, seconds in points if seconds >= floor and seconds > 0]


def fit(points, floor, exponential=False):
    """Least-squares slope of log time against log size (against size for an exponential cost,
    returned as a base) over the times of at least floor seconds; None when fewer than
    FEWEST_POINTS qualify or, for a polynomial cost, their sizes span less than NARROWEST_SPAN."""
    kept = fitted_points(points, floor)
    if len(kept) < FEWEST_POINTS:
        return None
    if not exponential and kept[-1][0] < NARROWEST_SPAN * kept[0][0]:
        return None
    xs = [size if exponential else math.log(size) for size, _ in kept]
    ys = [math.log(seconds) for _, seconds in kept]
    mean_x, mean_y = sum(xs) / len(xs), sum(ys) / len(ys)
    spread = sum((x - mean_x) ** 2 for x in xs)
    slope = sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, ys)) / spread
    return math.exp(slope) if exponential else slope


def verdict(fitted, stated, tolerance, exponential=False, least=None):
    """"yes" when the fitted exponent is within tolerance of the stated one, or of the range from
    least to it when the stated one is only a bound (bases: their base-2 logarithms, so 4 and
    4 · 2^0.3 are 0.3 apart); "NO" when not; TOO_FAST without a fit."""
    if fitted is None:
        return TOO_FAST
    least = stated if least is None else least
    if exponential:
        fitted, stated, least = math.log2(fitted), math.log2(stated), math.log2(least)
    return "yes" if least - tolerance <= fitted <= stated + tolerance else "NO"
