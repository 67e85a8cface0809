import itertools
import plistlib
import random
import re
import shutil
from xml.etree import ElementTree

import yaml
from PIL import Image, ImageChops, ImageFont
from support import KIT, PROJECT, ContentTest

from art import atlas


def changed(difference):
    """Whether any band of a difference of two pictures is above zero anywhere."""
    return any(high > 0 for _, high in difference.getextrema())


def image_at(path):
    with Image.open(path) as image:
        return image.copy()


class AtlasTest(ContentTest):
    def test_frames_from_several_sources_are_where_the_sheet_says(self):
        self.write(
            "art/a.yaml",
            """
            atlases:
              ui:
                shade_$(i:02d): {repeat: 1..3, rect: [$(i * 50), 0, 0], size: [$(i * 7), 5]}
            """,
        )
        self.write(
            "art/b.yaml",
            """
            atlases:
              ui:
                flag: {rect: white, size: [20, 10], pin: [60, 13], layers: [{rect: black, size: 50%, at: [25%, 25%]}]}
            """,
        )
        self.build()
        texture = image_at(self.assets / "textures/ui.png")
        frames = plistlib.loads((self.assets / "textures/ui.plist").read_bytes())["frames"]
        for index in (1, 2, 3):
            x, y, width, height = map(int, re.findall(r"\d+", frames[f"shade_0{index}.png"]["frame"]))
            with_rim = texture.crop((x - 1, y - 1, x + width + 1, y + height + 1))
            self.assertEqual(with_rim.getcolors(), [((index * 7 + 2) * 7, (index * 50, 0, 0, 255))])
        self.assertEqual(frames["flag.png"]["frame"], "{{60,13},{20,10}}")
        self.assertEqual([texture.getpixel((75, y))[0] for y in (14, 21)], [0, 255])

    def test_packed_frames_never_touch(self):
        chance = random.Random(3)
        sizes = {str(index): (chance.randint(1, 200), chance.randint(1, 200)) for index in range(150)}
        (width, height), corners = atlas.pack(sizes, {"0": (0, 0), "1": (606, 135)})
        self.assertEqual((corners["0"], corners["1"]), ((0, 0), (606, 135)))
        boxes = [(x, y, x + sizes[name][0], y + sizes[name][1]) for name, (x, y) in corners.items()]
        self.assertTrue(all(min(box) >= 0 and box[2] <= width and box[3] <= height for box in boxes))
        for a, b in itertools.combinations(boxes, 2):
            self.assertGreaterEqual(max(a[0] - b[2], b[0] - a[2], a[1] - b[3], b[1] - a[3]), 2)

    def test_faults_name_their_line(self):
        self.assert_refused(
            "art/a.yaml",
            [
                ("atlases:\n  ui:\n    a: " + text, "a.yaml:" + expected)
                for text, expected in [
                    ("{figure: broadswrod, size: 9}", "3: unknown icon 'broadswrod' (did you mean broadsword"),
                    ("{rect: gild, size: 9}", "3: unknown colour 'gild'"),
                    ("{rect: gold}", "3: missing key 'size'"),
                    ("{rect: gold, size: 9, radios: 2}", "3: unknown key 'radios'"),
                    ("{rectangle: gold, size: 9}", "3: unknown shape 'rectangle'"),
                    ("{portrait: hydra, world: [fire], size: 9}", "3: a value has the wrong form"),
                    ("{svg: <g>, size: 9}", "3: malformed SVG"),
                    ("{size: 9, layers: [{use: a}]}", "3: this drawing contains itself"),
                    (
                        "{rect: red, size: 9, pin: [4, 4]}\n    b: {rect: red, size: 9, pin: [8, 8]}",
                        "2: frame 'b.png' overlaps",
                    ),
                ]
            ],
        )


class IncrementalTest(ContentTest):
    def outputs(self, read):
        return {path.name: read(path) for path in self.assets.rglob("*") if path.is_file()}

    def test_only_what_changed_is_written_and_leftovers_go(self):
        self.write(
            "art/a.yaml", "pictures: {a: {rect: red, size: 2}, b: {rect: red, size: 2}, c: {rect: red, size: 2}}"
        )
        self.build()
        before = self.outputs(lambda path: path.stat().st_ino)
        self.write("art/a.yaml", "pictures: {a: {rect: red, size: 2}, b: {rect: red, size: 3}}")
        self.build()
        after = self.outputs(lambda path: path.stat().st_ino)
        self.assertEqual(set(after), {"a.png", "b.png"})
        self.assertEqual(after["a.png"], before["a.png"])
        self.assertEqual(image_at(self.assets / "textures/b.png").size, (3, 3))
        (self.assets / "textures/a.png").write_text("damaged")
        self.build()
        self.assertEqual(image_at(self.assets / "textures/a.png").size, (2, 2))

    def test_two_cold_builds_give_the_same_bytes(self):
        self.write("art/a.yaml", "atlases: {a: {h$i: {repeat: 3, hills: grass, seed: $i, size: 40}}}")
        self.write("fonts/a.yaml", "truetype: {Own-Bold: console}")
        self.write("strings/a.yaml", "a: A")
        self.build(cache=self.folder / "first")
        first = self.outputs(lambda path: path.read_bytes())
        shutil.rmtree(self.assets)
        self.build(cache=self.folder / "second")
        self.assertEqual(self.outputs(lambda path: path.read_bytes()), first)


class FigureTest(ContentTest):
    def test_a_backing_fills_the_holes_of_an_icon_and_nothing_outside_it(self):
        self.write(
            "art/a.yaml",
            """
            pictures:
              open: {figure: checked-shield, ramp: green, size: 220}
              backed: {figure: checked-shield, ramp: green, backing: gold, size: 220}
            """,
        )
        self.build()
        open_, backed = (image_at(self.assets / f"textures/{name}.png") for name in ("open", "backed"))
        # The middle of the quarter that the icon cuts out at the top left, and a corner of the picture.
        hole, corner = (73, 65), (4, 4)
        self.assertEqual(open_.getpixel(hole)[3], 0)
        red, green, blue, alpha = backed.getpixel(hole)
        self.assertEqual(alpha, 255)
        self.assertGreater(red, green)
        self.assertGreater(green, blue)
        self.assertEqual(backed.getpixel(corner), open_.getpixel(corner))
        # The green of the shield itself is drawn as before.
        self.assertEqual(backed.getpixel((110, 180)), open_.getpixel((110, 180)))


class FontTest(ContentTest):
    kit = (*KIT, "fonts/fonts.yaml")

    def glyphs(self, name, prefix="char "):
        lines = (self.assets / f"textures/font_{name}.fnt").read_text().splitlines()
        return [
            {key: int(value) for key, value in re.findall(r"(\w+)=(-?\d+)", line)}
            for line in lines
            if line.startswith(prefix)
        ]

    def test_the_banner_fonts_stack_and_the_fill_lies_in_equal_rows(self):
        self.build()
        fill = self.glyphs("zerudar_80_2xStroke_fill")
        row = fill[0]["height"]
        self.assertTrue(all(glyph["height"] == row and glyph["y"] % row == 0 for glyph in fill))
        for outline in ("outline_bl", "outline_wh"):
            for inner, outer in zip(fill, self.glyphs(f"zerudar_80_2xStroke_{outline}"), strict=True):
                self.assertEqual(inner["xadvance"], outer["xadvance"])
                self.assertEqual(2 * inner["xoffset"] + inner["width"], 2 * outer["xoffset"] + outer["width"])

    def test_the_title_font_draws_small_letters_as_its_capitals_and_kerns_them_alike(self):
        self.build()
        glyphs = {glyph["id"]: glyph for glyph in self.glyphs("title")}
        for small in "awé":
            capital = dict(glyphs[ord(small.upper())], id=ord(small))
            self.assertEqual(glyphs[ord(small)], capital)
        kerning = {(pair["first"], pair["second"]): pair["amount"] for pair in self.glyphs("title", "kerning ")}
        self.assertTrue(kerning)
        for (first, second), amount in kerning.items():
            self.assertEqual(kerning[ord(chr(first).upper()), ord(chr(second).upper())], amount)
        self.assertIn((ord("a"), ord("v")), kerning)
        other = {glyph["id"]: glyph for glyph in self.glyphs("zerudar_30_stroke")}
        self.assertNotEqual(other[ord("a")]["width"], other[ord("A")]["width"])

    def test_freetype_draws_and_kerns_the_truetype_file(self):
        self.build()
        font = ImageFont.truetype(
            str(self.assets / "fonts/Zerudar-Bold.ttf"), 1000, layout_engine=ImageFont.Layout.BASIC
        )
        self.assertIsNotNone(font.getmask("é").getbbox())
        self.assertLess(font.getlength("AV"), font.getlength("A") + font.getlength("V"))


class TileMapTest(ContentTest):
    def test_layers_and_objects(self):
        self.write(
            "maps/a.yaml",
            """
            tilesets:
              zones/wood: {tile: 10, tiles: {g: {rect: green}, r: {rect: red}}}
            maps:
              zones/zone3:
                size: [30, 20]
                tile: 10
                layers:
                  background: {tileset: zones/wood, rows: [g r, r]}
                  objectground: {layers: [{rect: red, size: 6, at: [10, -5]}]}
                objects:
                  spots: [{name: 0, at: [4, 5], size: 2, con: 1 2}]
            """,
        )
        self.build()
        root = ElementTree.parse(self.assets / "maps/zones/zone3.tmx").getroot()
        self.assertEqual(["".join(data.text.split()) for data in root.iter("data")], ["1,0,2,2,0,0", "0,0,0,0,0,8"])
        for image in root.iter("image"):
            self.assertEqual(
                image_at(self.assets / "maps/zones" / image.get("source")).size,
                (int(image.get("width")), int(image.get("height"))),
            )
        spot = root.find("objectgroup/object")
        self.assertEqual([spot.get(key) for key in ("name", "x", "y")], ["0", "4", "13"])
        self.assertEqual(spot.find("properties/property").get("value"), "1 2")


class StoryForegroundTest(ContentTest):
    """The hills before every story scene, built once with their growth and once without it."""

    LANDS = ("forest", "water", "fire", "chaos")
    # The near hills are 740 wide and drift 25 either way; the rider's right edge stands at most 25 left of the
    # screen's centre, so their left half lies behind him at every moment.
    RIDERS_HALF = 370
    # A card that looms beyond them, 280 wide and 40 right of the centre, lies over these columns as they drift, its
    # foot 14 below their top edge.
    CARDS_COLUMNS = (245, 575)
    CARDS_FOOT = 14

    def near_pictures(self, with_growth):
        story = yaml.safe_load((PROJECT / "content/art/story.yaml").read_text())
        near = story["pictures"]["story_near_$land"]
        if not with_growth:
            near["layers"] = [layer for layer in near["layers"] if "scatter" not in layer]
        self.write("art/story.yaml", yaml.safe_dump({"pictures": {"story_near_$land": near}}))
        self.build()
        return {land: image_at(self.assets / f"textures/story_near_{land}.png") for land in self.LANDS}

    def test_the_growth_stands_clear_of_the_rider_and_of_a_cards_foot(self):
        grown, bare = self.near_pictures(True), self.near_pictures(False)
        for land in self.LANDS:
            with self.subTest(land):
                growth = ImageChops.difference(grown[land], bare[land])
                self.assertTrue(changed(growth))
                riders = (0, 0, self.RIDERS_HALF, growth.height)
                self.assertFalse(changed(growth.crop(riders)), "growth behind the rider")
                cards = (self.CARDS_COLUMNS[0], 0, self.CARDS_COLUMNS[1], self.CARDS_FOOT)
                self.assertFalse(changed(growth.crop(cards)), "growth over a card's foot")


class LessonExampleTest(ContentTest):
    """The joker lesson's example hands, each with one joker."""

    kit = (*KIT, "art/kit.yaml", "art/cards.yaml", "art/tutorial_lessons.yaml")
    steps = ("art",)
    HANDS = {"joker_3oak": 2, "joker_straight": 3, "joker_royalflush": 1}
    # The cards stand 57 apart from 126 left of the picture's middle, and are 55 wide.
    CARD_PITCH, FIRST_CARD, CARD_WIDTH = 57, -126, 55
    # The look's smallest type is 20 units; the banner face's capitals stand 0.66 of its size.
    SMALLEST_CAPITALS = 20 * 0.66

    def hands(self):
        self.build()
        texture = image_at(self.assets / "textures/ui_tutorial.png")
        frames = plistlib.loads((self.assets / "textures/ui_tutorial.plist").read_bytes())["frames"]
        found = {}
        for name in self.HANDS:
            x, y, width, height = map(int, re.findall(r"\d+", frames[f"{name}.png"]["frame"]))
            found[name] = texture.crop((x, y, x + width, y + height)).convert("RGB")
        return found

    def test_the_jokers_word_is_as_large_as_the_smallest_words(self):
        worded = self.hands()
        for name in ("art/cards.yaml", "art/tutorial_lessons.yaml"):
            path = self.content / name
            path.write_text(path.read_text().replace("text: WILD", 'text: " "'))
        bare = self.hands()
        for name, joker in self.HANDS.items():
            with self.subTest(name):
                middle = worded[name].width / 2 + self.FIRST_CARD + joker * self.CARD_PITCH
                card = (int(middle - self.CARD_WIDTH / 2), 0, int(middle + self.CARD_WIDTH / 2), worded[name].height)
                word = ImageChops.difference(worded[name].crop(card), bare[name].crop(card)).getbbox()
                self.assertIsNotNone(word, "no word on the joker")
                self.assertGreaterEqual(word[3] - word[1], self.SMALLEST_CAPITALS, f"the word's ink {word}")
