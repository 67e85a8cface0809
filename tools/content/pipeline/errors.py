"""Faults in the content, each tied to the source line that holds it."""

import difflib
from typing import NamedTuple


class Where(NamedTuple):
    file: str
    line: int

    def __str__(self):
        return f"{self.file}:{self.line}"


class ContentError(Exception):
    """`where` is a Where, or any value read by `source.load` that knows its place."""

    def __init__(self, message, where=None):
        self.message = str(message)
        self.where = place_of(where)
        super().__init__(self.message, self.where)

    def describe(self, severity="error"):
        return f"{self.where or 'content'}: {severity}: {self.message}"

    def __str__(self):
        return self.describe()


def place_of(*candidates):
    """The place of the first candidate that has one."""
    for candidate in candidates:
        place = candidate if isinstance(candidate, Where) else getattr(candidate, "where", None)
        if place:
            return place
    return None


def unknown(what, name, known, where=None):
    """The error for a name that is not among `known`, with the likeliest spelling."""
    known = sorted(str(each) for each in known)
    close = difflib.get_close_matches(str(name), known, n=3, cutoff=0.7)
    if close:
        hint = f" (did you mean {' or '.join(close)}?)"
    elif 0 < len(known) <= 40:
        hint = f" (known: {', '.join(known)})"
    else:
        hint = ""
    return ContentError(f"unknown {what} '{name}'{hint}", place_of(where, name))
