"""The kinds of node. Each function fills in a compiled node's class and its own properties."""

from typing import Callable, NamedTuple

from pipeline import source
from pipeline.errors import ContentError, unknown

from . import layout
from .expand import Item

EVENTS = {
    "down": 1,
    "dragInside": 2,
    "dragOutside": 4,
    "dragEnter": 8,
    "dragExit": 16,
    "up": 32,
    "upOutside": 64,
    "cancel": 128,
    "all": 255,
}
TTF_FONT = "fonts/Zerudar-Bold.ttf"
_HORIZONTAL = {"left": 0, "center": 1, "right": 2}
_VERTICAL = {"top": 0, "center": 1, "bottom": 2}
_BLENDS = {"add": [1, 1], "normal": [1, 0x303]}
_LABEL_OPTIONS = ("label", "text", "style", "font", "ttf", "outline", "outlineColor", "width", "fit", "align", "valign")
_WHOLE_STRETCH = [1, 1, 1, 1]
_BUTTON_SIZE = [220, 72]
_BUTTON_MARGIN = 30
_LIGHT_BUTTONS = ("btn_gold.png", "btn_cream.png")
_SMALL_BUTTON_HEIGHT = 62
_TITLE_SIZE = 28


class Kind(NamedTuple):
    compile: Callable
    options: tuple


KINDS = {}


def kind(*options, names=()):
    def register(function):
        for name in names or [function.__name__.rstrip("_")]:
            KINDS[name] = Kind(function, (name, *options))
        return function

    return register


def _choose(node, key, choices, default):
    value = node.options.get(key, default)
    if not isinstance(value, str) or value not in choices:
        raise unknown(key, value, choices, node.options.at(key))
    return choices[value]


_CONTAINERS = {"node": "Node", "layer": "Layer", "cutout": "ContentCutout", "scroll": "VirtualScrollView"}


@kind(names=_CONTAINERS)
def container(scene, node):
    node.class_name = _CONTAINERS[node.kind]
    node.member = node.member or node.value
    node.set_size("contentSize", node.options.get("size", 0))
    if node.kind in ("layer", "scroll"):
        node.properties["ignoreAnchorPointForPosition"] = False


@kind(names=("row", "column", "grid"))
def arrangement(scene, node):
    count = len(node.children)
    if node.kind != "grid":
        pitch = source.number(node.value, node.where)
        shape = (max(count, 1) if node.kind == "row" else 1, pitch, pitch)
    elif isinstance(node.value, list) and len(node.value) == 3:
        shape = [source.number(each, node.where) for each in node.value]
    else:
        raise ContentError("a grid is [columns, x pitch, y pitch]", node.where)
    node.set_size("contentSize", node.options.get("size", 0))
    node.child_offsets = layout.grid(count, *shape)


@kind()
def fill(scene, node):
    node.class_name = "LayerColor"
    *color, alpha = scene.palette.color(node.value, node.where)
    node.properties.update(color=color, opacity=round(alpha * 255), ignoreAnchorPointForPosition=False)
    node.set_size("contentSize", node.options.get("size", "100%"))


def _is_skinned(scene, node, picture):
    return node.options.get("skinned", scene.varies_by_skin(picture))


@kind("flip", "blend", "skinned")
def sprite(scene, node):
    node.class_name = "Sprite"
    if node.value is None:
        node.set_size("contentSize", node.options.get("size", 0))
        return
    picture = scene.picture(node.value, node)
    node.properties["displayFrame"] = picture.reference
    node.size = picture.size
    if _is_skinned(scene, node, picture):
        node.class_name = "SkinnedSprite"
    if "size" in node.options:
        room = layout.known(layout.lengths(node.options["size"], node.parent_size, node.where))
        if None in room:
            raise ContentError("a sprite's size can be a share only of a parent with a fixed size", node.where)
        node.properties["scale"] = min(room[0] / picture.size[0], room[1] / picture.size[1])
    if "flip" in node.options:
        node.properties["flip"] = _choose(
            node, "flip", {"x": [True, False], "y": [False, True], "xy": [True, True]}, None
        )
    if "blend" in node.options:
        node.properties["blendFunc"] = _choose(node, "blend", _BLENDS, None)


def _stretch(node, picture, default_size):
    node.set_size("preferredSize", node.options.get("size", list(default_size)))
    insets = node.options.get("insets", picture.insets or _WHOLE_STRETCH)
    node.properties["insets"] = [
        source.number(each, node.where) for each in (insets if isinstance(insets, list) else [insets] * 4)
    ]


@kind("insets")
def slice_(scene, node):
    node.class_name = "Scale9Sprite"
    picture = scene.picture(node.value, node)
    if scene.varies_by_skin(picture):
        raise ContentError("only sprites and buttons can show a frame of the current skin", node.where)
    node.properties["spriteFrame"] = picture.reference
    _stretch(node, picture, picture.size)


@kind(*_LABEL_OPTIONS, names=("label", "text"))
def label(scene, node):
    style = scene.build.lookup("style", node.options.get("style", "plain"), node.where)
    if "font" in node.options:
        style = style.without("ttf", "outline")
    options = node.options = source.overlay(style, node.options)
    properties = node.properties
    properties["string"] = scene.string(options["label"], node.where) if options.get("label") else _literal(options)
    if "ttf" in options:
        node.class_name = "LabelTTF"
        properties.update(fontName=TTF_FONT, fontSize=source.number(options["ttf"], node.where))
        if options.get("outline"):
            properties.update(
                outlineSize=source.number(options["outline"], node.where),
                outlineColor=scene.color(options.get("outlineColor", "ink"), node.where),
            )
    else:
        node.class_name = "LabelBMFont"
        properties["fntFile"] = scene.font(options.need("font"), node.where)
    properties["horizontalAlignment"] = _choose(node, "align", _HORIZONTAL, "center")
    properties["verticalAlignment"] = _choose(node, "valign", _VERTICAL, "center")
    node.anchor = options.get("align", "center")
    if "size" in options:
        properties["dimensions"] = properties["fitSize"] = list(source.pair(options["size"], node.where))
    elif "width" in options:
        properties["dimensions"] = [source.number(options["width"], node.where), 0]
    if "fit" in options:
        fit = options["fit"]
        properties["fitSize"] = list(source.pair(fit if isinstance(fit, list) else [fit, 0], node.where))
    node.size = layout.UNKNOWN_SIZE


def _literal(options):
    return "" if options.get("text") is None else str(options["text"])


@kind(
    "insets", "skinned", "selector", "events", "enabled", "disabled",
    "label", "text", "labelId", "style", "icon", "iconId", "title", "titleSize",
)  # fmt: skip
def button(scene, node):
    name = node.value or "clear"
    is_short = isinstance(name, str) and scene.has_frame(f"btn_{name}") and not scene.has_frame(name)
    picture = scene.picture(f"btn_{name}" if is_short else name, node)
    node.class_name = "SkinnedZVControlButton" if _is_skinned(scene, node, picture) else "ZVControlButton"
    node.properties["backgroundSpriteFrame|1"] = picture.reference
    _stretch(node, picture, _BUTTON_SIZE if is_short and picture.insets else picture.size)
    options = node.options
    if "disabled" in options:
        node.properties["backgroundSpriteFrame|4"] = scene.picture(options["disabled"], node).reference
    if "enabled" in options:
        node.properties["enabled"] = bool(options["enabled"])
    if "title" in options:
        title = scene.string(options["title"], node.where) if options["title"] else ""
        size = source.number(options.get("titleSize", _TITLE_SIZE), node.where)
        node.properties.update({"title|1": title, "titleTTF|1": TTF_FONT, "titleTTFSize|1": size})
    if selector := options.get("selector", "buttonPressed"):
        node.extras["selectors"] = [{"name": selector, "events": _event_mask(options.get("events", "up"), node.where)}]
    node.children = _button_face(node, picture) + node.children


def _event_mask(events, where):
    mask = 0
    for event in events if isinstance(events, list) else [events]:
        if event not in EVENTS and not isinstance(event, int):
            raise unknown("event", event, EVENTS, where)
        mask |= EVENTS.get(event, event)
    return mask


def _button_face(node, picture):
    """The icon and the label are children: the button's own title would come out black."""
    options = node.options
    width, height = (known or natural for known, natural in zip(node.size, picture.size))
    has_label = any(key in options for key in ("label", "text", "labelId"))
    icon_side = height * 0.62 if "icon" in options else 0
    parts = []
    if icon_side:
        x = (icon_side + _BUTTON_MARGIN - width) / 2 if has_label else 0
        parts.append({"sprite": options["icon"], "id": options.get("iconId"), "size": icon_side, "at": [x, 2]})
    if has_label:
        style = "button-dark" if picture.reference[1] in _LIGHT_BUTTONS else "button"
        style = options.get("style", style + ("-small" if height < _SMALL_BUTTON_HEIGHT else ""))
        parts.append(
            {
                "label": options.get("label"),
                "text": options.get("text"),
                "id": options.get("labelId"),
                "style": style,
                "fit": width - icon_side - _BUTTON_MARGIN,
                "at": [icon_side / 2, 2],
            }
        )
    return [Item(next(iter(part)), source.adopt(part, node.where), [], node.variables) for part in parts]


@kind(names=("scene",))
def nested(scene, node):
    node.class_name = "SceneFile"
    scene.build.require("scene", node.value, node.where)
    scene.nested.append(node.value)
    node.properties["file"] = f"{node.value}.ccbi"
    node.size = layout.UNKNOWN_SIZE
    if "size" in node.options:
        node.set_size("contentSize", node.options["size"])
