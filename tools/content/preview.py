#!/usr/bin/python3
"""Shows art without running the game.

  preview.py icons sword shield            lists the icons whose names hold one of the words
  preview.py icons sword -o swords.png     and draws them
  preview.py art ui_common 'btn_*' -o a.png    draws atlases, frames and pictures, by name or pattern
"""

import argparse
import fnmatch
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw, ImageFont

from art import raster, typefaces
from art.studio import Studio
from pipeline import source
from pipeline.errors import Where
from pipeline.runner import plan_content

PROJECT = Path(__file__).resolve().parents[2]
SHEET_WIDTH = 1500
GAP = 10
CAPTION_HEIGHT = 16
MOST_ICONS = 200


def contact_sheet(images, background):
    """Captioned images in rows."""
    font = ImageFont.truetype(str(typefaces.FILES["condensed"]), 13)
    corners = []
    x = y = GAP
    row = 0
    for name, image in images:
        width = max(image.width, int(font.getlength(name)))
        if x + width > SHEET_WIDTH and x > GAP:
            x, y, row = GAP, y + row + GAP, 0
        corners.append((x, y))
        x += width + GAP
        row = max(row, image.height + CAPTION_HEIGHT)
    sheet = Image.new(
        "RGBA", (max(SHEET_WIDTH, *(image.width + GAP for _, image in images)), y + row + GAP), background
    )
    for (name, image), (x, y) in zip(images, corners):
        ImageDraw.Draw(sheet).text((x, y), name, font=font, fill="white")
        sheet.alpha_composite(image, (x, y + CAPTION_HEIGHT))
    return sheet


def find_icons(build, words, draw):
    studio = build.shared(Studio)
    names = [name for name in studio.icons.names() if any(word in name for word in words)]
    print(" ".join(names))
    figures = {name: source.adopt({"figure": name, "size": 96}, Where("preview", 1)) for name in names[:MOST_ICONS]}
    return {name: studio.finish(figure) for name, figure in figures.items()} if draw else {}


def find_art(build, patterns):
    def matches(name):
        return any(fnmatch.fnmatch(name, pattern.removesuffix(".png")) for pattern in patterns)

    found = {}
    for atlas, frames in build.names("atlas").items():
        for frame, drawing in frames.items():
            name = frame.removesuffix(".png")
            if matches(atlas) or matches(name):
                found[f"{atlas}/{name}" if name in found else name] = drawing
    for path, picture in build.names("picture").items():
        if matches(path.removeprefix("textures/").removesuffix(".png")):
            found[path.removeprefix("textures/")] = picture.drawing
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", choices=("icons", "art"))
    parser.add_argument("names", nargs="+")
    parser.add_argument("-o", "--output", type=Path, help="the PNG to write")
    parser.add_argument("--background", default="#5b5470")
    arguments = parser.parse_args()

    cache = Path(os.environ.get("ZAVRELIK_CONTENT_CACHE") or PROJECT / "build/content-work/cache")
    build = plan_content(PROJECT / "content", {"CIPHER_KEY": ""}, cache, only=("campaign", "data", "art"))
    for error in build.errors:
        print(error, file=sys.stderr)
    if arguments.what == "icons":
        drawings = find_icons(build, arguments.names, arguments.output)
    else:
        drawings = find_art(build, arguments.names)
        print(" ".join(f"{name}({each.width}x{each.height})" for name, each in drawings.items()))
    if arguments.output:
        if not drawings:
            sys.exit("nothing matches")
        images = raster.render_images([each.svg for each in drawings.values()], build.cache)
        contact_sheet(list(zip(drawings, images)), arguments.background).save(arguments.output)


if __name__ == "__main__":
    main()
