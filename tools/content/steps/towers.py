"""content/towers/*.yaml: each tower's file, and its opponents at the strength of their floors."""

from campaign.balance import Campaign, tidy
from pipeline import source, template
from pipeline.errors import ContentError

BEFORE = ("campaign", "data")

_ENEMY_COUNTS = (4, 5, 6)
_CERTAIN = 100
# Battle ids start with a zone's number; each tower takes a hundred from here on.
_FIRST_BATTLE_ZONE = 1000


def run(build):
    campaign = build.shared(Campaign)
    for document in build.documents("towers"):
        with build.guard():
            document.only("floor", "loot", "towers")
            for number, (world, entry) in enumerate(document.need("towers").items()):
                with build.guard(world):
                    build.contribute("data", {"tower": {world: _tower(campaign, document, number, world, entry)}}, world)


def _tower(campaign, rules, number, world, entry):
    entry.only("name", "short", "zone", "weapon", "shield", "spells", "floors")
    first_battle_zone = _FIRST_BATTLE_ZONE + 100 * number
    return {
        "Name": entry.need("name"),
        "ShortName": entry.need("short"),
        "Skin": world,
        "BigPrize": entry.need("weapon"),
        "ZoneUnlock": entry.need("zone"),
        "Floors": [
            _Floor(campaign, rules, world, entry, index).record(plan, first_battle_zone + index)
            for index, plan in enumerate(entry.need("floors"))
        ],
    }


class _Floor:
    def __init__(self, campaign, rules, world, tower, index):
        self._campaign, self._world, self._tower, self._index = campaign, world, tower, index
        self._loot = rules.need("loot")
        self._figures = {**campaign.figures(tower["zone"] + index), "floor": index}
        self._rules = self._evaluate(rules.need("floor"))

    def record(self, plan, battle_zone):
        plan.only("enemies", "boss", "board")
        names = plan.need("enemies").split()
        if len(names) not in _ENEMY_COUNTS:
            raise ContentError("a floor has room for four, five or six enemies", plan)
        kind, title = plan.need("boss")
        monsters = [self._monster("mob", name, plan) for name in names]
        monsters.append(self._monster("boss", kind, plan, name=title, rank=self._rules["rank"]))
        *enemies, boss = ({"Name": each, "battleID": f"{battle_zone:07d}{n:03d}"} for n, each in enumerate(monsters))
        return {
            "Name": f"Floor {self._index + 1}",
            "Revives": self._rules["revives"],
            "Cost": tidy(self._rules["cost"]),
            "SuggestedHP": tidy(self._rules["suggestedHealth"]),
            "ChestType": str(int(self._rules["premiumChest"])),
            "Boss": {**boss, **dict(zip(("boardType", "boardBehavior"), plan.get("board", [])))},
            "Enemies": enemies,
            "LootTable": self._loot_table(),
            # Only what the floor's summary shows counts towards its score.
            "multipliers": {**self._campaign.multipliers(self._figures), "completion": 0, "refillChip": 0},
        }

    def _evaluate(self, formulas):
        return {key: template.substitute(each, self._figures) for key, each in formulas.items()}

    def _monster(self, role, kind, plan, **changes):
        model_id = f"mob_{kind}_{self._world}"
        model = self._campaign.entry("monsters", model_id, plan)
        factors = {key: model.get(key, 1) * self._rules[key] for key in ("health", "power")}
        entry = {"like": model_id, "zone": self._figures["zone"], **factors, **changes}
        monster_id = source.adopt(f"tower_{role}_{kind}_{self._world}{self._index}", plan.where)
        self._campaign.section("monsters")[monster_id] = source.adopt(entry, plan.where)
        return monster_id

    def _loot_table(self):
        table = [self._prize(name, entry) for name, entry in self._loot.items()]
        table[0]["Probability"] = _CERTAIN - sum(each["Probability"] for each in table[1:])
        if table[0]["Probability"] < 0:
            raise ContentError(f"the chances on floor {self._index + 1} add up to more than {_CERTAIN}", self._loot)
        return table

    def _prize(self, name, entry):
        prize = self._evaluate(entry.only("chance", "spell", "casts", "gems", "purses", "gear", "unique"))
        items = []
        if "spell" in prize:
            items.append({"Type": "Magic", "Value": self._tower["spells"][prize["spell"]], "Amount": prize["casts"]})
        if "gems" in prize:
            items.append({"Type": "Gems", "Amount": prize["gems"]})
        if "purses" in prize:
            items.append({"Type": "Coins", "Amount": tidy(prize["purses"] * self._figures["purse"])})
        record = {"Active": True, "Probability": prize.get("chance", 0)}
        if "gear" in prize:
            gear = {"Type": prize["gear"].capitalize(), "Value": self._tower.need(prize["gear"]), "Amount": 1}
            return {**record, "ID": f"{self._world}_{name}", "Unique": True, "Prize": [gear], "AltPrize": items}
        return {**record, "ID": f"{self._world}{self._index}_{name}", "Unique": prize.get("unique", False), "Prize": items}
