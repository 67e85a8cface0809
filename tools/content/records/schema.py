"""Holds a record against its schema and turns it into what the game reads. The type language is in docs/content.md."""

import re
from typing import NamedTuple

from pipeline import source
from pipeline.errors import ContentError, place_of, unknown

NAME_KINDS = ("frame", "file", "string", "particle", "sound", "font")


class Subject(NamedTuple):
    """The record being converted."""

    id: str
    bundle: str


class Schemas:
    def __init__(self, build):
        self._build = build
        self.kinds = {}
        self._types = {}
        for document in build.documents("schema"):
            with build.guard():
                self._read(document)

    def _read(self, document):
        document.only("types", "kinds")
        self._types.update(source.mapping(document.get("types"), document))
        for name, kind in source.mapping(document.get("kinds"), document).items():
            if name in self.kinds:
                raise ContentError(f"the kind '{name}' has a schema already", name)
            self.kinds[name] = source.mapping(kind, name).only("path", "single", "id", "defaults", "fields", "manifest")
            kind.need("fields")

    def path_of(self, kind, record_id):
        return self.kinds[kind]["path"].replace("$id", record_id)

    def convert(self, form, value, subject, where):
        where = place_of(value, where)
        if isinstance(form, list):
            return self._each(form[0], source.sequence(value, where), subject, where)
        if isinstance(form, dict):
            return self._mapping(form, value, subject, where)
        if form in self._types:
            return self.convert(self._types[form], value, subject, where)
        if form.startswith("/"):
            text = _text(value, where)
            if not re.fullmatch(form[1:-1], text):
                raise ContentError(f"'{text}' does not have the form {form}", where)
            return text
        if "|" in form:
            if value not in _choices(form):
                raise unknown("value", value, _choices(form), where)
            return value
        if form in _SCALARS:
            return _SCALARS[form](value, where)
        return self._reference(form, value, subject, where)

    def _each(self, form, values, subject, where):
        results = []
        for value in values:
            with self._build.guard():
                results.append(self.convert(form, value, subject, where))
        return results

    def _reference(self, form, value, subject, where):
        word, _, argument = form.partition(" ")
        if word in ("picture", "frame") and argument and isinstance(value, dict):
            return self._draw(word, argument.replace("$id", subject.id), value, subject, where)
        if word in ("id", "path") and argument:
            kind = argument
        elif word in (*NAME_KINDS, "picture"):
            kind = "file" if word == "picture" else word
        else:
            raise unknown("type", form, [*_SCALARS, *NAME_KINDS, *self._types])
        name = _text(value, where)
        if not name:
            return name
        if word in ("picture", "frame") and not name.endswith(".png"):
            name += ".png"
        self._build.require(kind, name, where)
        return self.path_of(kind, name) if word == "path" else name

    def _draw(self, word, target, drawing, subject, where):
        """A drawing that stands in the record itself is handed to the art step."""
        if word == "picture":
            document = {"bundle": subject.bundle, "pictures": {target.removeprefix("textures/"): drawing}}
            name = f"{target}.png"
        else:
            atlas, _, frame = target.partition("/")
            document = {"atlases": {atlas: {frame: drawing}}}
            name = f"{frame}.png"
        self._build.contribute("art", document, where)
        return name

    def _mapping(self, form, value, subject, where):
        fields = {key.rstrip("!"): key for key in form if not key.startswith(("_", "<"))}
        wildcard = next((key for key in form if key.startswith("<")), None)
        choices = self._choices_of(wildcard[1:-1]) if wildcard else []
        if value is not None and not isinstance(value, dict) and (order := form.get("_short") or choices):
            value = _name_by_position(order, value, where)
        value = source.mapping(value, where)
        needed = [name for name, key in fields.items() if key.endswith("!")] + (choices if form.get("_all") else [])
        for name in needed:
            if value.get(name) is None:
                self._build.error(f"missing key '{name}'", where)
        result = {}
        for key, item in value.items():
            with self._build.guard():
                place = place_of(key, where)
                if key in fields:
                    item_form = form[fields[key]]
                elif wildcard:
                    self.convert(wildcard[1:-1], key, subject, place)
                    item_form = form[wildcard]
                else:
                    raise unknown("key", key, fields, place)
                if item is not None:
                    result[key] = self.convert(item_form, item, subject, place)
        return result

    def _choices_of(self, form):
        form = self._types.get(form, form)
        return _choices(form) if isinstance(form, str) and "|" in form and not form.startswith("/") else []


def _choices(form):
    return [each.strip() for each in form.split("|")]


def _name_by_position(order, value, where):
    values = value if isinstance(value, list) else [value]
    if len(values) > len(order):
        raise ContentError(f"expected at most {len(order)} values ({', '.join(order)})", where)
    return source.adopt(dict(zip(order, values)), where)


def _text(value, where):
    if isinstance(value, bool) or not isinstance(value, (str, int, float)):
        raise ContentError(f"expected a text, not {source.plain(value)!r}", where)
    return value if isinstance(value, str) else str(value)


def _integer(value, where):
    if source.number(value, where) != int(value):
        raise ContentError(f"expected a whole number, not {value}", where)
    return int(value)


def _boolean(value, where):
    if not isinstance(value, bool):
        raise ContentError(f"expected true or false, not {source.plain(value)!r}", where)
    return value


def _localized(value, where):
    texts = value if isinstance(value, dict) else {"en": value}
    if "en" not in texts:
        raise ContentError("missing key 'en'", where)
    return {language: _text(text, where) for language, text in texts.items()}


def _rectangle(value, where):
    if not isinstance(value, list) or len(value) != 4:
        raise ContentError("expected [x, y, width, height]", where)
    return ",".join(f"{source.number(each, where):g}" for each in value)


def _anything(value, where):
    if isinstance(value, dict):
        return {key: _anything(item, where) for key, item in value.items() if item is not None}
    if isinstance(value, list):
        return [_anything(item, where) for item in value]
    if value is None:
        raise ContentError("a list cannot hold an empty value", where)
    return value


_SCALARS = {
    "text": _text,
    "int": _integer,
    "float": lambda value, where: float(source.number(value, where)),
    "bool": _boolean,
    "localized": _localized,
    "rect": _rectangle,
    "any": _anything,
}
