"""A TrueType file of one typeface under the game's own name, with its kerning in the table that FreeType reads."""

import io

from . import typefaces
from .typefaces import EM

_ASCENT = 950
_DESCENT = -250
_CURVE_TOLERANCE = 1
# The start of 2020 in the format's own epoch, so that the same sources give the same bytes.
_TIMESTAMP = 3660681600


def make(name, face_name, cache):
    from fontTools.fontBuilder import FontBuilder
    from fontTools.ttLib import TTFont

    face = typefaces.load(face_name, cache)
    names = {character: f"uni{ord(character):04X}" for character in sorted(face.glyphs)}
    glyphs = {".notdef": face.glyphs["?"], **{names[character]: face.glyphs[character] for character in names}}
    original = TTFont(typefaces.FILES[face_name])["name"]
    family, _, style = name.partition("-")

    builder = FontBuilder(EM, isTTF=True)
    builder.updateHead(created=_TIMESTAMP, modified=_TIMESTAMP)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap({ord(character): glyph for character, glyph in names.items()})
    builder.setupGlyf({key: _quadratic(glyph.path) for key, glyph in glyphs.items()})
    outlines = builder.font["glyf"]
    builder.setupHorizontalMetrics(
        {key: (round(glyph.advance), getattr(outlines[key], "xMin", 0)) for key, glyph in glyphs.items()}
    )
    builder.setupHorizontalHeader(ascent=_ASCENT, descent=_DESCENT)
    builder.setupNameTable(
        {
            "familyName": family,
            "styleName": style,
            "psName": name,
            "copyright": original.getDebugName(0) or "",
            "licenseDescription": original.getDebugName(13) or "",
        }
    )
    builder.setupOS2(sTypoAscender=_ASCENT, sTypoDescender=_DESCENT, usWinAscent=_ASCENT, usWinDescent=-_DESCENT)
    builder.setupPost()
    builder.font["kern"] = _kerning_table(
        {(names[pair[0]], names[pair[1]]): amount for pair, amount in face.kerning.items()}
    )
    buffer = io.BytesIO()
    builder.save(buffer)
    return buffer.getvalue()


def _quadratic(path):
    from fontTools.pens.cu2quPen import Cu2QuPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.svgLib.path import parse_path

    pen = TTGlyphPen(None)
    parse_path(path, Cu2QuPen(pen, _CURVE_TOLERANCE, reverse_direction=True))
    return pen.glyph()


def _kerning_table(pairs):
    from fontTools.ttLib import newTable
    from fontTools.ttLib.tables._k_e_r_n import KernTable_format_0

    subtable = KernTable_format_0()
    subtable.coverage = 1
    subtable.kernTable = pairs
    table = newTable("kern")
    table.version = 0
    table.kernTables = [subtable]
    return table
