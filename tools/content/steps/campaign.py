"""content/campaign/*.yaml: gear and monsters in a line or two each, with their numbers drawn from the balance."""

from campaign import gear
from campaign.balance import Campaign
from campaign.monsters import Bestiary
from pipeline import source
from records import inherit

BEFORE = ("data",)


def run(build):
    campaign = build.shared(Campaign)
    for kind, make in (("weapon", gear.weapon), ("shield", gear.shield), ("bag", gear.bag)):
        for level, (item_id, entry) in enumerate(campaign.section(f"{kind}s").items(), 1):
            with build.guard(item_id):
                entry = source.mapping(entry, item_id)
                if kind == "bag":
                    entry["level"] = level
                row = gear.shop_row(campaign, kind, item_id, entry)
                build.contribute("data", {kind: {item_id: make(campaign, entry)}, "shop": {kind: [row]}}, item_id)

    monsters = campaign.section("monsters")
    bestiary = Bestiary(campaign)
    for monster_id, entry in monsters.items():
        with build.guard(monster_id):
            entry = inherit.with_models(source.mapping(entry, monster_id), monsters, (monster_id,)).without("like")
            bestiary.add(monster_id, entry)
            build.declare("monster", monster_id, entry)
    if monsters:
        build.contribute("data", bestiary.data, next(iter(monsters)))
        build.contribute("art", bestiary.art, next(iter(monsters)))
