"""A bitmap font: one texture and its description in the text .fnt format."""

import math
from typing import NamedTuple

from . import raster, typefaces
from .canvas import element
from .typefaces import EM

_LINE_HEIGHT = 1.2


class Style(NamedTuple):
    face: str
    size: int
    fill: str
    outlines: list
    """(colour, pixels beyond the letter), outermost first."""
    spacing: float
    basic: bool
    rows: bool
    """Every glyph as high as its row, with the rows starting at the top: what the gradient shader needs."""
    capitals: bool = False
    """Small letters are drawn as capitals, so that every text in the font reads in one case."""


class _Cell(NamedTuple):
    character: str
    left: int
    top: int
    width: int
    height: int


def line_height(size):
    """Even, so that a label centred on a whole pixel stays sharp."""
    return 2 * round(size * _LINE_HEIGHT / 2)


def make(name, style, cache):
    face = typefaces.load(style.face, cache)
    scale = style.size / EM
    cells = _cells(face, style, scale)
    size, corners = _shelve(cells)
    # Capitals sit in the middle of the line, so that a centred label looks centred.
    base = round((line_height(style.size) + face.cap_height * scale) / 2)
    kerning = [(pair, round(amount * scale)) for pair, amount in sorted(face.kerning.items()) if round(amount * scale)]
    drawn_as = {cell.character: cell.character for cell in cells}
    if style.capitals:
        kerning = [(pair, amount) for pair, amount in kerning if all(each in drawn_as for each in pair)]
        drawn_as.update(_small_letters(face, drawn_as))
        kerning = sorted(
            {(a + b, amount) for pair, amount in kerning for a in _cases(pair[0]) for b in _cases(pair[1])}
        )
    lines = [
        f'info face="{name}" size={style.size} bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        "padding=0,0,0,0 spacing=0,0",
        f"common lineHeight={line_height(style.size)} base={base} scaleW={size[0]} scaleH={size[1]} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(drawn_as)}",
    ]
    placed = {cell.character: (cell, corner) for cell, corner in zip(cells, corners)}
    for character, glyph in sorted(drawn_as.items()):
        cell, (x, y) = placed[glyph]
        advance = round(face.glyphs[glyph].advance * scale + style.spacing)
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={cell.width} height={cell.height} "
            f"xoffset={cell.left + round(style.spacing / 2)} yoffset={base - cell.top} xadvance={advance} "
            "page=0 chnl=15"
        )
    lines.append(f"kernings count={len(kerning)}")
    lines += [f"kerning first={ord(pair[0])} second={ord(pair[1])} amount={amount}" for pair, amount in kerning]
    return "\n".join(lines) + "\n", raster.render_png(_texture(face, style, scale, cells, corners, size))


def _small_letters(face, capitals):
    """Each small letter whose capital the font draws, with that capital."""
    return {
        each: each.upper()
        for each in (chr(code) for code in range(0x20, 0x250))
        if each.islower() and len(each.upper()) == 1 and each.upper() in capitals and each in face.glyphs
    }


def _cases(character):
    return {character, character.lower()} if character.isupper() and len(character.lower()) == 1 else {character}


def _cells(face, style, scale):
    """Each glyph's box in pixels about its origin, with a clear pixel all round; the tallest first."""
    margin = max((width for _, width in style.outlines), default=0) + 1
    characters = [
        each
        for each in (typefaces.BASIC_CHARACTERS if style.basic else typefaces.ALL_CHARACTERS)
        if each in face.glyphs and not (style.capitals and each.islower() and each.upper() in face.glyphs)
    ]
    bounds = [face.glyphs[each].bounds for each in characters]
    row = (min(each[1] for each in bounds), max(each[3] for each in bounds))
    cells = []
    for character in characters:
        left, bottom, right, top = face.glyphs[character].bounds
        if style.rows:
            bottom, top = row
        left, bottom = math.floor(left * scale - margin), math.floor(bottom * scale - margin)
        right, top = math.ceil(right * scale + margin), math.ceil(top * scale + margin)
        cells.append(_Cell(character, left, top, right - left, top - bottom))
    return sorted(cells, key=lambda cell: (-cell.height, cell.character))


def _shelve(cells):
    width = 2 ** math.ceil(math.log2(math.sqrt(sum(cell.width * cell.height for cell in cells))))
    corners = []
    x = y = shelf = 0
    for cell in cells:
        if x + cell.width > width:
            x, y, shelf = 0, y + shelf, 0
        corners.append((x, y))
        x += cell.width
        shelf = max(shelf, cell.height)
    return (width, y + shelf), corners


def _texture(face, style, scale, cells, corners, size):
    letters = "".join(
        element(
            "path",
            d=face.glyphs[cell.character].path,
            transform=f"matrix({scale} 0 0 {-scale} {x - cell.left} {y + cell.top})",
        )
        for cell, (x, y) in zip(cells, corners)
        if face.glyphs[cell.character].path
    )
    passes = [
        element(
            "use", href="#letters", fill=color, stroke=color, stroke_width=2 * width / scale, stroke_linejoin="round"
        )
        for color, width in style.outlines
    ]
    passes.append(element("use", href="#letters", fill=style.fill))
    return element(
        "svg",
        f'<defs><g id="letters">{letters}</g></defs>' + "".join(passes),
        xmlns="http://www.w3.org/2000/svg",
        width=size[0],
        height=size[1],
    )
