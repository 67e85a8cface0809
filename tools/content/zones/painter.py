"""Paints a zone: ground, water, roads, then landmarks and scenery from back to front. Here y points down."""

import math
import random
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFilter, ImageOps

_ROAD_WIDTH = 40
_CLEARING = (124, 84)
_LANDMARK_SIZE = 176
# How far the land reaches from a road on a map of islands.
_SHORE = (104, 150)
_POOLS = 2
_SUPERSAMPLING = 2
_SHADOW = (0, 0, 0, 52)


class Stamp(NamedTuple):
    """A kind of scenery: `count` tries to place it, on land or `afloat`."""

    svg: str
    sizes: tuple
    count: int
    afloat: bool


class Scene(NamedTuple):
    size: tuple
    seed: int
    islands: bool
    colors: dict
    """ground: two for the gradient and one for patches; road: edge and top; water: foam, shallows and depths."""
    curves: list
    clearings: list
    stamps: list
    landmarks: list


class Painter:
    def __init__(self, scene, render):
        """`render` turns a list of SVG documents into images."""
        self._scene = scene
        self._render = render
        self._chance = random.Random(scene.seed)
        self._road = [point for curve in scene.curves for point in curve]
        # Circles that scenery keeps out of. A spot needs room above it for its marker.
        self._taken = [(point, _ROAD_WIDTH / 2 + 6) for point in self._road]
        self._taken += [((x, y - rise), radius) for x, y in scene.clearings for rise, radius in ((0, 66), (60, 36))]
        self._sprites = []
        self._wetness = None

    def paint(self):
        sites = [self._place_landmark(image) for image in self._render(self._scene.landmarks)]
        self._wetness = self._islands(sites) if self._scene.islands else self._pools()
        picture = self._ground()
        self._add_water(picture)
        self._add_roads(picture)
        stamps = self._scene.stamps
        for stamp, image in zip(stamps, self._render([each.svg for each in stamps])):
            self._strew(stamp, image)
        self._add_sprites(picture)
        return picture

    def _anywhere(self, margin=0):
        return tuple(self._chance.uniform(margin, side - margin) for side in self._scene.size)

    def _room_at(self, point):
        return min(math.dist(point, centre) - radius for centre, radius in self._taken)

    def _roomiest(self, margin, tries):
        return max((self._anywhere(margin) for _ in range(tries)), key=self._room_at)

    def _place_landmark(self, image):
        """In the widest gap that is clear of the bars at the screen's top and bottom."""
        width, height = self._scene.size
        candidates = [(self._chance.uniform(130, width - 85), self._chance.uniform(200, height - 200)) for _ in range(300)]
        site = max(candidates, key=self._room_at)
        size = max(110, min(_LANDMARK_SIZE, 2.1 * self._room_at(site)))
        self._taken.append((site, size * 0.52))
        self._sprites.append((site, size, image, True))
        return site

    def _blobs(self, circles):
        """Circles melted into one soft shape, 255 inside."""
        shrink = 4
        mask = Image.new("L", [side // shrink for side in self._scene.size])
        pen = ImageDraw.Draw(mask)
        for (x, y), radius in circles:
            pen.ellipse([each / shrink for each in (x - radius, y - radius, x + radius, y + radius)], 255)
        return mask.filter(ImageFilter.GaussianBlur(6)).resize(self._scene.size, Image.BICUBIC)

    def _near(self, point, reach):
        return tuple(each + self._chance.uniform(-reach, reach) for each in point)

    def _islands(self, sites):
        land = [(self._near(point, 26), self._chance.uniform(*_SHORE)) for point in self._road[::3]]
        land += [(point, _SHORE[0] + 8) for point in self._scene.clearings]
        land += [((x, y + 30), _SHORE[0]) for x, y in sites]
        return ImageOps.invert(self._blobs(land))

    def _pools(self):
        water = []
        for _ in range(_POOLS):
            centre = self._roomiest(0, 12)
            for point in (self._near(centre, 70) for _ in range(9)):
                radius = min(self._room_at(point) - 24, self._chance.uniform(40, 85))
                if radius > 20:
                    water.append((point, radius))
        return self._blobs(water)

    def _noise(self, grain):
        cells = [side // grain + 2 for side in self._scene.size]
        noise = Image.frombytes("L", cells, self._chance.randbytes(cells[0] * cells[1]))
        return noise.resize(self._scene.size, Image.BICUBIC)

    def _ground(self):
        top, bottom, patch = self._scene.colors["ground"]
        picture = ImageOps.colorize(Image.linear_gradient("L").resize(self._scene.size), top, bottom).convert("RGBA")
        picture.paste(patch, mask=_above(self._noise(90), 160, 130))
        picture.paste(top, mask=_above(self._noise(36), 205, 120))
        return picture

    def _add_water(self, picture):
        foam, shallows, depths = self._scene.colors["water"]
        for color, level in ((self._scene.colors["road"][0], 70), (foam, 118), (shallows, 142), (depths, 244)):
            picture.paste(color, mask=_above(self._wetness, level))

    def _road_mask(self, growth):
        scale = _SUPERSAMPLING
        mask = Image.new("L", [side * scale for side in self._scene.size])
        pen = ImageDraw.Draw(mask)

        def oval(centre, width, height):
            x, y, across, down = centre[0], centre[1], width / 2 + growth, height / 2 + growth
            pen.ellipse([each * scale for each in (x - across, y - down, x + across, y + down)], 255)

        for curve in self._scene.curves:
            pen.line([(x * scale, y * scale) for x, y in curve], 255, (_ROAD_WIDTH + 2 * growth) * scale)
            for point in curve:
                oval(point, _ROAD_WIDTH, _ROAD_WIDTH)
        for x, y in self._scene.clearings:
            oval((x, y + 14), *_CLEARING)
        return _above(mask.reduce(scale).filter(ImageFilter.GaussianBlur(4)), 128, softness=24)

    def _add_roads(self, picture):
        edge, top = self._scene.colors["road"]
        picture.paste(edge, mask=self._road_mask(5))
        picture.paste(top, mask=self._road_mask(0))
        pen = ImageDraw.Draw(picture)
        for point in self._road[::2]:
            (x, y), radius = self._near(point, 11), self._chance.uniform(1.5, 3.5)
            pen.ellipse([x - radius, y - radius * 0.7, x + radius, y + radius * 0.7], edge)

    def _strew(self, stamp, image):
        width, height = self._scene.size
        mirrored = ImageOps.mirror(image)
        for _ in range(stamp.count * height // 1280):
            point, size = self._anywhere(), self._chance.uniform(*stamp.sizes)
            foot = (int(point[0]), min(height - 1, int(point[1] + size * 0.4)))
            wetness = [self._wetness.getpixel(each) for each in (foot, (int(point[0]), int(point[1])))]
            suits = min(wetness) > 240 if stamp.afloat else wetness[0] < 40
            if suits and self._room_at(point) > size * 0.42:
                # Less than its size, so that crowns overlap.
                self._taken.append((point, size * 0.22))
                self._sprites.append((point, size, self._chance.choice((image, mirrored)), not stamp.afloat))

    def _add_sprites(self, picture):
        shadows = Image.new("RGBA", picture.size)
        pen = ImageDraw.Draw(shadows)
        for (x, y), size, _, grounded in self._sprites:
            if grounded:
                pen.ellipse([x - size * 0.36, y + size * 0.3, x + size * 0.42, y + size * 0.52], _SHADOW)
        picture.alpha_composite(shadows.filter(ImageFilter.GaussianBlur(2)))
        flat = picture.convert("RGB")
        for (x, y), size, image, _ in sorted(self._sprites, key=lambda sprite: sprite[0][1] + sprite[1] / 2):
            sprite = image.resize((round(size), round(size)), Image.LANCZOS)
            flat.paste(sprite, (round(x - size / 2), round(y - size / 2)), sprite)
        picture.paste(flat)


def _above(image, level, opacity=255, softness=6):
    """A mask of where a smooth image passes a level, with an edge about a pixel wide."""
    return image.point(lambda value: round(opacity * min(1, max(0, (value - level) / softness + 0.5))))
