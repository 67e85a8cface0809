"""content/maps/*.yaml: tile sets and tile maps. A layer is rows of a tile set's characters, or one large drawing."""

import math
import posixpath

from art import atlas, raster
from art.studio import Studio
from pipeline import source, template
from pipeline.errors import ContentError, unknown
from tilemaps import tmx

AFTER = ("art",)
_EMPTY_CELL = " "


def run(build):
    documents = build.documents("maps")
    for document in documents:
        with build.guard():
            document.only("bundle", "tilesets", "maps")
            for name, tileset in source.mapping(document.get("tilesets"), document).items():
                with build.guard(name):
                    _add_tileset(build, name, source.mapping(tileset, name), document.get("bundle"))
    for document in documents:
        for name, layout in source.mapping(document.get("maps"), document).items():
            with build.guard(name):
                layout = source.mapping(layout, name).only("size", "tile", "layers", "objects", "bundle")
                _add_map(build, name, layout, layout.get("bundle", document.get("bundle")))


def _draw(build, drawing, size, where):
    studio = build.shared(Studio)
    drawing = source.overlay(studio.resolve(drawing, where), source.adopt({"size": size}, where.where))
    return studio.finish(drawing, next(template.scopes(drawing.without("repeat", "if"), {}))).svg


def _add_tileset(build, name, tileset, bundle):
    tile = tileset.only("tile", "tiles").need("tile")
    tiles = source.mapping(tileset.need("tiles"), tileset)
    columns = math.ceil(math.sqrt(len(tiles)))
    sheet = tmx.Tileset(
        posixpath.basename(name), f"{posixpath.basename(name)}.png", columns, -(-len(tiles) // columns), 1
    )
    build.declare("tileset", name, (sheet, tile, list(tiles)))
    documents = [_draw(build, drawing, tile, key) for key, drawing in tiles.items()]
    build.job(
        f"maps/{name}.png",
        make_tile_sheet,
        sheet,
        tile,
        documents,
        build.cache,
        bundle=bundle,
        where=name,
        uses=[atlas, raster],
    )


def _add_map(build, name, layout, bundle):
    tile = source.number(layout.need("tile"), layout)
    size = source.pair(layout.need("size"), layout)
    if size[0] % tile or size[1] % tile:
        raise ContentError(f"the size must be a whole number of {tile}-pixel tiles", layout.at("size"))
    columns, rows = size[0] // tile, size[1] // tile
    layers, paintings = [], {}
    for layer_name, layer in source.mapping(layout.need("layers"), layout).items():
        if "tileset" in source.mapping(layer, layer_name):
            layers.append(_tiled_layer(build, name, layer_name, layer, (columns, rows, tile)))
            continue
        stem = f"{posixpath.basename(name)}_{layer_name}"
        layers.append(tmx.TileLayer(layer_name, tmx.Tileset(stem, f"{stem}.png", columns, rows, 0), []))
        paintings[layer_name] = _draw(build, layer, list(size), layer_name)
    groups = {
        group: [_object(each, group) for each in source.sequence(objects, group)]
        for group, objects in source.mapping(layout.get("objects"), layout).items()
    }
    build.declare("map", name, groups)
    paths = [f"maps/{name}.tmx", *(f"maps/{name}_{layer_name}.png" for layer_name in paintings)]
    build.job(
        paths,
        make_map,
        (columns, rows, tile),
        layers,
        paintings,
        groups,
        build.cache,
        bundle=bundle,
        where=name,
        uses=[tmx, raster],
    )


def _tiled_layer(build, map_name, name, layer, grid):
    columns, rows, tile = grid
    layer.only("tileset", "rows")
    sheet, tileset_tile, characters = build.lookup("tileset", layer["tileset"], layer)
    if tileset_tile != tile or posixpath.dirname(layer["tileset"]) != posixpath.dirname(map_name):
        raise ContentError("a tile set must have its map's tile size and folder", layer.at("tileset"))
    lines = layer.need("rows")
    lines = lines.splitlines() if isinstance(lines, str) else lines
    if len(lines) != rows or max(map(len, lines)) > columns:
        raise ContentError(f"expected {rows} rows of at most {columns} tiles", layer.at("rows"))
    indices = {_EMPTY_CELL: None, **{character: index for index, character in enumerate(characters)}}
    for cell in (cell for line in lines for cell in line if cell not in indices):
        raise unknown("tile", cell, characters, layer.at("rows"))
    return tmx.TileLayer(
        name, sheet, [[indices[cell] for cell in line] + [None] * (columns - len(line)) for line in lines]
    )


def _object(item, where):
    item = source.mapping(item, where)
    return tmx.MapObject(
        str(item.need("name")),
        source.pair(item.need("at"), item),
        source.pair(item.get("size", 0), item),
        item.without("name", "at", "size"),
    )


def make_tile_sheet(sheet, tile, documents, cache):
    from PIL import Image

    pitch = tile + 2 * sheet.rim
    texture = Image.new("RGBA", (sheet.columns * pitch, sheet.rows * pitch))
    for index, image in enumerate(raster.render_images(documents, cache)):
        row, column = divmod(index, sheet.columns)
        atlas.paste_with_rim(texture, image, column * pitch + sheet.rim, row * pitch + sheet.rim)
    return raster.encode_png(texture)


def make_map(grid, layers, paintings, groups, cache):
    """A painting is its own tile set; its clear tiles are left out of the layer."""
    columns, rows, tile = grid
    images = dict(zip(paintings, raster.render_images(list(paintings.values()), cache)))

    def cut(image):
        alpha = image.getchannel("A")
        return [
            [
                y * columns + x if alpha.crop((x * tile, y * tile, (x + 1) * tile, (y + 1) * tile)).getbbox() else None
                for x in range(columns)
            ]
            for y in range(rows)
        ]

    layers = [layer._replace(rows=cut(images[layer.name])) if layer.name in images else layer for layer in layers]
    return [tmx.write(columns, rows, tile, layers, groups), *map(raster.encode_png, images.values())]
