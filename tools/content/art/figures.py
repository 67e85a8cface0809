"""Shapes made of icons and letters."""

import random
import re

from pipeline import source
from pipeline.errors import ContentError

from . import icons
from .canvas import element
from .shape import shape
from .typefaces import EM

# An icon's own square with room for its outline and shadow.
_FIGURE_SPAN = 556
_SHADOW_OFFSET = "translate(8 18)"
_LINE_PITCH = 1.1


def _inked(layer, name, outline, fill):
    """A definition's outline under its fill."""
    ink = layer.paint(layer.get("ink", "ink"))
    edge = element("use", href=name, fill=ink, stroke=ink, stroke_width=outline, stroke_linejoin="round")
    return (edge if outline else "") + element("use", href=name, fill=fill)


# The first contour of a path, up to where it closes.
_FIRST_CONTOUR = re.compile(r'<path d="([^zZ"]*[zZ])')


def _backing(layer):
    """An icon drawn with holes, such as a shield of which two quarters are cut out, shows this paint through them
    rather than what lies behind it. Its first contour is its outline."""
    if not layer.get("backing"):
        return ""
    contour = _FIRST_CONTOUR.match(layer.studio.icons.body(layer.value, layer.where))
    if not contour:
        raise ContentError(f"icon {layer.value} has no closed outline to back", layer.options.at("backing"))
    # Under the ink, which still draws the edges of the holes over it.
    return element("path", d=contour.group(1), fill=layer.fill(layer.get("backing")))


def _halo(layer, name, width):
    if not layer.get("glow"):
        return ""
    color = layer.paint(layer.get("glow"))
    return element(
        "use",
        href=name,
        fill=color,
        stroke=color,
        stroke_width=width,
        stroke_linejoin="round",
        filter=layer.canvas.blur(width / 2.5),
    )


@shape("ramp", "direction", "outline", "ink", "shadow", "glow", "backing")
def figure(layer):
    name = "#" + layer.canvas.define("g", layer.studio.icons.body(layer.value, layer.where))
    # Small figures need a heavier line to read at all.
    outline = layer.number("outline", 16 if layer.side >= 160 else 22 if layer.side >= 56 else 32)
    content = _halo(layer, name, 50)
    if layer.get("shadow", outline > 0):
        content += element(
            "use",
            href=name,
            opacity=0.35,
            transform=_SHADOW_OFFSET,
            stroke="black",
            stroke_width=outline / 2,
            stroke_linejoin="round",
        )
    content += _backing(layer)
    content += _inked(layer, name, outline, layer.fill(layer.get("ramp", "gold")))
    span = (_FIGURE_SPAN if outline else icons.SIZE) + (100 if layer.get("glow") else 0)
    centre = -icons.SIZE / 2
    return element("g", content, transform=f"scale({layer.side / span:.5f}) translate({centre} {centre})")


@shape("ramp", "direction", "outline", "ink", "shadow", "glow", "font", "points")
def text(layer):
    """Centred lines, shrunk to fit the box. `outline` is in hundredths of the type size."""
    face = layer.studio.typeface(layer.get("font", "text"), layer.where)
    lines = [face.lay_out(line, layer.where) for line in str(layer.value).split("\n")]
    outline = layer.number("outline", 20) * EM / 100
    pitch = EM * _LINE_PITCH
    paths = ""
    for row, (glyphs, width) in enumerate(lines):
        baseline = (row - (len(lines) - 1) / 2) * pitch + face.cap_height / 2
        paths += "".join(
            element("path", d=glyph.path, transform=f"matrix(1 0 0 -1 {x - width / 2:g} {baseline:g})")
            for x, glyph in glyphs
            if glyph.path
        )
    name = "#" + layer.canvas.define("g", paths)
    margin = outline + (EM / 2 if layer.get("glow") else 0)
    widest = max(width for _, width in lines) + margin
    natural = layer.height / (pitch * len(lines) + margin)
    scale = min(layer.number("points", natural * EM) / EM, layer.width / max(widest, 1))
    content = _halo(layer, name, EM / 3)
    if layer.get("shadow", False):
        content += element(
            "use", href=name, opacity=0.35, y=EM / 14, stroke="black", stroke_width=outline, stroke_linejoin="round"
        )
    # The outlines have y pointing up, so a ramp runs the other way in them.
    direction = {"down": "up", "up": "down"}.get(layer.get("direction", "down"), layer.get("direction"))
    layer.options["direction"] = direction
    content += _inked(layer, name, outline, layer.fill(layer.get("ramp", "white")))
    return element("g", content, transform=f"scale({scale:.5f})")


@shape("ramp", "outline", "ink", "shadow", "count", "each", "turn", "seed")
def scatter(layer):
    """`count` figures strewn over the box, the lower in front. `each` is their least and greatest size."""
    chance = random.Random(layer.get("seed", 1))
    names = layer.value if isinstance(layer.value, list) else [layer.value]
    smallest, largest = source.pair(layer.get("each", [48, 80]), layer.where)
    turn = layer.number("turn", 0)
    style = {key: layer.get(key) for key in ("ramp", "outline", "ink", "shadow")}
    spots = [
        ((chance.random() - 0.5) * layer.width, (chance.random() - 0.5) * layer.height)
        for _ in range(int(layer.number("count", 12)))
    ]
    return "".join(
        layer.draw(
            figure=chance.choice(names),
            at=spot,
            size=chance.uniform(smallest, largest),
            rotate=chance.uniform(-turn, turn),
            **style,
        )
        for spot in sorted(spots, key=lambda spot: -spot[1])
    )
