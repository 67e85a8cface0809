import json
import shutil
from pathlib import Path
from xml.etree import ElementTree

from support import CACHE, KEY, KIT, PROJECT, ContentTest

from pipeline.runner import plan_content

WORLD = """
world: forest
looks:
  plain: {ground: [green, green, green], road: [ink, red], water: [blue, blue, blue], scenery: [[oak, green, 60, 9]]}
zones:
  7:
    name: Test
    look: plain
    goals: [flush, scratch, win]
"""


def zone(road, *trails):
    return f"{WORLD}    road: {road}\n    trails: {json.dumps(trails)}\n"


class ZoneTest(ContentTest):
    kit = (*KIT, "art/campaign.yaml", "campaign/balance.yaml", "campaign/goals.yaml")
    kit += tuple(f"data/{name}.yaml" for name in ("abilities", "chests", "monster_kit"))
    steps = ("campaign", "zones", "data", "art", "zone_maps", "zone_prizes")

    def setUp(self):
        super().setUp()
        self.write("art/coins.yaml", "atlases: {a: {currency_$i_lg: {repeat: [sc, hc], rect: red, size: 4}}}")
        self.write(
            "campaign/monsters.yaml",
            """
            monsters:
              mob_rat_forest: {name: Rat, text: A rat., world: forest, zone: 3, icon: rat, favours: [flush]}
              boss_king_forest: {like: mob_rat_forest, zone: 30, rank: gold}
              golden_hare_forest: {like: mob_rat_forest, rank: golden, ability: escape}
            """,
        )

    def test_routes_become_a_graph_with_its_spots_lists_and_prizes(self):
        self.write("zones/a.yaml", zone("d0 d2=rat+chest d4 d6=king@0 d8", "d4 a4=gold", "d4 g4=hare"))
        self.build()
        tmx = ElementTree.parse(self.assets / "maps/zones/zone7.tmx")
        enemies, checkpoints, nodes = (
            [{**each.attrib, **{key.get("name"): key.get("value") for key in each.iter("property")}} for each in group]
            for group in tmx.iter("objectgroup")
        )
        self.assertEqual(
            [(each["name"], each["spotID"], each["battleID"]) for each in enemies],
            [(f"enemy_{index}", str(index), f"000000700{number}") for index, number in enumerate((1, 0, 2, 3))],
        )
        self.assertEqual([(each["type"], each["spotID"]) for each in checkpoints], [("start", "-1"), ("goal", "1000")])
        self.assertEqual(checkpoints[0]["accessPath"], "0")
        self.assertEqual([each["name"] for each in nodes], [str(index) for index in range(len(nodes))])
        links = {(each["name"], other) for each in nodes for other in each["con"].split(" ")}
        self.assertEqual(links, {(other, one) for one, other in links})
        stands = {each["accessPath"]: (each["x"], each["y"]) for each in enemies + checkpoints}
        self.assertEqual(stands, {each["name"]: (each["x"], each["y"]) for each in nodes if each["name"] in stands})
        self.assertFalse([link for link in links if set(link) <= set(stands)])

        self.assertEqual(
            self.deciphered("plist/manifest.plist")["Info"],
            {"guarded_chests": ["0000007001"], "chests": ["0000007002"], "gold_farmers": ["0000007003"]},
        )
        guard = self.deciphered(f"plist/characters/{enemies[0]['plist']}")
        self.assertEqual((guard["name"], guard["embeddedChest"]), ("Rat", "plist/characters/chest_guarded.plist"))
        record = self.deciphered("plist/zones/zone7.plist")
        self.assertEqual((record["uID"], record["nextZone"]), ("0000007", 8))
        # The Hand Bonus pays for a Full House or better, as the battle's help says, and nothing below.
        paid = {"fullHouse", "fourOfAKind", "straightFlush", "royalFlush", "fiveOfAKind"}
        hands = {"onePair", "twoPair", "threeOfAKind", "straight", "flush", *paid}
        self.assertEqual({name for name in record["multipliers"] if name in hands}, paid)
        self.assertTrue(all(record["multipliers"][name] > 0 for name in paid))
        self.assertEqual([goal["id"] for goal in record["goals"]], ["z70", "z71", "z72"])
        tables = self.deciphered("plist/zones/PostZoneDropTables.plist")
        (table,) = tables["ZonePrizes"]
        self.assertEqual((table["MinZone"], table["MaxZone"], len(table["Prizes"])), (5, 5, 10))
        for entries in (table["Prizes"], *(tables[card["Prize"]] for card in table["Prizes"])):
            self.assertEqual(sum(entry["Probability"] for entry in entries), 100)

    def test_a_monster_may_guard_the_shop_key(self):
        self.write("zones/a.yaml", zone("d0 d2=rat+ShopKey d4"))
        self.build()
        (guard,) = self.deciphered("plist/manifest.plist")["Info"]["guarded_chests"]
        tmx = ElementTree.parse(self.assets / "maps/zones/zone7.tmx")
        (plist,) = [prop.get("value") for prop in tmx.iter("property") if prop.get("name") == "plist"]
        character = self.deciphered(f"plist/characters/{plist}")
        self.assertEqual((guard, character["itemRewards"]), ("0000007000", ["ShopKey"]))

    def test_a_zone_that_cannot_be_played_is_refused_at_its_route(self):
        road = "d0 d2=rat d4 d6=rat d8"
        self.assert_refused(
            "zones/a.yaml",
            [
                (zone("d0=rat d2 d4"), "a.yaml:9: 'd0' holds the start"),
                (zone("d0 h2 d4"), "a.yaml:9: 'h2' is not a stop"),
                (zone("d0 d2=cat d4"), "a.yaml:9: unknown monster or chest 'cat'"),
                (zone("d0 d2=gold d4"), "a.yaml:9: 'gold' must stand at the end of a trail"),
                (zone("d0 d2=rat d3=rat d6"), "a.yaml:9: the spots at 'd2' and 'd3' are too close"),
                (zone("d0 d2=rat@1 d4=rat@1 d6"), "a.yaml:9: two spots have the battle number 1"),
                (zone("d0 d2=rat+Weapon9 d4"), "a.yaml:9: unknown weapon 'Weapon9'"),
                (zone(road, "d4 a4=rat+Heal"), "a.yaml:10: only a chest can hold the spell 'Heal'"),
                (zone("d0 d1 d3=king d5 d6", "d1 a3 d5"), "a.yaml:9: the boss 'king' can be walked around"),
                (zone(road, "a1 a4=gold"), "a.yaml:10: a trail must begin at a cell"),
                (zone(road, "d4 b4=hare a6=gold"), "a.yaml:10: 'hare' must stand at the end"),
                (zone(road, "d4 a5 a7 g7=gold"), "a.yaml:10: the stretches d6-d8 and a7-g7 touch"),
                (zone(road, "d4 a4=hare", "d4 g4=hare"), "a.yaml:6: a zone can have only one golden creature"),
            ],
        )


class RulesTest(ContentTest):
    """Each case spoils the game's own content in one place."""

    kit = ()
    steps = ("campaign", "zones", "data", "data_rules", "campaign_rules")

    def test_what_the_game_takes_for_granted_is_checked(self):
        for folder in ("campaign", "zones", "data", "schema"):
            shutil.copytree(PROJECT / "content" / folder, self.content / folder)
        cases = [
            ("data/spells.yaml", "src: [12]", "src: [0]", "spell 'Chaos': only the board's centre"),
            ("data/spells.yaml", "0.97, 1]", "0.97, 0.99]", "spell 'Fortune': it needs 11 thresholds"),
            ("data/spells.yaml", "ramp: fire, zone: 4", "ramp: fire, zone: 3", "no monster or chest of zone 3 teaches Berserk"),
            ("zones/forest.yaml", "a6=bronze+Heal", "a6=bronze", "no monster or chest of zone 5 teaches Heal"),
            ("data/shop.yaml", "amount: 55,", "amount: 5,", "shop: hardCurrency must rise"),
            ("campaign/monsters_chaos.yaml", "spells: [Heartfire]", "spells: [Transfusion]", "cannot plan spells that heal"),
            ("campaign/monsters_forest.yaml", "armour: 0.3,", "armour: 0.3, spells: [Guard],", "cannot plan spells that"),
            ("campaign/goals.yaml", "range: [axe]", "range: [ax]", "there is no weapon 'ax'"),
            ("campaign/monsters_forest.yaml", "ability: regrowth", "ability: two_weapons", "needs a second weapon"),
            ("campaign/monsters_forest.yaml", "ability: regrowth", "ability: camouflage", "camo needs a disguise"),
            ("campaign/monsters_water.yaml", "name: SEABANE", "name: Seabane", "the story expects SEABANE in zone 28"),
            ("zones/chaos.yaml", "nightmare@18", "nightmare", "the story expects NIGHTMARE in battle 0000054018"),
            ("zones/chaos.yaml", "bundle: chaos", "bundle: fire", "in the world chaos and the bundle chaos"),
        ]
        for name, sound, spoilt, expected in cases:
            with self.subTest(expected):
                path = Path(self.content, name)
                text = path.read_text()
                path.write_text(text.replace(sound, spoilt))
                errors = plan_content(self.content, {"CIPHER_KEY": KEY}, CACHE, only=self.steps).errors
                path.write_text(text)
                self.assertTrue(errors)
                for error in errors:
                    self.assertIn(expected, error.message)
