"""Writes an orthogonal map in the TMX format of the Tiled editor."""

import itertools
from typing import NamedTuple
from xml.etree import ElementTree

_PROPERTY_TYPES = {bool: "bool", int: "int", float: "float"}


class Tileset(NamedTuple):
    name: str
    image: str
    """Beside the map's file."""
    columns: int
    rows: int
    rim: int
    """Pixels of padding on each side of each tile."""


class TileLayer(NamedTuple):
    name: str
    tileset: Tileset
    rows: list
    """From the top; each cell is an index into the tileset, or None."""


class MapObject(NamedTuple):
    name: str
    corner: tuple
    """The bottom left corner with y pointing up, as the game gets it."""
    size: tuple
    properties: dict


def write(columns, rows, tile, layers, object_groups):
    """`object_groups` maps each group's name to its MapObjects."""
    root = _add(
        None,
        "map",
        version="1.8",
        orientation="orthogonal",
        renderorder="right-down",
        width=columns,
        height=rows,
        tilewidth=tile,
        tileheight=tile,
        infinite=0,
    )
    first_ids = _add_tilesets(root, dict.fromkeys(layer.tileset for layer in layers), tile)
    layer_ids, object_ids = itertools.count(1), itertools.count(1)
    for layer in layers:
        lines = (
            ",".join("0" if cell is None else str(first_ids[layer.tileset] + cell) for cell in row)
            for row in layer.rows
        )
        node = _add(root, "layer", id=next(layer_ids), name=layer.name, width=columns, height=rows)
        _add(node, "data", encoding="csv").text = "\n" + ",\n".join(lines) + "\n"
    for name, objects in object_groups.items():
        group = _add(root, "objectgroup", id=next(layer_ids), name=name)
        for each in objects:
            _add_object(group, each, next(object_ids), rows * tile)
    root.set("nextlayerid", str(next(layer_ids)))
    root.set("nextobjectid", str(next(object_ids)))
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="UTF-8", xml_declaration=True)


def _add(parent, tag, **attributes):
    attributes = {
        key: str(value).lower() if isinstance(value, bool) else str(value) for key, value in attributes.items()
    }
    return ElementTree.Element(tag, attributes) if parent is None else ElementTree.SubElement(parent, tag, attributes)


def _add_tilesets(root, tilesets, tile):
    first_ids = {}
    next_id = 1
    for tileset in tilesets:
        count, pitch = tileset.columns * tileset.rows, tile + 2 * tileset.rim
        node = _add(
            root,
            "tileset",
            firstgid=next_id,
            name=tileset.name,
            tilewidth=tile,
            tileheight=tile,
            spacing=2 * tileset.rim,
            margin=tileset.rim,
            tilecount=count,
            columns=tileset.columns,
        )
        _add(node, "image", source=tileset.image, width=tileset.columns * pitch, height=tileset.rows * pitch)
        first_ids[tileset] = next_id
        next_id += count
    return first_ids


def _add_object(group, item, object_id, map_height):
    (x, y), (width, height) = item.corner, item.size
    node = _add(
        group, "object", id=object_id, name=item.name, x=x, y=map_height - y - height, width=width, height=height
    )
    if item.properties:
        properties = _add(node, "properties")
        for name, value in item.properties.items():
            _add(properties, "property", name=name, type=_PROPERTY_TYPES.get(type(value), "string"), value=value)
