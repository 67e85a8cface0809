#!/usr/bin/python3
"""Turns the text sources in content/ into the files that the game loads. See docs/content.md."""

import argparse
import gc
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import stamp

TOOLS = Path(__file__).resolve().parent


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the content folder")
    parser.add_argument("--output", type=Path, required=True, help="receives assets/, bundles/ and server/")
    parser.add_argument("--work", type=Path, required=True, help="keeps the state between builds")
    parser.add_argument("--settings", type=Path, required=True, help="the build settings, as JSON")
    parser.add_argument(
        "--check",
        type=Path,
        metavar="CODE",
        help="also hold the content against the game's code in this folder; warnings become errors",
    )
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    with stamp.exclusive(arguments.work):
        inputs = stamp.fingerprint(arguments.source, TOOLS, arguments.settings)
        if not arguments.check and stamp.is_current(arguments.work, inputs, arguments.output):
            return 0

        # The tools' bytecode is kept too, outside the source tree.
        sys.pycache_prefix = str(arguments.work / "bytecode")
        sys.dont_write_bytecode = False

        # Imported late, so that a build with nothing to do does not pay for the libraries.
        from pipeline.runner import build_content

        # The sources become a great many small objects that all live to the end.
        gc.disable()
        cache = Path(os.environ.get("ZAVRELIK_CONTENT_CACHE") or arguments.work / "cache")
        build = build_content(
            arguments.source, arguments.output, arguments.work, arguments.settings, cache, code=arguments.check
        )
        for warning in build.warnings:
            print(warning.describe("warning"), file=sys.stderr)
        for error in build.errors:
            print(error.describe("error"), file=sys.stderr)
        if build.errors:
            return 1
        stamp.record(arguments.work, inputs, arguments.output)
        return 0


if __name__ == "__main__":
    sys.exit(main())
