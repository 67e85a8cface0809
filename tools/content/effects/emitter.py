"""An effect's emitters, from their source to the bytes of a ".psb" file (docs/particles.md)."""

import math
import struct

from art.palette import Palette
from pipeline import source
from pipeline.errors import ContentError, unknown

SHEET = "textures/particles.plist"
MAGIC = b"ZPS1"
# What one design unit measures under the game's particle camera: 45 degrees over 960 units, from 120 away.
KIT_UNITS = math.tan(math.radians(45 / 2)) * 120 / (960 / 2)
FOREVER = -1

_SHAPES = ("box", "frame", "disc", "ring")
_FLAGS = ("outward", "follows", "aligned")
_DEFAULTS = {
    "look": "glow",
    "additive": 1,
    "color": "white",
    "alpha": [0, 1, 0.6, 0],
    "delay": 0,
    "duration": None,
    "rate": 0,
    "burst": 0,
    "period": 0,
    "life": 1,
    "shape": "disc",
    "extent": 0,
    "at": 0,
    "speed": 0,
    "direction": [0, 360],
    "gravity": 0,
    "drag": 0,
    "swirl": 0,
    "size": 32,
    "growth": 1,
    "aspect": 1,
    "rotation": 0,
    "spin": 0,
    **dict.fromkeys(_FLAGS, False),
}


def encode_effect(emitters):
    return MAGIC + _text(SHEET) + _integers(len(emitters)) + b"".join(each.encode() for each in emitters)


class Emitter:
    def __init__(self, build, given):
        self._build = build
        self._where = given.only(*_DEFAULTS)
        self._values = {**_DEFAULTS, **given}
        if min(self._pair("life")) <= 0:
            raise ContentError("life must be above 0", given.at("life"))
        for key in ("rate", "burst", "period", "drag"):
            if self._number(key) < 0:
                raise ContentError(f"{key} must not be negative", given.at(key))
        if not self._number("rate") and not self._number("burst"):
            raise ContentError("an emitter needs a rate or a burst", given)

    def most_alive(self):
        life = max(self._pair("life"))
        overlap = life if self._duration() == FOREVER else min(life, self._duration())
        period = self._number("period")
        bursts = 1 + int(overlap / period) if period else 1
        return math.ceil(self._number("rate") * overlap) + int(self._number("burst")) * bursts + 1

    def encode(self):
        frame = f"particle_{self._values['look']}.png"
        self._build.require("frame", frame, self._where.at("look"))
        shape = self._values["shape"]
        if shape not in _SHAPES:
            raise unknown("shape", shape, _SHAPES, self._where.at("shape"))
        flags = sum(1 << bit for bit, name in enumerate(_FLAGS) if self._values[name])
        colors = Palette(self._build).stops(self._values["color"], self._where)
        curves = [self._curve("growth"), self._curve("alpha")]
        curves += [[stop[channel] / 255 for stop in colors] for channel in range(3)]
        return (
            _text(frame)
            + _integers(_SHAPES.index(shape), flags)
            + _floats(*self._scalars(), *self._ranges())
            + b"".join(_integers(len(curve)) + _floats(*curve) for curve in curves)
        )

    def _scalars(self):
        timing = (self._number("delay"), self._duration(), *map(self._number, ("rate", "burst", "period")))
        places = (*self._lengths("at"), *self._lengths("extent"), *self._lengths("gravity"))
        swirl = math.radians(self._number("swirl"))
        return (*timing, *places, self._number("drag"), swirl, self._number("aspect"), self._number("additive"))

    def _ranges(self):
        motion = (*self._pair("life"), *self._lengths("speed"), *self._angles("direction"))
        return (*motion, *self._lengths("size"), *self._angles("rotation"), *self._angles("spin"))

    def _duration(self):
        if self._values["duration"] is not None:
            return self._number("duration")
        return FOREVER if self._number("rate") or self._number("period") else 0

    def _number(self, key):
        return source.number(self._values[key], self._where.at(key))

    def _pair(self, key):
        return source.pair(self._values[key], self._where.at(key))

    def _lengths(self, key):
        return [each * KIT_UNITS for each in self._pair(key)]

    def _angles(self, key):
        return [math.radians(each) for each in self._pair(key)]

    def _curve(self, key):
        keys = self._values[key]
        keys = keys if isinstance(keys, list) and keys else [keys]
        return [source.number(each, self._where.at(key)) for each in keys]


def _integers(*values):
    return struct.pack(f"<{len(values)}I", *values)


def _floats(*values):
    return struct.pack(f"<{len(values)}f", *values)


def _text(text):
    return _integers(len(text.encode())) + text.encode()
