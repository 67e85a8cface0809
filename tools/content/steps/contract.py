"""Holds the content to what the game's code expects of it (content/contract/*.yaml).

Format strings are checked on every build. With `--check`, the code is also searched for the names it asks for.
"""

import fnmatch
import re

from pipeline import source
from pipeline.errors import Where

AFTER = ("strings", "scenes")

_ARGUMENT_KINDS = {"d": "int", "i": "int", "s": "text", "f": "float", "g": "float"}
_CONVERSION = re.compile(r"%(%|[-+ 0]*\d*(?:\.\d+)?.?)", re.DOTALL)
_FORMAT_KEY = re.compile(r"_(fmt|format)$")
_ENGINE_CLASSES = {
    "Node",
    "Layer",
    "LayerColor",
    "Sprite",
    "Scale9Sprite",
    "LabelBMFont",
    "LabelTTF",
    "SceneFile",
    "ScrollView",
    "ControlButton",
    "SkinnedSprite",
    "SkinnedZVControlButton",
}

_COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])\'|"(?:\\.|[^"\\\n])*"', re.DOTALL)
_STRING_KEY = re.compile(r'stringForKey\(\s*"(\w+)"\s*\)')
_FORMAT_CALL = re.compile(r'stringWithFormat\(\s*(?:ZVApp::)?stringForKey\(\s*"(\w+)"\s*\)')
# A literal that is joined to something else is only a part of a name.
_WHOLE_LITERAL = re.compile(r'(\+\s*)?"([\w/.-]+)"(\s*\+)?')
_NAMED_CONTENT = (
    (re.compile(r"\w[\w/-]*\.(ccbi|fnt|ttf|tmx)"), "file"),
    (re.compile(r"(textures|plist)/[\w/-]+\.(png|plist)"), "file"),
    (re.compile(r"[A-Za-z0-9]\w*\.png"), "image"),
    (re.compile(r"se_\w*[^_]"), "sound"),
    (re.compile(r"ZV_\w*[^_]"), "particle"),
)


def run(build):
    optional = []
    for document in build.documents("contract"):
        with build.guard():
            document.only("formats", "optional")
            optional += source.sequence(document.get("optional"), document)
            for key, arguments in source.mapping(document.get("formats"), document).items():
                build.declare("format", key, source.sequence(arguments, key))
    _check_formats(build)
    if build.code:
        _check_code(build, optional)


def arguments_of(text):
    """What a printf format consumes; a conversion that the game cannot supply stands as itself."""
    return [_ARGUMENT_KINDS.get(each[-1:], f"%{each}") for each in _CONVERSION.findall(text) if each != "%"]


def _check_formats(build):
    formats = build.names("format")
    for key, text in build.names("string").items():
        where = build.place("string", key)
        if key in formats and arguments_of(text) != formats[key]:
            build.error(
                f"'{key}' is given ({', '.join(formats[key])}) but takes ({', '.join(arguments_of(text))})", where
            )
        elif key not in formats and _FORMAT_KEY.search(key):
            build.warn(f"the arguments of '{key}' are not listed under `formats` in content/contract/", where)


def _check_code(build, optional):
    classes = set(_ENGINE_CLASSES)
    for path in sorted([*build.code.rglob("*.cpp"), *build.code.rglob("*.h")]):
        code = _without_comments(path.read_text(encoding="utf-8"))
        classes.update(re.findall(r"\bclass (\w+)[^;]", code))
        for kind, name, offset in _names_in(code):
            if not any(fnmatch.fnmatchcase(name, pattern) for pattern in optional):
                build.require(kind, name, _place(path, code, offset))
        for call in _FORMAT_CALL.finditer(code):
            text = build.names("string").get(call[1])
            given = _count_further_arguments(code, call.end())
            if text is not None and given != len(arguments_of(text)):
                build.error(
                    f"'{call[1]}' takes {len(arguments_of(text))} arguments but is given {given}",
                    _place(path, code, call.start()),
                )
    for name, where in build.names("scene class").items():
        if name not in classes:
            build.error(f"the game has no class '{name}'", where)


def _without_comments(code):
    return _COMMENT_OR_LITERAL.sub(lambda match: "\n" * match[0].count("\n") if match[0][0] == "/" else match[0], code)


def _names_in(code):
    for match in _STRING_KEY.finditer(code):
        yield "string", match[1], match.start()
    for match in _WHOLE_LITERAL.finditer(code):
        kind = next((kind for pattern, kind in _NAMED_CONTENT if pattern.fullmatch(match[2])), None)
        if kind and not (match[1] or match[3]):
            yield kind, match[2], match.start(2)


def _count_further_arguments(code, start):
    """The commas from `start` to the end of the call that it lies in."""
    commas = depth = 0
    for token in re.compile(r'"(?:\\.|[^"\\])*"|[(){},]').finditer(code, start):
        depth += {"(": 1, "{": 1, ")": -1, "}": -1}.get(token[0], 0)
        if depth < 0:
            break
        commas += token[0] == "," and depth == 0
    return commas


def _place(path, code, offset):
    return Where(str(path), code.count("\n", 0, offset) + 1)
