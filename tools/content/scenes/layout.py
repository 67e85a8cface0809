"""Positions, sizes and anchors. A length is a number, or a share of the parent such as `50%` or `100%-20`."""

import re

from pipeline import source
from pipeline.errors import ContentError, unknown

POINTS = {
    "center": (0.5, 0.5),
    "left": (0, 0.5),
    "right": (1, 0.5),
    "top": (0.5, 1),
    "bottom": (0.5, 0),
    "top-left": (0, 1),
    "top-right": (1, 1),
    "bottom-left": (0, 0),
    "bottom-right": (1, 0),
}
UNKNOWN_SIZE = (None, None)
_SHARE = re.compile(r"(-?[\d.]+)%([-+][\d.]+)?$")


def point(value, where):
    """A named point of a box, or its two fractions."""
    if not isinstance(value, str):
        return list(source.pair(value, where))
    if value not in POINTS:
        raise unknown("point", value, POINTS, where)
    return list(POINTS[value])


def lengths(value, parent, where, origin=(0, 0)):
    """Two lengths counted from a point of the parent: numbers where its size is known, else texts for the reader."""
    values = value if isinstance(value, list) else [value, value]
    if len(values) != 2:
        raise ContentError("expected one length or two", where)
    return [_length(each, whole, start, where) for each, whole, start in zip(values, parent, origin)]


def _length(value, whole, start, where):
    match = _SHARE.match(value) if isinstance(value, str) else None
    share = start + (float(match[1]) / 100 if match else 0)
    offset = float(match[2] or 0) if match else source.number(value, where)
    if whole == 0 and (match or start != 0.5) and share != 0:
        raise ContentError("a share or an edge of the parent is asked for, but the parent has no size", where)
    if whole is not None or share == 0:
        return share * (whole or 0) + offset
    return f"{share * 100:g}%{offset:+g}" if offset else f"{share * 100:g}%"


def known(size):
    return tuple(None if isinstance(each, str) else each for each in size)


def grid(count, columns, x_pitch, y_pitch):
    """Centres of `count` cells, row by row from the top, about the origin."""
    rows = -(-count // columns)
    return [
        ((index % columns - (columns - 1) / 2) * x_pitch, ((rows - 1) / 2 - index // columns) * y_pitch)
        for index in range(count)
    ]
