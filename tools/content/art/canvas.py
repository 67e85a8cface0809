"""One SVG document in the making. Shapes are drawn about the origin, with y pointing down."""

from xml.sax.saxutils import quoteattr

_GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "up": ("linearGradient", 'y1="1" x2="0" y2="0"'),
    "across": ("linearGradient", ""),
    "diagonal": ("linearGradient", 'y2="1"'),
    "radial": ("radialGradient", ""),
}
DIRECTIONS = tuple(_GRADIENTS)


def element(tag, content="", **attributes):
    """An SVG element; underscores in attribute names become hyphens and None leaves an attribute out."""
    text = "".join(
        f" {name.replace('_', '-')}={_quoted(value)}" for name, value in attributes.items() if value is not None
    )
    return f"<{tag}{text}>{content}</{tag}>" if content else f"<{tag}{text}/>"


def _quoted(value):
    return quoteattr(value) if isinstance(value, str) else f'"{round(value, 3):g}"'


def box(width, height, radius=0, y=0, **attributes):
    """A rounded rectangle about (0, y)."""
    width, height = max(width, 0), max(height, 0)
    radius = max(0, min(radius, width / 2, height / 2))
    return element("rect", x=-width / 2, y=y - height / 2, width=width, height=height, rx=radius, **attributes)


def moved(content, x=0, y=0):
    return element("g", content, transform=f"translate({x:g} {y:g})") if x or y else content


class Canvas:
    def __init__(self, palette):
        self.palette = palette
        self._definitions = {}

    def define(self, tag, content, attributes="", name=None):
        """The id of a definition, which is written once however often it is asked for."""
        return self._definitions.setdefault((tag, content, attributes, name), name or f"d{len(self._definitions)}")

    def paint(self, value, where=None, direction="down"):
        """A fill or stroke for a colour, a ramp or a list of colours."""
        if value == "none":
            return "none"
        stops = self.palette.stops(value, where)
        return _css(stops[0]) if len(stops) == 1 else f"url(#{self.gradient(stops, direction)})"

    def gradient(self, stops, direction="down", name=None):
        tag, attributes = _GRADIENTS[direction]
        content = "".join(
            element(
                "stop", offset=index / max(len(stops) - 1, 1), stop_color=_css((*stop[:3], 1)), stop_opacity=stop[3]
            )
            for index, stop in enumerate(stops)
        )
        return self.define(tag, content, attributes, name)

    def filter(self, content):
        area = 'filterUnits="userSpaceOnUse" x="-2048" y="-2048" width="4096" height="4096"'
        return f"url(#{self.define('filter', content, area + ' color-interpolation-filters=' + quoteattr('sRGB'))})"

    def blur(self, deviation):
        return self.filter(element("feGaussianBlur", stdDeviation=deviation))

    def clip(self, outline):
        return f"url(#{self.define('clipPath', outline)})"

    def document(self, content, width, height):
        definitions = "".join(
            f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
            for (tag, body, attributes, _), name in self._definitions.items()
        )
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{-width / 2:g} {-height / 2:g} {width} {height}"><defs>{definitions}</defs>{content}</svg>'
        )


def _css(color):
    red, green, blue, alpha = color
    return f"#{red:02x}{green:02x}{blue:02x}" if alpha == 1 else f"rgba({red},{green},{blue},{alpha:g})"
