"""A weapon, shield or bag becomes its record and its row of the shop."""

from .balance import tidy

_NOT_SOLD = {"weapon": -99, "shield": -99, "bag": -1}
# Gems buy an item this many zones before coins do.
_EARLY_ACCESS = 2
_FIRST_GEM_ZONE = 5
# An item is bought after its zone and should last a while.
_ZONES_AHEAD = 2
_PICTURE_SIZE = 220
_COMMON = ("name", "text", "icon", "ramp", "backing", "zone", "sold", "strength", "shop")


def weapon(campaign, entry):
    entry.only(*_COMMON, "short", "type", "favours", "effects", "passives", "aura")
    return {
        **_equipment(entry),
        "pokerHands": campaign.poker_hands(_strength(campaign, entry, "power"), entry),
        "passives": entry.get("passives"),
    }


def shield(campaign, entry):
    entry.only(*_COMMON, "short", "type", "stops", "aura")
    return {
        **_equipment(entry),
        "capacity": round(_strength(campaign, entry, "shield")),
        "protection": dict.fromkeys(entry.get("stops", []), True),
    }


def bag(campaign, entry):
    entry.only(*_COMMON, "level", "charm")
    record = {**_item(entry), "capacity": 5 * round(_strength(campaign, entry, "health") / 5), "level": entry["level"]}
    if "charm" in entry:
        badge = {"medallion": "night", "icon": entry["charm"], "ramp": entry["ramp"], "size": "42%", "at": [60, -60]}
        record["texture"]["layers"] = [badge]
    return record


def shop_row(campaign, kind, item_id, entry):
    """`sold` is coins (and gems a little earlier), gems, or never; `shop` overrides keys of the row."""
    zone, sold = entry.need("zone"), entry.get("sold", "coins")
    figures = campaign.figures(zone)
    row = {
        "itemID": item_id,
        "name": entry.need("name"),
        "plist": f"plist/{kind}s/{item_id}.plist",
        "softCurrencyZoneUnlock": _NOT_SOLD[kind],
        "hardCurrencyZoneUnlock": _NOT_SOLD[kind],
    }
    if sold == "coins":
        row.update(softCurrencyCost=tidy(figures[f"{kind}Price"]), softCurrencyZoneUnlock=zone)
        if zone - _EARLY_ACCESS >= _FIRST_GEM_ZONE:
            row.update(hardCurrencyCost=tidy(figures["gemPrice"]), hardCurrencyZoneUnlock=zone - _EARLY_ACCESS)
    elif sold == "gems":
        row.update(hardCurrencyCost=tidy(2 * figures["gemPrice"]), hardCurrencyZoneUnlock=zone)
    elif sold != "never":
        raise ValueError("sold is coins, gems or never")
    return {**row, **entry.get("shop", {})}


def _strength(campaign, entry, formula):
    return campaign.figures(entry.need("zone") + _ZONES_AHEAD)[formula] * entry.get("strength", 1)


def _item(entry):
    picture = {"figure": entry.need("icon"), "ramp": entry.need("ramp"), "size": _PICTURE_SIZE}
    if "backing" in entry:
        picture["backing"] = entry["backing"]
    if "aura" in entry:
        picture["glow"] = f"{entry['aura']}.light"
    return {"name": entry.need("name"), "flavorText": entry.need("text"), "texture": picture}


def _equipment(entry):
    return {
        **_item(entry),
        "shortName": entry.get("short", entry["name"].split()[-1]),
        "type": entry.need("type"),
        "particleName": f"aura_{entry['aura']}" if "aura" in entry else None,
        # The aura's sparkles stand about the middle of the picture that carries them, not round its corner.
        "peOffsetX": _PICTURE_SIZE / 2,
        "peOffsetY": _PICTURE_SIZE / 2,
    }
