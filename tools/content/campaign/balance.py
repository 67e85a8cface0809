"""The sections of content/campaign/, and the formulas that give each zone its strengths and prices."""

import collections
import math

from pipeline import source, template
from pipeline.errors import unknown

FIRST_ZONE = 3
SECTIONS = ("balance", "hands", "ranks", "score", "prizes", "goals", "weapons", "shields", "bags", "monsters")

# What a weapon that favours some hands keeps of the others.
_UNFAVOURED = 0.9


class Campaign:
    def __init__(self, build):
        self._sections = collections.defaultdict(dict)
        for document in build.documents("campaign"):
            with build.guard():
                for name, section in document.only(*SECTIONS).items():
                    for key, value in source.mapping(section, name).items():
                        if build.declare(f"entry of {name}", key):
                            self._sections[name][key] = value

    def section(self, name):
        return self._sections[name]

    def entry(self, section, name, where):
        if name not in self._sections[section]:
            raise unknown(f"entry of {section}", name, self._sections[section], where)
        return self._sections[section][name]

    def figures(self, zone):
        """The value of each formula in a zone."""
        values = {"zone": zone, "level": max(0, zone - FIRST_ZONE)}
        for name, formula in self._sections["balance"].items():
            values[name] = template.substitute(formula, values)
        return values

    def multipliers(self, figures):
        """What a zone or a tower floor pays for each part of its score."""
        score = {key: math.ceil(template.substitute(each, figures)) for key, each in self.section("score").items()}
        per_hundred = score.pop("hands")
        hands = self.section("hands")
        paid = {name: hand for name, hand in hands.items() if hand.get("bonus", False)}
        return {**score, **{name: math.ceil(per_hundred * hand["damage"] / 100) for name, hand in paid.items()}}

    def poker_hands(self, power, arms):
        """A weapon's table. `arms` may list the hands it `favours`, and give `effects` by hand."""
        favours = source.sequence(arms.get("favours"), arms)
        effects = source.mapping(arms.get("effects"), arms)
        for name in (*favours, *effects):
            self.entry("hands", name, arms)
        table = {}
        for name, hand in self._sections["hands"].items():
            factor = hand.need("favoured") if name in favours else _UNFAVOURED if favours else 1
            table[name] = {
                "damage": max(1, round(hand.need("damage") * power * factor)),
                "tier": 2 * (name in favours) + (name in effects),
                "effect": effects.get(name),
            }
        return table


def tidy(amount):
    """Rounded to two figures, as a shopkeeper would."""
    return int(float(f"{amount:.2g}"))
