"""The string table, merged from content/strings/*.yaml (key: text)."""

import re

from pipeline.errors import ContentError

TABLE_PATH = "plist/localizable/strings_en.plist"
LOADING_TEXT = re.compile(r"loading_battle_text_(\d+)$")


def run(build):
    table = build.names("string")
    for document in build.documents("strings"):
        for key, text in document.items():
            with build.guard():
                if not isinstance(text, str):
                    raise ContentError(f"the text of '{key}' needs quotes", key)
                if table.get(key) != text:
                    build.declare("string", key, text)
    _check_loading_texts(build, table)
    if table:
        build.write_plist(TABLE_PATH, table)


def _check_loading_texts(build, table):
    for key in table:
        match = LOADING_TEXT.match(key)
        if match and int(match[1]) > 0 and f"loading_battle_text_{int(match[1]) - 1}" not in table:
            build.error(f"'{key}' follows a gap, so the game never shows it", build.place("string", key))
