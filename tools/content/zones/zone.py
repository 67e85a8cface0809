"""One zone: who stands on its spots, and the records and map objects that follow."""

from typing import NamedTuple

from campaign.balance import FIRST_ZONE, Campaign
from pipeline import source, template
from pipeline.errors import ContentError, unknown
from tilemaps import tmx

from .layout import Layout

_KEYS = ("name", "look", "landmarks", "road", "trails", "goals", "gate")
_GOALS = 3
_START_ID = -1
_EXIT_ID = 1000
_CHESTS = ("chest_bronze", "chest_silver", "chest_gold")
_TREASURES = ("bronze", "silver", "gold")
# The key that a chest gives to open the shop on the world map; the game knows it by this id, not from the catalogue.
_SHOP_KEY = "ShopKey"


class Occupant(NamedTuple):
    battle_id: str
    base: str
    """The monster or chest."""
    character: str
    """`base`, or a variant of it that carries the spot's prize."""
    listing: str
    """The list of the manifest's Info that holds its battle id, if any."""


class Zone:
    def __init__(self, build, number, entry, document):
        self._build = build
        self._campaign = build.shared(Campaign)
        self._variants = {}
        self.number = number
        self.entry = entry.only(*_KEYS)
        self.world = document.need("world")
        self.bundle = document.get("bundle")
        self.map_path = f"maps/zones/zone{number}"
        self.layout = Layout(entry.need("road"), source.sequence(entry.get("trails"), entry))
        self.occupants = [self._occupant(spot) for spot in self.layout.spots]
        if len(self._listed("gold_farmers")) > 1:
            raise ContentError("a zone can have only one golden creature", entry)
        if len(entry.need("goals")) != _GOALS:
            raise ContentError(f"a zone has {_GOALS} goals", entry.at("goals"))

    def data(self):
        """The document for the data step."""
        figures = self._campaign.figures(self.number)
        stars = {
            f"{goal}_{self.number}": template.substitute(self._campaign.entry("goals", goal, goal), figures)
            for goal in self.entry["goals"]
        }
        golden = self._listed("gold_farmers")
        sheet = "default" if self.world == "forest" else self.world
        frame = "treasure_relic" if self.world == "forest" else f"treasure_{self.world}"
        record = {
            "uID": f"{self.number:07d}",
            "zoneName": self.entry.need("name"),
            "nextZone": max(self.number + 1, FIRST_ZONE),
            "tmxPath": f"{self.map_path}.tmx",
            # Unlike "skin", this key works before any battle skin has been loaded.
            "skinBoardFrameTop": self.world,
            "gate": self.entry.get("gate", ""),
            "specialMonster": golden[0].character if golden else "",
            "textures": {
                "plist": f"textures/treasure_{sheet}.plist",
                **{metal: f"{frame}{rank}" for rank, metal in enumerate(_TREASURES, 1)},
            },
            "multipliers": self._campaign.multipliers(figures),
            "goals": [[f"z{self.number}{index}", key] for index, key in enumerate(stars)],
        }
        lists = {each.listing: [other.battle_id for other in self._listed(each.listing)] for each in self.occupants}
        lists.pop(None, None)
        return {"zone": {self.number: record}, "star": stars, "character": self._variants, "manifest": {"Info": lists}}

    def object_groups(self):
        nodes = self.layout.nodes

        def at(node, name, **properties):
            return tmx.MapObject(name, nodes[node].position, (0, 0), properties)

        def checkpoint(index, node, kind, spot_id):
            facing = "right" if (nodes[node].position[0] < nodes[nodes[node].links[0]].position[0]) == (node == 0) else "left"
            return at(node, f"checkpoint_{index}", type=kind, spotID=spot_id, accessPath=node, imageDir=facing)

        return {
            "enemy_spots": [
                at(
                    spot.node,
                    f"enemy_{index}",
                    spotID=index,
                    accessPath=spot.node,
                    battleID=occupant.battle_id,
                    plist=f"{occupant.character}.plist",
                )
                for index, (spot, occupant) in enumerate(zip(self.layout.spots, self.occupants))
            ],
            "checkpoint_spots": [checkpoint(0, 0, "start", _START_ID), checkpoint(1, self.layout.exit, "goal", _EXIT_ID)],
            "path_nodes": [at(index, str(index), con=" ".join(map(str, node.links))) for index, node in enumerate(nodes)],
        }

    def _listed(self, listing):
        return [each for each in self.occupants if each.listing == listing]

    def _occupant(self, spot):
        base = self._find(spot)
        monster = self._build.names("monster").get(base, {})
        listing = "chests" if base in _CHESTS else "gold_farmers" if monster.get("ability") == "escape" else None
        # The game looks for next spots only beyond monsters that stay and fight.
        if listing and not self.layout.is_dead_end(spot):
            raise ContentError(f"'{spot.who}' must stand at the end of a trail", spot.where)
        if base.startswith("boss_") and not self.layout.bars_the_exit(spot):
            raise ContentError(f"the boss '{spot.who}' can be walked around", spot.where)
        battle_id = f"{self.number:07d}{spot.number:03d}"
        if not spot.prize:
            return Occupant(battle_id, base, base, listing)
        variant = {"like": base}
        if not listing:
            variant.update(embeddedChest="chest_guarded", silverTreasureReward=1)
        if spot.prize.startswith(("Weapon", "Shield")):
            self._build.require("shield" if spot.prize.startswith("Shield") else "weapon", spot.prize, spot.where)
            variant["itemRewards"] = [spot.prize]
        elif spot.prize == _SHOP_KEY:
            variant["itemRewards"] = [spot.prize]
        elif spot.prize != "chest":
            # Opening a chest teaches its spells as beating a monster does; a monster would cast them instead. An
            # underscore stands for a space in the spell's name.
            if listing != "chests":
                raise ContentError(f"only a chest can hold the spell '{spot.prize}'", spot.where)
            variant["spells"] = [spot.prize.replace("_", " ")]
        self._variants[f"{base}_{battle_id}"] = variant
        return Occupant(battle_id, base, f"{base}_{battle_id}", listing or "guarded_chests")

    def _find(self, spot):
        """`wolf` stands for mob_wolf_<world>, boss_wolf_<world> or golden_wolf_<world>, and `gold` for chest_gold."""
        known = [*self._build.names("monster"), *_CHESTS]
        names = (spot.who, f"chest_{spot.who}", *(f"{kind}_{spot.who}_{self.world}" for kind in ("mob", "boss", "golden")))
        found = next((name for name in names if name in known), None)
        if not found:
            raise unknown("monster or chest", spot.who, known, spot.where)
        return found
