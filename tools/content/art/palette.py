"""Named colours, ramps and worlds, from the `colors`, `ramps` and `worlds` of the art sources."""

import re

from pipeline import source
from pipeline.errors import ContentError, place_of, unknown

_HEX = re.compile(r"#([0-9a-fA-F]{6})$")
_RAMP_STOP = {"light": 0, "dark": -1}


class Palette:
    def __init__(self, build):
        self._colors = build.names("color")
        self._ramps = build.names("ramp")
        self._worlds = build.names("world")

    def is_ramp(self, name):
        return name in self._ramps

    def world(self, name, where=None):
        if name not in self._worlds:
            raise unknown("world", name, self._worlds, where)
        return self._worlds[name]

    def stops(self, value, where=None):
        """The (red, green, blue, alpha) stops of a ramp, a list of colours or one colour."""
        where = place_of(value, where)
        if isinstance(value, list) and value and not isinstance(value[0], int):
            return [self.color(each, where) for each in value]
        name, alpha = _split_alpha(value, where)
        if isinstance(name, str) and name in self._ramps:
            return [(*self.color(each, where)[:3], alpha) for each in self._ramps[name]]
        return [self.color(value, where)]

    def color(self, value, where=None):
        """`white`, `"#rrggbb"`, `[r, g, b]`, a ramp's middle, `gold.light` or `gold.dark`; `/40` is an opacity."""
        where = place_of(value, where)
        if isinstance(value, list) and len(value) == 3:
            return (*(int(source.number(each, where)) for each in value), 1)
        if not isinstance(value, str):
            raise ContentError(f"expected a colour, not {source.plain(value)!r} (a '#' needs quotes)", where)
        name, alpha = _split_alpha(value, where)
        ramp, _, stop = name.partition(".")
        if match := _HEX.match(name):
            return (*bytes.fromhex(match[1]), alpha)
        if name in self._colors:
            return (*self.color(self._colors[name], where)[:3], alpha)
        if ramp in self._ramps and (not stop or stop in _RAMP_STOP):
            stops = self._ramps[ramp]
            return (*self.color(stops[_RAMP_STOP.get(stop, (len(stops) - 1) // 2)], where)[:3], alpha)
        raise unknown("colour", name, [*self._colors, *self._ramps], where)


def _split_alpha(value, where):
    if not isinstance(value, str) or "/" not in value:
        return value, 1
    name, _, percent = value.partition("/")
    try:
        return name, float(percent) / 100
    except ValueError:
        raise ContentError(f"'{percent}' is no opacity in percent", where) from None
