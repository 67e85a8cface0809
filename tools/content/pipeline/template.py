"""`$name` and `$(expression)` in source values, and the ranges that repeat them."""

import functools
import math
import re

from .errors import ContentError, place_of, unknown
from .source import Map, Seq, Text, adopt, mapping, placed

_START = re.compile(r"\$(\$|\(|[A-Za-z_][A-Za-z0-9]*)")
_FORMAT = re.compile(r"(.*):(0?\d*(?:\.\d+)?[df])$", re.DOTALL)
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)$")
SCOPE_KEYS = ("repeat", "as", "with", "if")
_FUNCTIONS = {
    "__builtins__": {},
    "abs": abs,
    "min": min,
    "max": max,
    "round": round,
    "int": int,
    "len": len,
    "str": str,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "true": True,
    "false": False,
    "null": None,
}


def substitute(value, variables):
    """A copy of `value` with the variables filled in. A text that is one reference takes the type of its value."""
    if isinstance(value, str):
        return _fill(value, variables) if "$" in value else value
    if isinstance(value, dict):
        items = ((_key(key, variables), substitute(item, variables)) for key, item in value.items())
        return placed(Map(items), place_of(value))
    if isinstance(value, list):
        return placed(Seq(substitute(item, variables) for item in value), place_of(value))
    return value


def _key(key, variables):
    return adopt(str(_fill(key, variables)), place_of(key)) if "$" in key else key


def _fill(text, variables):
    pieces = []
    position = 0
    while match := _START.search(text, position):
        pieces.append(text[position : match.start()])
        position = match.end()
        if match[1] == "$":
            pieces.append("$")
            continue
        if match[1] == "(":
            position = _closing_bracket(text, position) + 1
            value = _evaluate(text[match.end() : position - 1], variables, text)
        elif match[1] in variables:
            value = variables[match[1]]
        else:
            raise unknown("variable", match[1], variables, place_of(text))
        if match.start() == 0 and position == len(text):
            return value if place_of(value) else adopt(value, place_of(text))
        pieces.append(f"{value:g}" if isinstance(value, float) else str(value))
    return placed(Text("".join(pieces) + text[position:]), place_of(text))


def _closing_bracket(text, start):
    depth = 1
    for index in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        if depth == 0:
            return index
    raise ContentError(f"'$(' is not closed in '{text}'", text)


@functools.lru_cache(maxsize=None)
def _compile(expression):
    return compile(expression.strip(), "<expression>", "eval")


def _evaluate(expression, variables, where):
    formatted = _FORMAT.match(expression)
    try:
        value = eval(_compile(formatted[1] if formatted else expression), {**_FUNCTIONS, **variables})
        return format(value, formatted[2]) if formatted else value
    except (ArithmeticError, AttributeError, LookupError, NameError, SyntaxError, TypeError, ValueError) as error:
        raise ContentError(f"in $({expression}): {error}", where) from None


def rounds(repeat, name="i", where=None):
    """The variables of each round of a `repeat`: a count, a range such as `1..20`, or a list.

    The value goes by `name`, and `n` counts the rounds from 0. A mapping in a list gives its keys as variables too.
    """
    if isinstance(repeat, int):
        values = range(repeat)
    elif isinstance(repeat, list):
        values = repeat
    elif isinstance(repeat, str) and (bounds := _RANGE.match(repeat)):
        values = range(int(bounds[1]), int(bounds[2]) + 1)
    else:
        raise ContentError("repeat takes a count, a range such as 1..20, or a list", place_of(repeat, where))
    return [
        {name: value, "n": index, **(value if isinstance(value, dict) else {})} for index, value in enumerate(values)
    ]


def scopes(item, variables):
    """The variables for each appearance of an item that may have `repeat` (with `as`), `with` and `if`."""
    appearances = [{}]
    if "repeat" in item:
        appearances = rounds(substitute(item["repeat"], variables), item.get("as", "i"), item.at("repeat"))
    for appearance in appearances:
        scope = {**variables, **appearance}
        for name, value in mapping(item.get("with"), item).items():
            scope[name] = substitute(value, scope)
        if substitute(item.get("if", True), scope):
            yield scope
