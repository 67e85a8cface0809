"""A monster becomes a character with its own weapon, shield and bag, at the strength of its zone."""

from pipeline import source

_KEYS = (
    *("name", "text", "icon", "ramp", "world", "zone", "rank", "health", "power", "armour", "stops", "weapon"),
    *("favours", "effects", "second", "ability", "spells", "personality", "disguise", "character"),
)
_PORTRAIT_SIZE = 256
_METALS = ("bronze", "silver", "gold")
# The drawn width on a zone map, in trays and panels, and on a tower floor.
_WIDTHS = {"uiSmall": 104, "uiMedium": 192, "uiTower": 110}
_BOSS_WIDTHS = {"uiSmall": 150, "uiMedium": 192, "uiTower": 200}
# A monster hits less hard for each effect that its weapon causes.
_EFFECT_DISCOUNT = 0.92


class Bestiary:
    """Collects a document for the data step and one for the art step."""

    def __init__(self, campaign):
        self._campaign = campaign
        self._pictures = {}
        self.data = {"character": {}, "weapon": {}, "shield": {}, "bag": {}}
        self.art = {"pictures": {}}

    def add(self, monster_id, entry):
        entry.only(*_KEYS)
        figures = self._campaign.figures(entry.need("zone"))
        rank = self._campaign.entry("ranks", entry.get("rank", "ordinary"), entry)
        health = figures["monsterHealth"] * rank["health"] * entry.get("health", 1)
        power = figures["monsterPower"] * rank["power"] * entry.get("power", 1)
        widths = _BOSS_WIDTHS if entry.get("rank") in _METALS else _WIDTHS
        rectangles = {key: [0, 0, width, width] for key, width in widths.items()}
        character = {
            "name": entry.need("name"),
            "flavorText": entry.need("text"),
            "type": entry.need("world"),
            "npc": rank["npc"],
            "cost": rank["cost"],
            "softCurrencyReward": round(figures["purse"] * rank["coins"]),
            "hardCurrencyReward": rank["gems"],
            "textures": {"basic": self._portrait(monster_id, entry)},
            "weapon": self._weapon(monster_id, entry, power),
            "bag": self._record("bag", monster_id, {"capacity": round(health), "level": 1}, entry),
            **rectangles,
            **{key: entry[key] for key in ("ability", "spells", "personality") if key in entry},
        }
        if "second" in entry:
            second = entry["second"].only("weapon", "favours", "effects")
            character["altWeapon"] = self._weapon(f"{monster_id}_second", second, power)
        if "armour" in entry:
            character["shield"] = self._shield(monster_id, entry, health)
        if "disguise" in entry:
            del rectangles["uiTower"]
            character["camoData"] = {"texture": entry["disguise"], **rectangles}
        self._record("character", monster_id, {**character, **entry.get("character", {})}, entry)

    def _record(self, kind, record_id, record, entry):
        self.data[kind][source.adopt(str(record_id), entry.where)] = source.adopt(record, entry.where)
        return record_id

    def _weapon(self, weapon_id, arms, power):
        power *= _EFFECT_DISCOUNT ** len(set(arms.get("effects", {}).values()))
        record = {**self._kit("weapon", arms.get("weapon", "fangs")), "pokerHands": self._campaign.poker_hands(power, arms)}
        return self._record("weapon", weapon_id, record, arms)

    def _shield(self, shield_id, entry, health):
        record = {
            **self._kit("shield", "hide"),
            "capacity": round(health * entry["armour"]),
            "protection": dict.fromkeys(entry.get("stops", []), True),
        }
        return self._record("shield", shield_id, record, entry)

    @staticmethod
    def _kit(kind, name):
        """Its name and picture come from a template in content/data/monster_kit.yaml."""
        return {"like": f"monster_{kind}_{name}"}

    def _portrait(self, monster_id, entry):
        """Monsters that look alike share a picture."""
        drawing = {"portrait": entry.need("icon"), "world": entry["world"], "size": _PORTRAIT_SIZE}
        if "ramp" in entry:
            drawing["ramp"] = entry["ramp"]
        if entry.get("rank") in _METALS:
            drawing["boss"] = entry["rank"]
        name = self._pictures.setdefault(repr(drawing), f"characters/{monster_id}")
        self.art["pictures"][name] = source.adopt(drawing, entry.where)
        return f"textures/{name}.png"
