"""Rectangles of the driver's `ui` (x, y, width, height, in window pixels from the top left) and places in the shop."""

import math


def overlaps(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def inside(inner, outer):
    (ix, iy, iw, ih), (ox, oy, ow, oh) = inner, outer
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def flat_distance(a, b):
    """Across the floor, whatever the heights."""
    return math.hypot(a[0] - b[0], a[2] - b[2])
