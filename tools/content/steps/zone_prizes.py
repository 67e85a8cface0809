"""The ten prize cards after each zone, from the campaign's `prizes`."""

from campaign.balance import FIRST_ZONE, Campaign, tidy
from pipeline.errors import ContentError

AFTER = ("zones", "data")

_CARDS = 10
_CERTAIN = 100
_COIN_SPELL_CHOICES = 5


def run(build):
    zones = sorted(number for number in map(int, build.names("zone plan")) if number >= FIRST_ZONE)
    if not zones:
        return
    campaign = build.shared(Campaign)
    cards = list(campaign.section("prizes").values())
    if len(cards) != _CARDS or sum(card.need("chance") for card in cards) != _CERTAIN:
        raise ContentError(f"there must be {_CARDS} prizes, whose chances add up to {_CERTAIN}", cards and cards[0])
    tables = {"ZonePrizes": [], "RestrictTable": {}}
    for zone in zones:
        prizes = []
        for name, card in campaign.section("prizes").items():
            card.only("chance", "purses", "gems", "spell")
            tables[f"{name}_{zone}"] = _drops(card, campaign.figures(zone), build.names("spell"))
            prizes.append({"Prize": f"{name}_{zone}", "Probability": card["chance"]})
        shown = zone - FIRST_ZONE + 1
        tables["ZonePrizes"].append({"MinZone": shown, "MaxZone": shown, "Prizes": prizes})
    build.write_plist("plist/zones/PostZoneDropTables.plist", tables, where=cards[0])


def _drops(card, figures, spells):
    """The chances add up exactly, which the game's own filter by zone would not keep."""
    items = []
    if "purses" in card:
        items.append({"Type": "SC", "Value": str(tidy(card["purses"] * figures["purse"]))})
    if "gems" in card:
        items.append({"Type": "HC", "Value": str(card["gems"])})
    choices = [[{"Type": "MAGIC", "Value": name}] for name in _spells(card.get("spell"), figures["zone"], spells)] or [[]]
    share, rest = divmod(_CERTAIN, len(choices))
    return [{"Probability": share + (index < rest), "Prizes": choice + items} for index, choice in enumerate(choices)]


def _spells(currency, zone, spells):
    """Any gem spell, or one of the coin spells that were learnt last."""
    if currency == "gems":
        return [name for name, spell in spells.items() if spell.get("hc")]
    if currency == "coins":
        by_zone = sorted((spell.get("zone", 0), name) for name, spell in spells.items() if spell.get("sc"))
        return [name for first, name in by_zone if first <= max(zone, by_zone[0][0])][-_COIN_SPELL_CHOICES:]
    return []
