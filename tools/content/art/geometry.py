"""Plain shapes, light, and raw SVG."""

import math
import random
import re
from xml.etree import ElementTree

from pipeline import source
from pipeline.errors import ContentError

from .canvas import box, element, moved
from .shape import shape

_STYLE = ("direction", "stroke", "line", "dash")


def _style(layer, fill):
    stroke = layer.get("stroke")
    dash = layer.get("dash")
    return {
        "fill": layer.fill(fill),
        "stroke": stroke and layer.paint(stroke),
        "stroke_width": _line(layer) or None,
        "stroke_linejoin": "round",
        "stroke_linecap": "round",
        "stroke_dasharray": dash and "%g %g" % source.pair(dash, layer.where),
    }


def _line(layer):
    return layer.number("line", 3) if layer.get("stroke") else 0


def _points(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def _around(degrees, x_radius, y_radius):
    """Degrees run clockwise from the top."""
    return math.sin(math.radians(degrees)) * x_radius, -math.cos(math.radians(degrees)) * y_radius


@shape("radius", *_STYLE, insets=lambda layer: layer.number("radius", 0) + _line(layer) + 1)
def rect(layer):
    line = _line(layer)
    return box(layer.width - line, layer.height - line, layer.number("radius", 0), **_style(layer, layer.value))


@shape(*_STYLE)
def circle(layer):
    line = _line(layer)
    return element("ellipse", rx=(layer.width - line) / 2, ry=(layer.height - line) / 2, **_style(layer, layer.value))


@shape("from", "to", "line", "direction")
def arc(layer):
    line = layer.number("line", 6)
    radius = (layer.side - line) / 2
    start = layer.number("from", 0)
    sweep = min(layer.number("to", 360) - start, 359.99)
    ends = [_points([_around(angle, radius, radius)]) for angle in (start, start + sweep)]
    return element(
        "path",
        d=f"M{ends[0]} A{radius:g},{radius:g} 0 {int(sweep > 180)} 1 {ends[1]}",
        fill="none",
        stroke=layer.fill(layer.value),
        stroke_width=line,
        stroke_linecap="round",
    )


@shape("points", "inner", *_STYLE)
def star(layer):
    corners = int(layer.number("points", 5)) * 2
    inner = layer.number("inner", 0.5)
    radii = ((layer.width - _line(layer)) / 2, (layer.height - _line(layer)) / 2)
    points = [
        _around(index * 360 / corners, *(radius * (inner if index % 2 else 1) for radius in radii))
        for index in range(corners)
    ]
    return element("polygon", points=_points(points), **_style(layer, layer.value))


@shape("fill", *_STYLE)
def polygon(layer):
    """Corners from -1 to 1 across the box, with y pointing up."""
    corners = [source.pair(each, layer.where) for each in source.sequence(layer.value, layer.where)]
    width, height = layer.width - _line(layer), layer.height - _line(layer)
    points = [(x * width / 2, -y * height / 2) for x, y in corners]
    return element("polygon", points=_points(points), **_style(layer, layer.get("fill", "white")))


@shape("fill", *_STYLE)
def path(layer):
    """SVG path data, in pixels from the top left of the box."""
    outline = element("path", d=str(layer.value), **_style(layer, layer.get("fill", "none")))
    return moved(outline, -layer.width / 2, -layer.height / 2)


@shape()
def svg(layer):
    """SVG elements, in pixels from the top left of the box. `url(#gold)` paints with a ramp."""
    markup = str(layer.value)
    try:
        ElementTree.fromstring(f"<g>{markup}</g>")
    except ElementTree.ParseError as error:
        raise ContentError(f"malformed SVG: {error}", layer.where) from None
    palette = layer.canvas.palette
    for name in re.findall(r"url\(#([\w-]+)\)", markup):
        if palette.is_ramp(name):
            layer.canvas.gradient(palette.stops(name, layer.where), name=name)
    return moved(markup, -layer.width / 2, -layer.height / 2)


def _fading(layer, opacities):
    *color, alpha = layer.canvas.palette.color(layer.value, layer.where)
    return f"url(#{layer.canvas.gradient([(*color, alpha * each) for each in opacities], 'radial')})"


@shape()
def glow(layer):
    return element("ellipse", rx=layer.width / 2, ry=layer.height / 2, fill=_fading(layer, (1, 0.85, 0.5, 0.16, 0)))


@shape("count")
def rays(layer):
    count = int(layer.number("count", 12))
    reach = layer.width + layer.height
    wedges = "".join(
        element(
            "polygon",
            points=_points(
                [
                    (0, 0),
                    _around((index - 0.25) * 360 / count, reach, reach),
                    _around((index + 0.25) * 360 / count, reach, reach),
                ]
            ),
        )
        for index in range(count)
    )
    return element(
        "ellipse",
        rx=layer.width / 2,
        ry=layer.height / 2,
        fill=_fading(layer, (1, 0.9, 0.5, 0)),
        clip_path=layer.canvas.clip(wedges),
    )


@shape()
def sparkle(layer):
    x, y = layer.width / 2, layer.height / 2
    a, b = x * 0.1, y * 0.1
    outline = f"M0,{-y:g} Q{a:g},{-b:g} {x:g},0 Q{a:g},{b:g} 0,{y:g} Q{-a:g},{b:g} {-x:g},0 Q{-a:g},{-b:g} 0,{-y:g}Z"
    return element("ellipse", rx=x * 0.7, ry=y * 0.7, fill=_fading(layer, (0.8, 0.3, 0))) + element(
        "path", d=outline, fill=layer.paint(layer.value)
    )


@shape("count", "rise", "jagged", "seed", *_STYLE)
def hills(layer):
    """Ground that fills the box up to a rolling, or `jagged`, skyline of `count` crests, `rise` pixels high."""
    chance = random.Random(layer.get("seed", 1))
    steps = int(layer.number("count", 3)) * 2
    rise = layer.number("rise", layer.height * 0.3)
    left, top, step = -layer.width / 2, -layer.height / 2, layer.width / steps
    heights = [
        top + rise * (chance.uniform(0, 0.4) if index % 2 else chance.uniform(0.6, 1)) for index in range(steps + 1)
    ]
    outline = f"M{left:g},{-top:g} V{heights[0]:.1f}"
    for index in range(1, steps + 1):
        x, y = left + index * step, heights[index]
        bend = f"C{x - step / 2:.1f},{heights[index - 1]:.1f} {x - step / 2:.1f},{y:.1f} "
        outline += f" {'L' if layer.get('jagged') else bend}{x:.1f},{y:.1f}"
    return element("path", d=f"{outline} V{-top:g}Z", **_style(layer, layer.value))
