"""Each zone's tile map: one painting, which is its own tile set, and the objects of its graph."""

import functools
import posixpath

from art import raster
from art.studio import Studio
from pipeline import source
from pipeline.errors import ContentError
from records import inherit
from tilemaps import tmx
from zones import layout, painter

AFTER = ("zones", "art")

_COLOR_COUNTS = {"ground": 3, "road": 2, "water": 3}
_LANDMARK_PIXELS = 176


def run(build):
    studio = build.shared(Studio)

    @functools.cache
    def figure(icon, ramp, size):
        drawing = {"figure": icon, "ramp": ramp, "size": size, "shadow": False, "outline": 18}
        return studio.finish(source.adopt(drawing, icon.where)).svg

    for number, zone in build.names("zone plan").items():
        with build.guard(zone.entry):
            look = inherit.with_models(build.lookup("look", zone.entry.need("look")), build.names("look"))
            look.only("like", "islands", "scenery", "afloat", *_COLOR_COUNTS)
            build.job(
                [f"{zone.map_path}.tmx", f"{zone.map_path}_background.png"],
                make_map,
                posixpath.basename(zone.map_path),
                _scene(zone, look, studio.palette, figure),
                zone.object_groups(),
                build.cache,
                bundle=zone.bundle,
                where=zone.entry,
                uses=[painter, layout, tmx, raster],
            )


def _scene(zone, look, palette, figure):
    plan = zone.layout
    for key, count in _COLOR_COUNTS.items():
        if len(look.need(key)) != count:
            raise ContentError(f"'{key}' takes {count} colours", look.at(key))

    def from_top(point):
        return point[0], plan.height - point[1]

    return painter.Scene(
        size=(layout.WIDTH, plan.height),
        seed=zone.number,
        islands=look.get("islands", False),
        colors={key: [palette.color(each, look)[:3] for each in look[key]] for key in _COLOR_COUNTS},
        curves=[[from_top(point) for point in curve] for curve in plan.curves],
        clearings=[from_top(plan.nodes[node].position) for node in (0, plan.exit, *(each.node for each in plan.spots))],
        stamps=[
            painter.Stamp(figure(icon, ramp, size), (size * 0.72, size), count, key == "afloat")
            for key in ("scenery", "afloat")
            for icon, ramp, size, count in look.get(key, [])
        ],
        landmarks=[figure(icon, ramp, _LANDMARK_PIXELS) for icon, ramp in zone.entry.get("landmarks", {}).items()],
    )


def make_map(name, scene, groups, cache):
    picture = painter.Painter(scene, lambda documents: raster.render_images(documents, cache)).paint()
    columns, rows = (side // layout.TILE for side in scene.size)
    tileset = tmx.Tileset(f"{name}_background", f"{name}_background.png", columns, rows, 0)
    cells = [[row * columns + column for column in range(columns)] for row in range(rows)]
    layers = [tmx.TileLayer("background", tileset, cells)]
    return tmx.write(columns, rows, layout.TILE, layers, groups), raster.encode_png(picture)
