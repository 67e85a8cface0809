"""What the game takes for granted about its records, beyond the form that their schemas give them."""

import itertools

AFTER = ("data",)

_CENTRE = {6, 7, 8, 11, 12, 13, 16, 17, 18}
_HANDS = ("onePair", "twoPair", "threeOfAKind", "straight", "flush", "fullHouse", "fourOfAKind", "straightFlush", "royalFlush", "fiveOfAKind")
_HAND_SLOTS = 4
_HIGHEST_CARD = 52
_HIGHEST_TIER = 3
_HIGHEST_NPC = 4
_MOST_BUFF_VALUES = 5
_MOST_PROTECTIONS = 4
_MOST_SPELLS = 3
_FEWEST_BAGS = 21
# The reinforcements whose worth the opponent can reckon, or that it casts by a rule of its own (the shield swap).
_PLANNED_REINFORCEMENTS = {("Boost", "Damage"), ("Sacrifice", "Shield"), ("Swap", "Shield")}
_GATES = ("gate_forest_0", "gate_water_0", "gate_fire_0")


def run(build):
    for kind, rules in _RULES.items():
        for record_id, record in build.names(kind).items():
            for holds, rule in rules(record, build) if record else ():
                if not holds:
                    build.error(f"{kind} '{record_id}': {rule}", build.place(kind, record_id))
    if shop := build.names("data file").get("shop"):
        for holds, rule in _shop(shop, build):
            if not holds:
                build.error(f"shop: {rule}", build.place("data file", "shop"))


def _record_at(build, kind, path):
    return build.names(kind).get(path.rpartition("/")[2].removesuffix(".plist"), {})


def _rises(values):
    return all(first <= second for first, second in itertools.pairwise(values))


def _weapon(weapon, _):
    tiers = [hand.get("tier", 0) for hand in weapon.get("pokerHands", {}).values()]
    yield all(0 <= tier <= _HIGHEST_TIER for tier in tiers), f"a tier is from 0 to {_HIGHEST_TIER}"


def _shield(shield, _):
    yield len(shield.get("protection", {})) <= _MOST_PROTECTIONS, f"the shop shows at most {_MOST_PROTECTIONS} protections"


def _bag(bag, _):
    yield bag.get("capacity", 1) > 0, "its capacity is health, and must be above 0"


def _effect(effect, _):
    yield effect.get("name") != "Discard" or effect.get("amount", 0) < _HAND_SLOTS, "it must leave a card in the hand"


def _ability(ability, _):
    yield ability.get("numRandomHands", 0) <= len(_HANDS), f"there are only {len(_HANDS)} hands to draw"
    yield ability.get("type") != "copycat" or ability.get("healthPercentage", 0) > 0, "a copycat needs healthPercentage"


def _character(character, build):
    ability = build.names("ability").get(character.get("ability"), {}).get("type")
    spells = [_record_at(build, "spell", path) for path in character.get("spells", [])]
    disguised = "camoData" in character and "basic" in character.get("textures", {})
    yield 0 <= character.get("npc", 0) <= _HIGHEST_NPC, f"npc is from 0 to {_HIGHEST_NPC}"
    yield ability not in ("camo", "copycat") or disguised, f"{ability} needs a disguise and a picture"
    yield ability != "dualWeapon" or "altWeapon" in character, "dualWeapon needs a second weapon"
    yield len(spells) <= _MOST_SPELLS, f"there are only {_MOST_SPELLS} slots for spells"
    yield all(spell.get("dstSpellTarget") != "Deck" for spell in spells), "the opponent cannot plan a fresh deal"
    unplanned = [spell for spell in spells if not _planned(spell)]
    yield not unplanned or character.get("isChest"), "the opponent cannot plan spells that heal, ward or charge"
    yield not character.get("energyReward"), "an energy reward is announced but never given"


def _planned(spell):
    if spell.get("behavior") == "Reinforcement":
        return (spell.get("buffType"), spell.get("buffTargetType")) in _PLANNED_REINFORCEMENTS
    return spell.get("behavior") != "Restoration"


def _spell(spell, _):
    behavior, custom = spell.get("behavior"), spell.get("customBehavior")
    cells, targets, data = spell.get("src", []), spell.get("dst", []), spell.get("data", [])
    yield not str(spell.get("id")).startswith("0"), "an id that starts with 0 is saved as a battle's"
    yield not (spell.get("sc") and spell.get("hc")), "it has a price in coins or in gems, not both"
    yield len(spell.get("buffPerType", [])) <= _MOST_BUFF_VALUES, f"buffPerType has at most {_MOST_BUFF_VALUES} values"
    yield spell.get("srcSpellTarget") != "Board" or set(cells) <= _CENTRE, "only the board's centre always holds cards"
    if behavior == "Replacement" or (behavior == "Reciprocative" and spell.get("dstSpellTarget") != "Deck"):
        yield cells and len(cells) == len(targets), "src and dst must be equally long, and not empty"
    if behavior == "Replacement":
        yield all(0 <= card <= _HIGHEST_CARD for card in targets), f"a card is from 0 to {_HIGHEST_CARD}"
    if behavior == "Reinforcement":
        yield spell.get("buffTarget") != "Joker", "a joker never counts for a Reinforcement spell"
    if custom == "Random":
        yield len(data) == len(_HANDS) + 1 and _rises(data) and data[-1] >= 1, "it needs 11 thresholds that rise to 1"
    if custom in ("Quick", "Rest", "BonusTurbo"):
        yield data, "it needs data"


def _star(star, build):
    """Goals that the game would never grant, or grant at once."""
    criteria = star.get("criteria")
    yield criteria != "score", "a score goal is never met"
    yield criteria != "pokerHand" or star.get("exprOp") not in ("lt", "lte"), "a goal of few hands is met too early"
    yield star.get("subCriteria") not in ("leaderboard", "composition"), "no goal reads this subCriteria"
    yield star.get("customRuleset") not in ("subType", "friend"), "no goal reads this customRuleset"
    known = {"pokerHand": _HANDS, "magic": build.names("spell")}.get(criteria, build.names(criteria))
    if star.get("subCriteria") == "equipType":
        known = {each.get("type") for each in known.values()}
    for name in star.get("range", []):
        yield name in known, f"there is no {criteria} '{name}'"


def _shop(shop, build):
    def column(list_name, key):
        return [row.get(key) for row in shop.get(list_name, [])]

    lists = ("weapon", "shield", "bag", "refillChip", "refillEnergy", "gateKey", "bundle", "tower")
    ids = [each for name in lists for each in column(name, "itemID")]
    yield len(set(ids)) == len(ids) and "ShopKey" not in ids, "item ids must differ from each other and from ShopKey"
    for name in ("weapon", "shield", "bag", "bundle"):
        prefix = name.title()
        yield all(str(each).startswith(prefix) for each in column(name, "itemID")), f"only ids like {prefix}1 are saved"
    for name, first in (("weapon", ["Weapon0", "Weapon1"]), ("shield", ["Shield0"]), ("bag", ["Bag0"])):
        yield column(name, "itemID")[: len(first)] == first, f"the tutorial needs {' and '.join(first)} first"
    capacities = [_record_at(build, "bag", path or "").get("capacity", 0) for path in column("bag", "plist")]
    yield len(capacities) >= _FEWEST_BAGS and _rises(capacities), f"there must be {_FEWEST_BAGS} bags of rising capacity"
    for name in ("refillChip", "refillEnergy", "tower"):
        yield shop.get(name), f"'{name}' needs a row"
    yield set(_GATES) <= set(column("gateKey", "itemID")), "each gate needs a row"
    yield all(len(each or ()) in (1, 2) for each in column("bundle", "bundleItems")), "a bundle shows one or two spells"
    special = column("special", "name"), column("special", "productID")
    yield special == (["infiniteEnergy"], ["infEnergy"]), "the one special is infiniteEnergy, with the id infEnergy"
    for name, word in (("hardCurrency", "hcbundle"), ("valuePack", "VGP")):
        yield all(word in str(each) for each in column(name, "productID")), f"the ids of {name} must contain {word}"
    for name in ("hardCurrency", "softCurrency"):
        yield _rises([each or 0 for each in column(name, "amount")]), f"{name} must rise in amount"
    for item in itertools.chain.from_iterable(filter(None, column("valuePack", "bonusItems"))):
        yield item.get("itemType") == "sc" or item.get("itemId") in ids, f"no row sells '{item.get('itemId')}'"


_RULES = {
    "weapon": _weapon,
    "shield": _shield,
    "bag": _bag,
    "effect": _effect,
    "ability": _ability,
    "character": _character,
    "spell": _spell,
    "star": _star,
}
