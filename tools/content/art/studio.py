"""Turns a drawing, as the sources write it, into SVG."""

import functools
import math
from typing import NamedTuple

from pipeline import source, template
from pipeline.errors import ContentError, place_of, unknown
from records import inherit

from . import figures, furniture, geometry, typefaces  # noqa: F401 (importing a module registers its shapes)
from .canvas import Canvas, box, element
from .icons import Icons
from .palette import Palette
from .shape import SHAPES, Layer, shape

_LAYER_KEYS = ("size", "at", "rotate", "scale", "flip", "opacity", "blur", "grey", "clip", "layers")
_FRAME_KEYS = ("pin", "insets", "bundle")
_DEEPEST = 24


class Drawing(NamedTuple):
    """A finished frame or picture. `insets` and `pin` may be None."""

    width: int
    height: int
    svg: str
    insets: list
    pin: tuple


class Studio:
    """One for each build: `build.shared(Studio)`, usable once the art step has read the palette and the templates."""

    def __init__(self, build):
        self._build = build
        self._depth = 0
        self.palette = Palette(build)

    @functools.cached_property
    def icons(self):
        return Icons(self._build.cache)

    def typeface(self, name, where=None):
        return typefaces.load(name, self._build.cache, where)

    def resolve(self, drawing, where=None):
        """The drawing laid over the templates that it is `like`."""
        drawing = source.mapping(drawing, where)
        if "like" not in drawing:
            return drawing
        return inherit.with_models(drawing, self._build.names("art template")).without("like")

    def finish(self, drawing, variables=None):
        """The Drawing of a resolved source whose own `repeat` and `with` are already in `variables`."""
        variables = variables or {}
        width, height = self._pixel_size(drawing, variables)
        extras = template.substitute(drawing.without(*(key for key in drawing if key not in _FRAME_KEYS)), variables)
        canvas = Canvas(self.palette)
        layer, content = self._draw_layer(canvas, drawing.without(*_FRAME_KEYS, "size"), width, height, variables)
        insets = extras.get("insets")
        if insets is None and layer and SHAPES[layer.kind].insets:
            insets = SHAPES[layer.kind].insets(layer)
        pin = extras.get("pin") and source.pair(extras["pin"], drawing)
        return Drawing(width, height, canvas.document(content, width, height), _four(insets, drawing), pin)

    def draw_layers(self, canvas, layers, width, height, variables):
        """Layers one over the other in a box. With None for `variables`, a `$` is taken as it stands."""
        if self._depth > _DEEPEST:
            raise ContentError("this drawing contains itself", layers[0])
        self._depth += 1
        try:
            resolved = [self.resolve(each, place_of(layers)) for each in layers]
            return "".join(
                self._draw_layer(canvas, each, width, height, scope)[1]
                for each in resolved
                for scope in ([None] if variables is None else template.scopes(each, variables))
            )
        finally:
            self._depth -= 1

    def draw_named(self, canvas, name, width, height, where):
        """Another frame or picture, scaled to fit a box."""
        drawing, variables = self._build.lookup("drawing", name, where)
        own_width, own_height = self._pixel_size(drawing, variables)
        drawing = drawing.without(*_FRAME_KEYS, *template.SCOPE_KEYS, "size")
        content = self.draw_layers(canvas, [drawing], own_width, own_height, variables)
        return element("g", content, transform=f"scale({min(width / own_width, height / own_height):.5f})")

    def _pixel_size(self, drawing, variables):
        if "size" not in drawing and "use" in drawing:
            used, used_variables = self._build.lookup(
                "drawing", template.substitute(drawing["use"], variables), drawing
            )
            return self._pixel_size(used.without("use"), used_variables)
        size = source.pair(template.substitute(drawing.need("size"), variables), drawing)
        if min(size) < 1:
            raise ContentError("a frame is at least one pixel wide and high", drawing)
        return tuple(math.ceil(each) for each in size)

    def _draw_layer(self, canvas, drawing, width, height, variables):
        options = drawing.without("layers", *template.SCOPE_KEYS)
        if variables is not None:
            options = template.substitute(options, variables)
        kinds = [key for key in options if key in SHAPES]
        # "glow" is a shape on its own and an option of others.
        kind = next((each for each in kinds if each != "glow"), kinds[0] if kinds else None)
        if kind is None and "layers" not in drawing:
            raise unknown("shape", next((key for key in options if key not in _LAYER_KEYS), ""), SHAPES, drawing)
        options.only(*_LAYER_KEYS, *((kind, *SHAPES[kind].options) if kind else ()))
        x, y = _measure(options.get("at", [0, 0]), width, height, options)
        width, height = _measure(options.get("size", [width, height]), width, height, options)
        layer = kind and Layer(self, canvas, kind, options, width, height)
        content = SHAPES[kind].draw(layer) if kind else ""
        if layers := source.sequence(drawing.get("layers"), drawing):
            content += self.draw_layers(canvas, layers, width, height, variables)
        return layer, _dress(canvas, content, options, (x, y), (width, height))


@shape()
def use(layer):
    return layer.studio.draw_named(layer.canvas, layer.value, layer.width, layer.height, layer.where)


def _measure(value, width, height, where):
    """Two lengths, each in pixels or as a share of the box such as `70%`."""
    values = value if isinstance(value, list) else [value, value]
    if len(values) != 2:
        raise ContentError("expected one length or two", where)
    return [_length(each, whole, where) for each, whole in zip(values, (width, height))]


def _length(value, whole, where):
    if isinstance(value, str) and value.endswith("%"):
        try:
            return whole * float(value[:-1]) / 100
        except ValueError:
            pass
    return source.number(value, where)


def _dress(canvas, content, options, position, size):
    """Applies the options that every layer has."""
    if (clip := options.get("clip")) is not None:
        radius = max(size) if clip == "circle" else source.number(clip, options)
        content = element("g", content, clip_path=canvas.clip(box(*size, radius)))
    if options.get("grey"):
        content = element("g", content, filter=canvas.filter('<feColorMatrix type="saturate" values="0"/>'))
    if options.get("blur"):
        content = element("g", content, filter=canvas.blur(source.number(options["blur"], options)))
    flip = options.get("flip") or ""
    if flip not in ("", "x", "y", "xy"):
        raise unknown("flip", flip, ("x", "y", "xy"), options)
    scale_x, scale_y = source.pair(options.get("scale", 1), options)
    transform = (
        f"translate({position[0]:g} {-position[1]:g}) rotate({source.number(options.get('rotate', 0), options):g}) "
        f"scale({-scale_x if 'x' in flip else scale_x:g} {-scale_y if 'y' in flip else scale_y:g})"
    )
    if scale_x == 0 or scale_y == 0:
        return ""
    return element("g", content, transform=transform, opacity=source.number(options.get("opacity", 1), options))


def _four(insets, where):
    if insets is None:
        return None
    values = insets if isinstance(insets, list) else [insets] * 4
    if len(values) != 4:
        raise ContentError("insets are one number or [left, top, right, bottom]", where)
    return [int(source.number(each, where)) for each in values]
