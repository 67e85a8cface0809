"""content/fonts/*.yaml: the bitmap fonts and the TrueType file."""

from art import bitmap_font, outline_font, raster, typefaces
from art.studio import Studio
from pipeline import source, template
from pipeline.errors import unknown

AFTER = ("art",)


def run(build):
    for document in build.documents("fonts"):
        document.only("bitmap", "truetype")
        for pattern, font in source.mapping(document.get("bitmap"), document).items():
            with build.guard():
                for scope in template.scopes(source.mapping(font, pattern), {}):
                    options = template.substitute(font.without(*template.SCOPE_KEYS), scope)
                    _add_bitmap_font(build, template.substitute(pattern, scope), options)
        for name, face in source.mapping(document.get("truetype"), document).items():
            with build.guard():
                path = f"fonts/{name}.ttf"
                build.job(path, outline_font.make, name, face, build.cache, where=name, uses=_inputs(build, face))
                build.declare("font", path, where=name)


def _inputs(build, face):
    if face not in typefaces.FILES:
        raise unknown("typeface", face, typefaces.FILES)
    # Read here once, or every job would read it for itself on a cold build.
    typefaces.load(face, build.cache)
    return [typefaces, raster, typefaces.FILES[face]]


def _add_bitmap_font(build, name, options):
    options.only("face", "size", "fill", "outlines", "spacing", "basic", "rows", "capitals")

    def color(value):
        return "#%02x%02x%02x" % build.shared(Studio).palette.color(value, options)[:3]

    outlines = [(color(paint), source.number(width, options)) for paint, width in options.get("outlines", [])]
    style = bitmap_font.Style(
        options.need("face"),
        options.need("size"),
        color(options.get("fill", "white")),
        outlines,
        options.get("spacing", 0),
        options.get("basic", False),
        options.get("rows", False),
        options.get("capitals", False),
    )
    paths = [f"textures/{name}.fnt", f"textures/{name}.png"]
    build.job(paths, bitmap_font.make, name, style, build.cache, where=name, uses=_inputs(build, style.face))
    build.declare("font", paths[0], style, name)
