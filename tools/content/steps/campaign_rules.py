"""What the story, the tutorial and the achievements expect to find in the zones."""

import collections

AFTER = ("zones", "data")

_TUTORIAL_ZONE = 0
_TUTORIAL_FOES = [f"npc_mob_tutorial_{letter}_forest" for letter in "abc"]
_CHARACTERS_BY_BATTLE = {"0000003000": "mob_spades_a_forest", "0000004002": "mob_tutorial_i_forest"}
_NAMES_BY_BATTLE = {"0000009002": "CLONE", "0000019002": "WALDO", "0000054018": "NIGHTMARE"}
_BOSSES = {15: "FOREST TITAN", 28: "SEABANE", 33: "DOPPELGANGER", 41: "HORNED HYDRA"}
_GATES = {15: "gate_forest_0", 28: "gate_water_0", 41: "gate_fire_0"}
_FEWEST = {"golden creatures": (8, ("gold_farmers",)), "chests": (50, ("chests", "guarded_chests"))}
_BUILT_IN = "APP"


def run(build):
    zones = {int(number): zone for number, zone in build.names("zone plan").items()}
    manifest = build.names("data file").get("manifest")
    # After another fault these would only report its echoes.
    if not zones or not manifest or build.errors:
        return
    for rules in (_worlds, _story, _rewards):
        for holds, rule, number in rules(zones, manifest, build):
            if not holds:
                build.error(rule, zones[number].entry if number in zones else build.place("data file", "manifest"))


def _worlds(zones, manifest, _):
    maps = manifest["Maps"]
    for world, first, end in zip(maps["zone_order"], maps["zone_bounds_min"], maps["zone_bounds"], strict=True):
        bundle = maps["zone_bundles"][world]
        for number in range(first, end):
            zone = zones.get(number)
            holds = zone and (zone.world, zone.bundle or _BUILT_IN) == (world, bundle)
            yield holds, f"the manifest expects zone {number} in the world {world} and the bundle {bundle}", number
    for number, zone in zones.items():
        yield zone.entry.get("gate") == _GATES.get(number), f"zone {number} must have the gate {_GATES.get(number)}", number


def _story(zones, _, build):
    characters = build.names("character")
    battles = {each.battle_id: each.character for zone in zones.values() for each in zone.occupants}
    for battle, character in _CHARACTERS_BY_BATTLE.items():
        yield battles.get(battle) == character, f"the tutorial expects {character} in battle {battle}", int(battle[:7])
    for battle, name in _NAMES_BY_BATTLE.items():
        met = characters.get(battles.get(battle), {}).get("name")
        yield met == name, f"the story expects {name} in battle {battle}", int(battle[:7])
    for number, name in _BOSSES.items():
        met = [characters[each].get("name") for each in _cast(zones, number)]
        yield name in met, f"the story expects {name} in zone {number}", number
    yield _cast(zones, _TUTORIAL_ZONE) == _TUTORIAL_FOES, "zone 0 must hold the tutorial's three foes", _TUTORIAL_ZONE


def _rewards(zones, manifest, build):
    for what, (fewest, lists) in _FEWEST.items():
        count = sum(len(manifest["Info"][name]) for name in lists)
        yield count >= fewest, f"the achievements need {fewest} {what}, and the zones hold {count}", None
    taught = collections.defaultdict(list)
    for name, spell in build.names("spell").items():
        if spell.get("sc") and not spell.get("unlocked"):
            taught[spell.get("zone", 0)].append(name)
    for number, names in taught.items():
        carried = [path for each in _cast(zones, number) for path in build.names("character")[each].get("spells", [])]
        yield len(names) == 1, f"zone {number} can show only one of the spells {', '.join(names)}", number
        yield f"plist/spells/{names[0]}.plist" in carried, f"no monster or chest of zone {number} teaches {names[0]}", number


def _cast(zones, number):
    return [each.character for each in zones[number].occupants] if number in zones else []
