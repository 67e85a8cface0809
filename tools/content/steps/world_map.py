"""content/world/*.yaml: the sections of the world map. Each becomes a tile map: land along a road, and scenery."""

import math
import random

from pipeline import source
from pipeline.errors import ContentError

BEFORE = ("maps",)
WIDTH, HEIGHT, TILE = 640, 1680, 80
ZONES = 13
_ROAD_CLEARANCE, _ZONE_CLEARANCE, _BUILDING_CLEARANCE = 24, 62, 105
_ATTEMPTS = 60


def run(build):
    for document in build.documents("world"):
        for number, section in document.items():
            with build.guard(number):
                section = source.mapping(section, number)
                section.only(
                    "zones", "tower", "gate", "particles", "sea", "shore", "land", "road", "reach", "mist", "blobs",
                    "landmarks", "scenery",
                )  # fmt: skip
                if len(section.need("zones")) != ZONES:
                    raise ContentError(f"a section has {ZONES} zones", section.at("zones"))
                name = f"world/environment_{number}"
                build.contribute("maps", {"maps": {name: _tile_map(int(number), section)}}, section.where)


def _tile_map(number, section):
    chance = random.Random(number)
    zones = [tuple(zone) for zone in section["zones"]]
    gate = section.get("gate")
    entry = [(WIDTH / 2, -20), (WIDTH / 2, 70)] if number else []
    exit_ = [tuple(gate["at"]), (WIDTH / 2, HEIGHT + 20)] if gate else []
    road = _curve(entry + zones + exit_)
    tower = tuple(section.need("tower")["at"])
    spur = _curve([min(zones, key=lambda zone: math.dist(zone, tower)), tower])

    least, greatest = section.need("reach")
    land = [(x, y, chance.uniform(least, greatest)) for x, y in road[::6] + spur[::6]]
    land += [(*tower, 120), *map(tuple, section.get("blobs", []))]
    taken = [(x, y, _ROAD_CLEARANCE) for x, y in road + spur] + [(x, y + 12, _ZONE_CLEARANCE) for x, y in zones]
    taken += [(*place, _BUILDING_CLEARANCE) for place in [tower, *exit_[:1]]]

    ground = _land(section, land, chance) + _road(section, road, spur)
    background = [{"svg": ground}, *_figures(section, land, taken, chance)]
    foreground = [{"svg": _mist(section.need("mist"), bool(entry), bool(exit_))}]
    spots = {
        "zone_spots": [{"at": list(zone)} for zone in zones],
        "tower_spots": [section["tower"]],
        "gate_spots": [gate] if gate else [],
        "particle_spots": section.get("particles", []),
    }
    return {
        "size": [WIDTH, HEIGHT],
        "tile": TILE,
        "layers": {"background": {"rect": section.need("sea"), "layers": background}, "foreground": {"layers": foreground}},
        "objects": {
            group: [{"name": str(index), **spot} for index, spot in enumerate(members)]
            for group, members in spots.items()
            if members
        },
    }


def _curve(points, steps=16):
    """Samples a Catmull-Rom spline through the points."""
    padded = [points[0], *points, points[-1]]

    def along(a, b, c, d, t):
        return b + ((c - a) * t + (2 * a - 5 * b + 4 * c - d) * t**2 + (3 * (b - c) + d - a) * t**3) / 2

    return [
        tuple(along(*axis, step / steps) for axis in zip(*padded[index : index + 4]))
        for index in range(len(points) - 1)
        for step in range(steps)
    ] + [points[-1]]


def _discs(discs, grow=0, drop=0):
    return "".join(f'<circle cx="{x:.0f}" cy="{HEIGHT - y + drop:.0f}" r="{r + grow:.0f}"/>' for x, y, r in discs)


def _filter(name, content):
    return (
        f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-120" y="-120" width="{WIDTH + 240}" '
        f'height="{HEIGHT + 240}" color-interpolation-filters="sRGB">{content}</filter>'
    )


def _land(section, land, chance):
    """Discs melted into one coast: shallows, cliff, beach and ground, then light and dark patches on the ground."""
    shallows, cliff, beach = section.need("shore")
    ground, light, dark = section.need("land")
    melt = '<feGaussianBlur stdDeviation="14"/><feColorMatrix values="1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 24 -11"/>'
    markup = _filter("melt", melt) + _filter("haze", '<feGaussianBlur stdDeviation="16"/>')
    markup += f'<g fill="{shallows}" opacity="0.75" filter="url(#haze)">{_discs(land, 44, 10)}</g>'
    for colour, grow, drop in (("#1b1226", 17, 17), (cliff, 14, 16), (beach, 14, 0), (ground, 0, -2)):
        markup += f'<g fill="{colour}" filter="url(#melt)">{_discs(land, grow, drop)}</g>'
        # The filter wears the land away at the picture's edges; plain discs fill that in.
        markup += f'<g fill="{colour}">{_discs(land, grow - 3, drop)}</g>'
    for colour in (light, dark):
        spots = ((chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(24, 60)) for _ in range(70))
        patches = [(x, y, r) for x, y, r in spots if _inland(land, x, y) > r + 12]
        markup += f'<g fill="{colour}" opacity="0.55" filter="url(#melt)">{_discs(patches)}</g>'
    return markup


def _road(section, road, spur):
    edge, surface = section.need("road")

    def stroke(points, colour, width, dash="none"):
        data = " ".join(f"{x:.1f},{HEIGHT - y:.1f}" for x, y in points)
        return (
            f'<polyline points="{data}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" stroke-dasharray="{dash}"/>'
        )

    dotted = stroke(spur, edge, 15, "0.1 22") + stroke(spur, surface, 10, "0.1 22")
    return dotted + stroke(road, edge, 36) + stroke(road, surface, 27)


def _mist(colours, below, above):
    """Banks of cloud over the seams, the same on both sides of one."""
    markup = ""
    for seam, colour, wanted in ((0, colours[0], below), (HEIGHT, colours[1], above)):
        chance = random.Random(0)
        puffs = [(x, seam + chance.uniform(-12, 12), chance.uniform(34, 56)) for x in range(-10, WIDTH + 40, 46)]
        if wanted:
            markup += f'<g opacity="0.25">{_discs(puffs, 2, 12)}</g><g fill="{colour}">{_discs(puffs)}</g>'
            markup += f'<g fill="white" opacity="0.45">{_discs(puffs, -12, -8)}</g>'
    return markup


def _inland(land, x, y):
    """How far a point is from the coast; negative at sea."""
    return max(radius - math.dist((x, y), (cx, cy)) for cx, cy, radius in land)


def _figures(section, land, taken, chance):
    """The landmarks, and scenery wherever it leaves them, the road and the buttons clear. The lower stand in front."""
    placed = [dict(landmark) for landmark in section.get("landmarks", [])]
    taken = taken + [(*landmark["at"], landmark["size"] * 0.42) for landmark in placed]
    for kind in section.get("scenery", []):
        look = source.mapping(kind, section).without("count", "each", "afloat")
        for _ in range(kind.need("count")):
            size = chance.uniform(*kind.need("each"))
            if spot := _free_spot(land, taken, size, kind.get("afloat"), chance):
                placed.append({**look, "at": spot, "size": size})
                taken.append((*spot, size * 0.22))
    placed.sort(key=lambda figure: figure["size"] / 2 - figure["at"][1])
    return [{**figure, "at": [figure["at"][0] - WIDTH / 2, figure["at"][1] - HEIGHT / 2]} for figure in placed]


def _free_spot(land, taken, size, afloat, chance):
    for _ in range(_ATTEMPTS):
        x, y = chance.uniform(0, WIDTH), chance.uniform(size, HEIGHT - size)
        grounded = not _near(land, x, y, size / 2 + 26) if afloat else _near(land, x, y - size * 0.4, -size * 0.2)
        if grounded and not _near(taken, x, y, size * 0.4):
            return x, y
    return None


def _near(circles, x, y, margin):
    """Whether a point lies in one of the circles when each has grown by the margin."""
    for cx, cy, radius in circles:
        reach = radius + margin
        if -reach < y - cy < reach and math.hypot(x - cx, y - cy) < reach:
            return True
    return False
