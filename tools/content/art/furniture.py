"""The framed shapes that screens are furnished with: an ink edge, a metal edge, a face, and a shadow below."""

from .canvas import box, element, moved
from .shape import shape

_FRAMED = ("edge", "radius", "shadow", "border", "direction")
_EMBLEM = ("icon", "ramp", "caption")
_INK_LINE = 2
_GLOSS_SHARE = 0.38


class _Frame:
    """The measures of a framed shape inside its layer's box."""

    def __init__(self, layer, radius, border, shadow):
        self.layer = layer
        self.drop = shadow if layer.get("shadow", True) else 0
        self.radius = layer.number("radius", radius)
        self.edge = layer.get("edge", "gold")
        self.border = 0 if self.edge == "none" else layer.number("border", border)
        self.width = layer.width
        self.height = layer.height - self.drop
        self.y = -self.drop / 2
        self.face_inset = _INK_LINE + (self.border + _INK_LINE if self.border else 0)

    def inset(self, amount, **attributes):
        return box(self.width - 2 * amount, self.height - 2 * amount, self.radius - amount, self.y, **attributes)

    def draw(self, face):
        paint = self.layer.paint
        parts = []
        if self.drop:
            parts.append(
                box(
                    self.width - 2,
                    self.height,
                    self.radius,
                    self.y + self.drop - 1,
                    fill="black",
                    opacity=0.35,
                    filter=self.layer.canvas.blur(0.8),
                )
            )
        parts.append(self.inset(0, fill=paint("ink")))
        if self.border:
            parts.append(self.inset(_INK_LINE, fill=paint(self.edge)))
            parts.append(self.inset(_INK_LINE + self.border, fill=paint("ink")))
        parts.append(self.inset(self.face_inset, fill=face))
        return "".join(parts)

    def gloss(self):
        inset = self.face_inset + 2
        height = (self.height - 2 * inset) * _GLOSS_SHARE + 2
        y = self.y - self.height / 2 + inset + height / 2
        return box(self.width - 2 * inset - 2, height, self.radius - inset, y, fill="white", opacity=0.25)

    def emblem(self, share):
        """The layer's `icon` or `caption` on the face."""
        layer = self.layer
        room = [self.width - 2 * self.face_inset, self.height - 2 * self.face_inset]
        content = ""
        if layer.get("icon"):
            content += layer.draw(figure=layer.get("icon"), ramp=layer.get("ramp"), size=min(room) * share)
        if layer.get("caption") is not None:
            content += layer.draw(
                text=layer.get("caption"), ramp=layer.get("ramp"), size=[each * share for each in room]
            )
        return moved(content, 0, self.y)


def _round_frame(layer):
    drop = max(2, layer.side * 0.04)
    frame = _Frame(layer, layer.side, max(2.5, layer.side * 0.042), drop)
    frame.width = frame.height = min(frame.width, frame.height)
    return frame


@shape(*_FRAMED, *_EMBLEM, insets=lambda layer: layer.number("radius", 20) + 6)
def panel(layer):
    frame = _Frame(layer, 20, 5, 6)
    return frame.draw(layer.fill(layer.value)) + frame.emblem(0.84)


@shape(*_FRAMED, *_EMBLEM, insets=lambda layer: layer.number("radius", 20) + 3)
def button(layer):
    frame = _Frame(layer, 20, 3, 4)
    return frame.draw(layer.fill(layer.value)) + frame.gloss() + frame.emblem(0.88)


@shape(*_FRAMED, *_EMBLEM, "gloss")
def medallion(layer):
    frame = _round_frame(layer)
    gloss = ""
    if layer.get("gloss"):
        face = frame.height - 2 * frame.face_inset
        gloss = element("ellipse", cy=frame.y - face * 0.25, rx=face * 0.34, ry=face * 0.21, fill="white", opacity=0.25)
    return frame.draw(layer.fill(layer.value)) + gloss + frame.emblem(0.78)


@shape("world", "ramp", "edge", "boss", "shadow", "border")
def portrait(layer):
    """A figure on the glow of its world. `boss` names the metal of a spiked ring: bronze, silver or gold."""
    world = layer.canvas.palette.world(layer.get("world", "hero"), layer.where)
    ramp = layer.get("ramp", world["figure"])
    metal = layer.get("boss")
    if not metal:
        frame = _round_frame(layer)
        emblem = layer.draw(figure=layer.value, ramp=ramp, size=layer.side * 0.66)
        return frame.draw(layer.paint(world["ground"], "radial")) + moved(emblem, 0, frame.y)
    side = layer.side
    return "".join(
        [
            layer.draw(glow=world["glow"], size=side),
            layer.draw(star=metal, points=14, inner=0.8, stroke="ink", line=max(2, side / 70), size=side * 0.98),
            layer.draw(medallion=world["ground"], direction="radial", edge=metal, shadow=False, size=side * 0.84),
            layer.draw(rays=f"{world['glow']}/55", size=side * 0.72),
            layer.draw(figure=layer.value, ramp=ramp, glow=f"{world['glow']}/70", size=side * 0.74),
            layer.draw(figure="crown", ramp=metal, size=side * 0.22, at=[0, side * 0.39]),
        ]
    )


@shape("edge", "radius", insets=lambda layer: min(layer.number("radius", 14) + 2, layer.side / 2 - 1))
def well(layer):
    """A hollow that holds a bar, a number or a list."""
    radius = layer.number("radius", 14)
    return box(
        layer.width - 2,
        layer.height - 2,
        radius,
        fill=layer.paint(layer.value),
        stroke=layer.paint(layer.get("edge", "gold.dark")),
        stroke_width=2,
    )


@shape("radius", "direction", insets=lambda layer: min(layer.number("radius", layer.side / 2), layer.side / 2 - 1))
def bar(layer):
    radius = layer.number("radius", layer.side / 2)
    return box(layer.width, layer.height, radius, fill=layer.fill(layer.value)) + box(
        layer.width - radius, layer.height * 0.3, radius, -layer.height * 0.25, fill="white", opacity=0.3
    )


@shape("edge", "caption", insets=lambda layer: [layer.height * 0.75, layer.height / 2 - 1] * 2)
def ribbon(layer):
    """A title plate with swallow tails."""
    height = layer.height
    tail = height * 0.42
    dark = layer.canvas.palette.stops(layer.value, layer.where)[-2:]
    fill = f"url(#{layer.canvas.gradient(dark)})"
    tails = ""
    for side in (-1, 1):
        end = side * (layer.width / 2 - 2)
        corners = [
            (end - side * height * 0.66, -0.2),
            (end, -0.2),
            (end - side * tail * 0.5, 0.12),
            (end, 0.4),
            (end - side * height * 0.66, 0.4),
        ]
        tails += element(
            "polygon",
            points=" ".join(f"{x:g},{y * height:g}" for x, y in corners),
            fill=fill,
            stroke=layer.paint("ink"),
            stroke_width=3,
            stroke_linejoin="round",
        )
    plate = [layer.width - 2 * tail, height * 0.92]
    content = tails + layer.draw(
        button=layer.value, edge=layer.get("edge"), radius=16, size=plate, at=[0, height * 0.04]
    )
    if layer.get("caption") is not None:
        content += layer.draw(
            text=layer.get("caption"), font="banner", size=[plate[0] - 36, height * 0.6], at=[0, height * 0.06]
        )
    return content


@shape("radius", "direction", *_EMBLEM)
def card(layer):
    """A blank playing card."""
    layer.options["edge"] = "none"
    frame = _Frame(layer, layer.side / 9, 0, 2)
    return frame.draw(layer.fill(layer.value)) + frame.emblem(0.8)
