"""Reads YAML into values that remember their file and line.

Plain scalars follow the JSON rules, not those of YAML 1.1: `no` and `on` are texts, and so is an id with leading zeros.
Punctuation inside `$(...)` is hidden from the parser, so an expression needs no quotes.
"""

import re

import yaml

from .errors import ContentError, Where, place_of, unknown

_INTEGER = re.compile(r"[-+]?(0|[1-9]\d*)$")
_REAL = re.compile(r"[-+]?((0|[1-9]\d*)\.\d*|\.\d+)([eE][-+]?\d+)?$")
_WORDS = {"true": True, "false": False, "null": None, "~": None, "": None}
_EXPRESSION = re.compile(r"\$\((?:[^()\n]|\((?:[^()\n]|\([^()\n]*\))*\))*\)")
_PUNCTUATION = ",[]{}:#?"
_PRIVATE_USE = "".join(chr(0xE000 + index) for index in range(len(_PUNCTUATION)))
_HIDE = str.maketrans(_PUNCTUATION, _PRIVATE_USE)
_REVEAL = str.maketrans(_PRIVATE_USE, _PUNCTUATION)
_Loader = getattr(yaml, "CBaseLoader", yaml.BaseLoader)


class Text(str):
    where = None


class Seq(list):
    where = None


class Map(dict):
    """A mapping whose keys are texts that know their place."""

    where = None

    def at(self, key):
        """The place of a key, or of the mapping itself when it lacks the key."""
        return place_of(next((each for each in self if each == key), None), self)

    def only(self, *allowed):
        """Refuses any other key. Returns the mapping."""
        for key in self:
            if key not in allowed:
                raise unknown("key", key, allowed, place_of(key, self))
        return self

    def need(self, key):
        if key not in self:
            raise ContentError(f"missing key '{key}'", self)
        return self[key]

    def without(self, *keys):
        return placed(Map((key, value) for key, value in self.items() if key not in keys), self.where)


def placed(value, where):
    value.where = where
    return value


def load(path):
    """The document of a YAML file; an empty file gives an empty Map."""
    return parse(path.read_text(encoding="utf-8"), str(path))


def parse(text, name):
    try:
        node = yaml.compose(_EXPRESSION.sub(lambda match: match[0].translate(_HIDE), text), Loader=_Loader)
    except yaml.MarkedYAMLError as error:
        message = " ".join(filter(None, (error.problem, error.context)))
        raise ContentError(message, Where(name, error.problem_mark.line + 1)) from None
    return _convert(node, name) if node else placed(Map(), Where(name, 1))


def _convert(node, name):
    where = Where(name, node.start_mark.line + 1)
    if isinstance(node, yaml.ScalarNode):
        return _scalar(node, where)
    if isinstance(node, yaml.SequenceNode):
        return placed(Seq(_convert(item, name) for item in node.value), where)
    return _mapping(node, name, where)


def _scalar(node, where):
    text = node.value.translate(_REVEAL) if "$(" in node.value else node.value
    if not node.style:
        if text in _WORDS:
            return _WORDS[text]
        if _INTEGER.match(text):
            return int(text)
        if _REAL.match(text):
            return float(text)
    return placed(Text(text), where)


def _mapping(node, name, where):
    result = placed(Map(), where)
    inherited = {}
    for key_node, value_node in node.value:
        place = Where(name, key_node.start_mark.line + 1)
        if not isinstance(key_node, yaml.ScalarNode):
            raise ContentError("a key must be plain text", place)
        key = placed(Text(key_node.value.translate(_REVEAL)), place)
        if key in result:
            raise ContentError(f"key '{key}' is given twice", place)
        if key == "<<":
            inherited = mapping(_convert(value_node, name), place)
        else:
            result[key] = _convert(value_node, name)
    for key, value in inherited.items():
        result.setdefault(key, value)
    return result


def adopt(value, where):
    """Gives values made in Python a place, so that they can stand wherever loaded ones do."""
    if isinstance(value, dict):
        items = (
            (adopt(key if isinstance(key, str) else str(key), where), adopt(item, where)) for key, item in value.items()
        )
        return placed(Map(items), place_of(value, where))
    if isinstance(value, (list, tuple)):
        return placed(Seq(adopt(item, where) for item in value), place_of(value, where))
    if isinstance(value, str) and not isinstance(value, Text):
        return placed(Text(value), where)
    return value


def plain(value):
    """The same value in built-in types, without places."""
    if isinstance(value, dict):
        return {plain(key): plain(item) for key, item in value.items()}
    if isinstance(value, list):
        return [plain(item) for item in value]
    if isinstance(value, tuple):
        items = [plain(item) for item in value]
        return type(value)(*items) if hasattr(value, "_fields") else tuple(items)
    return str(value) if isinstance(value, Text) else value


def overlay(base, changes):
    """`base` with `changes` laid over it; mappings are combined, anything else is replaced."""
    if not (isinstance(base, dict) and isinstance(changes, dict)):
        return changes
    result = placed(Map((key, value) for key, value in base.items() if key not in changes), place_of(changes, base))
    for key, value in changes.items():
        result[key] = overlay(base.get(key), value)
    return result


def mapping(value, where=None):
    """`value` as a Map; nothing counts as an empty one."""
    if value is None:
        return placed(Map(), place_of(where))
    if not isinstance(value, Map):
        raise ContentError(f"expected a mapping, not {plain(value)!r}", place_of(value, where))
    return value


def sequence(value, where=None):
    """`value` as a list; nothing counts as an empty one."""
    if value is None:
        return []
    if not isinstance(value, list):
        raise ContentError(f"expected a list, not {plain(value)!r}", place_of(value, where))
    return value


def number(value, where=None):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise ContentError(f"expected a number, not {plain(value)!r}", place_of(value, where))
    return value


def pair(value, where=None):
    """`[a, b]`, or one number for both."""
    if not isinstance(value, (list, tuple)):
        return number(value, where), value
    if len(value) != 2:
        raise ContentError(f"expected two numbers, not {plain(value)!r}", place_of(value, where))
    return number(value[0], place_of(value, where)), number(value[1], place_of(value, where))
