"""Packs drawings into one texture and its sheet. Frames are neither trimmed nor rotated."""

import math

from pipeline import plist
from pipeline.errors import ContentError

from . import raster

LARGEST_SIDE = 4096
# Each frame's outermost pixels are repeated once around it, so that a stretched frame never samples its neighbour.
_RIM = 1


def request(build, path, drawings, bundle=None, where=None):
    """Asks the build for `path`.png and `path`.plist, holding the Drawings by frame name."""
    texture = path.rpartition("/")[2] + ".png"
    build.job(
        [f"{path}.png", f"{path}.plist"],
        compose,
        texture,
        dict(sorted(drawings.items())),
        build.cache,
        bundle=bundle,
        where=where,
        uses=[raster],
    )


def compose(texture_name, drawings, cache):
    from PIL import Image

    size, corners = pack(
        {name: (each.width, each.height) for name, each in drawings.items()},
        {name: each.pin for name, each in drawings.items() if each.pin},
    )
    texture = Image.new("RGBA", size)
    frames = {}
    for name, image in zip(drawings, raster.render_images([each.svg for each in drawings.values()], cache)):
        x, y = corners[name]
        paste_with_rim(texture, image, x, y)
        frames[name] = {
            "frame": _braces(_braces(x, y), _braces(*image.size)),
            "offset": _braces(0, 0),
            "rotated": False,
            "sourceColorRect": _braces(_braces(0, 0), _braces(*image.size)),
            "sourceSize": _braces(*image.size),
        }
    metadata = {"format": 2, "size": _braces(*size), "textureFileName": texture_name}
    return raster.encode_png(texture), plist.dumps({"frames": frames, "metadata": metadata})


def paste_with_rim(texture, image, x, y):
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        texture.paste(image, (x + dx * _RIM, y + dy * _RIM))


def _braces(first, second):
    return f"{{{first},{second}}}"


def pack(sizes, pins):
    """The texture's size and each frame's top left corner."""
    cells = {name: (width + 2 * _RIM, height + 2 * _RIM) for name, (width, height) in sizes.items()}
    fixed = {name: (x - _RIM, y - _RIM) for name, (x, y) in pins.items()}
    area = sum(width * height for width, height in cells.values())
    least = max(fixed.get(name, (0, 0))[0] + width for name, (width, _) in cells.items())
    width = min(max(least, math.ceil(math.sqrt(area) * 1.1)), LARGEST_SIDE)
    corners = _place(cells, fixed, width)
    size = tuple(max(corners[name][axis] + cells[name][axis] for name in cells) for axis in (0, 1))
    return size, {name: (x + _RIM, y + _RIM) for name, (x, y) in corners.items()}


def _place(cells, fixed, width):
    """Puts each cell, the pinned and then the tallest first, in the topmost free rectangle that holds it."""
    free = [(-_RIM, -_RIM, width, LARGEST_SIDE)] if fixed else [(0, 0, width, LARGEST_SIDE)]
    corners = {}
    for name in sorted(cells, key=lambda name: (name not in fixed, -cells[name][1], -cells[name][0], name)):
        cell_width, cell_height = cells[name]
        wanted = (
            [fixed[name]]
            if name in fixed
            else sorted(((max(each[0], 0), max(each[1], 0)) for each in free), key=lambda corner: corner[::-1])
        )
        spots = ((x, y, x + cell_width, y + cell_height) for x, y in wanted)
        spot = next((spot for spot in spots if any(_contains(each, spot) for each in free)), None)
        if spot is None:
            reason = (
                "overlaps another pinned frame" if name in fixed else f"does not fit in {LARGEST_SIDE} pixels square"
            )
            raise ContentError(f"frame '{name}' {reason}")
        corners[name] = spot[:2]
        free = _carve(free, spot)
    return corners


def _contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def _carve(free, used):
    """The largest rectangles (left, top, right, bottom) that stay free."""
    kept, pieces = [], set()
    for left, top, right, bottom in free:
        if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
            kept.append((left, top, right, bottom))
        else:
            pieces |= {
                (left, top, used[0], bottom),
                (used[2], top, right, bottom),
                (left, top, right, used[1]),
                (left, used[3], right, bottom),
            }
    pieces = sorted(each for each in pieces if each[0] < each[2] and each[1] < each[3])
    return kept + [
        each for each in pieces if not any(other != each and _contains(other, each) for other in kept + pieces)
    ]
