"""The outlines and metrics of the game's typefaces, in thousandths of an em with y pointing up."""

import functools
import string
from pathlib import Path
from typing import NamedTuple

from pipeline.cache import digest
from pipeline.errors import ContentError, unknown

EM = 1000
FILES = {
    "text": Path("/usr/share/fonts/opentype/cabin/Cabin-Bold.otf"),
    "banner": Path("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"),
    "condensed": Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"),
    "console": Path("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"),
}
BASIC_CHARACTERS = "".join(map(chr, range(0x20, 0x7F))) + "×’…"
_ACCENTED_LETTERS = "".join(filter(str.isalpha, map(chr, range(0xC0, 0x100))))
ALL_CHARACTERS = BASIC_CHARACTERS + _ACCENTED_LETTERS + "¡£©«®°·»¿–—‘“”•€™"
_KERNED_CHARACTERS = string.ascii_letters + ".,'"
_SMALLEST_KERNING = 8


class Glyph(NamedTuple):
    advance: float
    path: str
    bounds: tuple
    """Left, bottom, right and top."""


class Typeface:
    def __init__(self, glyphs, kerning):
        self.glyphs = {character: Glyph(*glyph) for character, glyph in glyphs.items()}
        self.kerning = kerning
        self.cap_height = self.glyphs["H"].bounds[3]

    def lay_out(self, line, where=None):
        """The glyphs of a line, each with its x, and the line's width."""
        placed = []
        x = 0
        for previous, character in zip(" " + line, line):
            if character not in self.glyphs:
                raise ContentError(f"the typeface has no '{character}'", where)
            x += self.kerning.get(previous + character, 0)
            placed.append((x, self.glyphs[character]))
            x += self.glyphs[character].advance
        return placed, x


def load(name, cache, where=None):
    if name not in FILES:
        raise unknown("typeface", name, FILES, where)
    return _load(str(name), cache)


@functools.lru_cache(maxsize=None)
def _load(name, cache):
    path = FILES[name]
    if not path.exists():
        raise ContentError(f"{path} is not installed (see packages.txt)")
    key = digest(name, path.stat().st_size, Path(__file__).read_text(encoding="utf-8"))
    return Typeface(*cache.remember(key, lambda: (_read_glyphs(path), _measure_kerning(path))))


def _read_glyphs(path):
    from fontTools.pens.boundsPen import BoundsPen
    from fontTools.pens.recordingPen import DecomposingRecordingPen
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.ttLib import TTFont

    font = TTFont(path)
    outlines = font.getGlyphSet()
    names = font.getBestCmap()
    scale = EM / font["head"].unitsPerEm
    glyphs = {}
    for character in ALL_CHARACTERS:
        if ord(character) not in names:
            continue
        outline = outlines[names[ord(character)]]
        recording = DecomposingRecordingPen(outlines)
        outline.draw(recording)
        svg = SVGPathPen(None, ntos=lambda value: f"{value:.1f}".removesuffix(".0"))
        bounds = BoundsPen(None)
        for pen in (svg, bounds):
            recording.replay(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
        glyphs[character] = (outline.width * scale, svg.getCommands(), tuple(bounds.bounds or (0, 0, 0, 0)))
    return glyphs


def _measure_kerning(path):
    from PIL import ImageFont

    font = ImageFont.truetype(str(path), EM)
    widths = {character: font.getlength(character) for character in _KERNED_CHARACTERS}
    kerning = {}
    for first in widths:
        for second in widths:
            amount = round(font.getlength(first + second, features=["-liga"]) - widths[first] - widths[second])
            if abs(amount) >= _SMALLEST_KERNING:
                kerning[first + second] = amount
    return kerning
