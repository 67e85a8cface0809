"""What a shape's function is given, and the table of all shapes."""

from typing import Callable, NamedTuple

from pipeline import source
from pipeline.errors import unknown

from .canvas import DIRECTIONS


class Shape(NamedTuple):
    draw: Callable
    options: tuple
    insets: Callable


SHAPES = {}


def shape(*options, insets=None):
    """Registers a function as the shape of its name. `insets` gives the borders that a nine-slice must not stretch."""

    def register(function):
        SHAPES[function.__name__.rstrip("_")] = Shape(function, options, insets)
        return function

    return register


class Layer:
    """One shape of a drawing: its options with the variables filled in, and the size of its box."""

    def __init__(self, studio, canvas, kind, options, width, height):
        self.studio = studio
        self.canvas = canvas
        self.kind = kind
        self.options = options
        self.width = width
        self.height = height
        self.where = options.at(kind)

    @property
    def value(self):
        return self.options[self.kind]

    @property
    def side(self):
        return min(self.width, self.height)

    def get(self, key, default=None):
        value = self.options.get(key)
        return default if value is None else value

    def number(self, key, default):
        return source.number(self.get(key, default), self.options.at(key))

    def paint(self, value, direction="down"):
        return self.canvas.paint(value, self.where, direction)

    def fill(self, value):
        """A paint that runs in the layer's `direction`."""
        direction = self.get("direction", "down")
        if direction not in DIRECTIONS:
            raise unknown("direction", direction, DIRECTIONS, self.where)
        return self.paint(value, direction)

    def draw(self, **drawing):
        """Another shape, as a part of this one."""
        return self.studio.draw_layers(self.canvas, [source.adopt(drawing, self.where)], self.width, self.height, None)
