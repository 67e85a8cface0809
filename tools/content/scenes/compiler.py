"""Compiles one scene's nodes."""

import re
from typing import NamedTuple

from art.studio import Studio
from pipeline import source, template
from pipeline.cache import digest
from pipeline.errors import ContentError, place_of, unknown

from . import layout
from .expand import Expander, Item
from .kinds import KINDS

_COMMON = (
    "id",
    "class",
    "size",
    "at",
    "from",
    "pos",
    "anchor",
    "scale",
    "rotate",
    "skew",
    "visible",
    "opacity",
    "color",
    "tag",
    "name",
    "z",
    "cascade",
    "custom",
    "animate",
)
_PROPERTY_NAMES = {
    "at": "position",
    "pos": "position",
    "scale": "scale",
    "rotate": "rotation",
    "skew": "skew",
    "visible": "visible",
    "opacity": "opacity",
    "color": "color",
    "tag": "tag",
    "name": "name",
    "z": "zOrder",
}
_ANIMATED = ("at", "pos", "scale", "rotate", "skew", "visible", "opacity", "color", "frame")
_EASE = re.compile(r"linear|instant|in|out|inOut|(sine|expo|back)(In|Out|InOut)")


class Picture(NamedTuple):
    reference: list
    """Sheet and frame."""
    size: tuple
    insets: list


class Node:
    """A node while its kind's function works on it."""

    def __init__(self, item, parent_size, offset):
        self.kind, self.options, self.children, self.variables = item
        self.value = self.options.get(self.kind)
        self.where = self.options.at(self.kind)
        self.parent_size = parent_size
        self.offset = offset
        self.class_name = "Node"
        self.member = self.options.get("id")
        self.anchor = "center"
        self.size = (0, 0)
        self.properties = {}
        self.extras = {}
        self.child_offsets = None

    def set_size(self, name, value):
        self.properties[name] = layout.lengths(value, self.parent_size, self.where)
        self.size = layout.known(self.properties[name])


class SceneCompiler:
    def __init__(self, build, name):
        self.build = build
        self.name = name
        self.palette = build.shared(Studio).palette
        self.drawings = {}
        """What the scene draws for itself, by frame name; they go to the atlas `own_atlas`."""
        self.own_atlas = f"textures/scenes/{name}"
        self.nested = []
        self._members = set()
        self._timeline_ends = {}

    def compile(self, document):
        components = {**self.build.names("component"), **source.mapping(document.get("components"), document)}
        root = document.without("components", "timelines", "bundle")
        root = source.placed(
            source.Map({"node": None, "class": self.name, "anchor": "bottom-left", **root}), root.where
        )
        (item,) = Expander(KINDS, components).items([root], {})
        scene = {"root": self._node(item, layout.UNKNOWN_SIZE, None, False)}
        scene.update(self._timelines(source.mapping(document.get("timelines"), document)))
        return scene

    # What the kinds of node ask for

    def has_frame(self, name):
        return f"{name}.png" in self.build.names("frame")

    def picture(self, value, node):
        """A frame, a loose picture, or a drawing written in place."""
        if isinstance(value, dict):
            return self._draw(value, node.variables)
        name = str(value).removesuffix(".png") + ".png"
        frames, pictures = self.build.names("frame"), self.build.names("picture")
        if name not in frames:
            name = self.build.find_file(name) or name
        placed = frames.get(name) or pictures.get(name)
        if not placed:
            known = [each.removeprefix("textures/").removesuffix(".png") for each in (*frames, *pictures)]
            raise unknown("frame", value, known, place_of(value, node.where))
        return Picture([placed.sheet, name], placed.drawing[:2], placed.drawing.insets)

    def _draw(self, value, variables):
        studio = self.build.shared(Studio)
        value = studio.resolve(value)
        drawing = studio.finish(value, next(template.scopes(value.without("repeat", "if"), variables)))
        name = f"{self.name}_{digest(drawing.svg)[:8]}.png"
        self.drawings[name] = drawing
        return Picture([f"{self.own_atlas}.plist", name], drawing[:2], drawing.insets)

    def varies_by_skin(self, picture):
        return picture.reference[1] in self.build.names("skinned frame")

    def string(self, key, where):
        return self.build.lookup("string", key, where)

    def color(self, value, where):
        return list(self.palette.color(value, where)[:3])

    def font(self, name, where):
        fonts = {
            re.sub(r"^textures/font_(zerudar_)?|\.fnt$", "", path): path
            for path in self.build.names("font")
            if path.endswith(".fnt")
        }
        if str(name) not in fonts:
            raise unknown("font", name, fonts, place_of(name, where))
        return fonts[str(name)]

    # Nodes

    def _node(self, item: Item, parent_size, offset, cascades):
        """`offset` is the node's cell in a row, column or grid; None for the root, which stays where it is."""
        node = Node(item, parent_size, offset)
        node.options.only(*_COMMON, *KINDS[node.kind].options)
        KINDS[node.kind].compile(self, node)
        options = node.options
        node.properties["anchorPoint"] = layout.point(options.get("anchor", node.anchor), options.at("anchor"))
        if offset is not None or "from" in options:
            node.properties["position"] = self._property(node, "at", [0, 0])
        for key, name in _PROPERTY_NAMES.items():
            if options.get(key) is not None:
                node.properties[name] = self._property(node, key, options[key])
        result = {"class": options.get("class", node.class_name), "properties": node.properties, **node.extras}
        self.build.names("scene class").setdefault(result["class"], place_of(result["class"], node.where))
        if node.member:
            result["member"] = self._claim_member(node)
        if "custom" in options:
            result["custom"] = source.mapping(options["custom"], options)
        if "animate" in options:
            result["tracks"] = self._tracks(node)
        fades = any("opacity" in tracks for tracks in result.get("tracks", {}).values())
        cascades = options.get("cascade", cascades or fades)
        if cascades:
            node.properties["cascadeOpacity"] = True
        result["children"] = []
        for index, child in enumerate(node.children):
            with self.build.guard(node.where):
                cell = node.child_offsets[index] if node.child_offsets else (0, 0)
                result["children"].append(self._node(child, node.size, cell, cascades))
        return result

    def _claim_member(self, node):
        member = str(node.member)
        if member in self._members:
            raise ContentError(f"the member '{member}' is given twice", place_of(node.member, node.where))
        self._members.add(member)
        return member

    def _property(self, node, key, value):
        where = place_of(value, node.options.at(key))
        if key == "at":
            return self._position(node, value, where)
        if key == "pos":
            return layout.lengths(value, node.parent_size, where)
        if key == "frame":
            return self.picture(value, node).reference
        if key == "color":
            return self.color(value, where)
        if key == "name":
            return str(value)
        if key == "visible":
            return bool(value)
        if key == "skew" or (key == "scale" and isinstance(value, list)):
            return list(source.pair(value, where))
        if key == "opacity" and not (source.number(value, where) == 0 or 1 < value <= 255):
            raise ContentError("a node's opacity runs from 0 to 255", where)
        return source.number(value, where)

    def _position(self, node, value, where):
        origin = layout.point(node.options.get("from", "center"), where)
        if node.offset and any(node.offset):
            value = [own + cell for own, cell in zip(source.pair(value, where), node.offset)]
        return layout.lengths(value, node.parent_size, where, origin)

    # Timelines

    def _tracks(self, node):
        result = {}
        for timeline, tracks in source.mapping(node.options["animate"], node.where).items():
            result[timeline] = {}
            for key, track in source.mapping(tracks, timeline).only(*_ANIMATED).items():
                keys = self._keys(node, key, source.mapping(track, key))
                result[timeline][_PROPERTY_NAMES.get(key, "displayFrame")] = keys
                self._timeline_ends[timeline] = max(self._timeline_ends.get(timeline, 0), keys[-1]["time"])
        return result

    def _keys(self, node, key, track):
        try:
            moments = sorted(
                ((float(time), value) for time, value in track.without("ease").items()), key=lambda each: each[0]
            )
        except ValueError:
            moments = []
        if not moments:
            raise ContentError("a track is {seconds: value, ..., ease: name}", track)
        eases = track.get("ease", "linear")
        eases = eases if isinstance(eases, list) else [eases] * len(moments)
        for ease in eases:
            if not _EASE.fullmatch(str(ease)):
                raise ContentError(f"unknown ease '{ease}'", track)
        return [
            {"time": time, "value": self._property(node, key, value), "ease": ease}
            for (time, value), ease in zip(moments, [*eases, *["linear"] * len(moments)])
        ]

    def _timelines(self, declared):
        names = list({**self._timeline_ends, **declared})
        result = {"timelines": []}
        for name in names:
            options = declared.get(name)
            if isinstance(options, (int, float)):
                options = source.adopt({"duration": options}, declared.at(name))
            options = source.mapping(options, name).only("duration", "next", "loop", "autoplay")
            duration = source.number(options.get("duration", self._timeline_ends.get(name, 0)), options)
            timeline = {"name": name, "duration": float(duration)}
            if following := (name if options.get("loop") else options.get("next")):
                if following not in names:
                    raise unknown("timeline", following, names, options)
                timeline["next"] = following
            if options.get("autoplay"):
                result["autoplay"] = name
            result["timelines"].append(timeline)
        return result
