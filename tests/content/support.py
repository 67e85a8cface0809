"""Builds small content folders, on top of the real palette, schemas and components."""

import base64
import hashlib
import json
import os
import plistlib
import shutil
import struct
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/content"))

from cryptography.hazmat.primitives.ciphers.aead import AESSIV

from pipeline.runner import build_content

KEY = "0123456789abcdef" * 4
CACHE = Path(
    os.environ.get("ZAVRELIK_CONTENT_CACHE")
    or os.environ.get("ZAVRELIK_TEST_CACHE")
    or PROJECT / "build/content-work/cache"
)
KIT = ("art/palette.yaml", "schema/items.yaml", "schema/battle.yaml", "schema/zones.yaml", "schema/manifest.yaml")
SCENE_KIT = ("art/kit.yaml", "art/cards.yaml", "components/kit.yaml", "fonts/fonts.yaml")
STEPS = ("strings", "data", "art", "fonts", "scenes", "maps", "particles", "particle_files", "contract")


class ContentTest(unittest.TestCase):
    kit = KIT
    steps = STEPS

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content = self.folder / "content"
        self.assets = self.folder / "out/assets"
        (self.folder / "settings.json").write_text(json.dumps({"CIPHER_KEY": KEY}))
        for name in self.kit:
            (self.content / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(PROJECT / "content" / name, self.content / name)

    def write(self, name, text):
        path = self.content / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text).lstrip("\n"))
        return path

    def faults(self, code=None, cache=CACHE):
        """Builds, and returns each error as `file:line: message`."""
        build = build_content(
            self.content, self.folder / "out", self.folder / "work", self.folder / "settings.json", cache, code, self.steps
        )
        return [f"{Path(each.where.file).name}:{each.where.line}: {each.message}" for each in build.errors]

    def build(self, **options):
        self.assertEqual(self.faults(**options), [])

    def assert_refused(self, name, cases):
        """Each case is a source's text and the start of the one error that it must give."""
        for text, expected in cases:
            with self.subTest(expected):
                self.write(name, text)
                faults = self.faults()
                self.assertEqual([each[: len(expected)] for each in faults], [expected], faults)

    def deciphered(self, path):
        cipher = AESSIV(hashlib.sha512(KEY.encode()).digest())
        text = cipher.decrypt(base64.b64decode((self.assets / path).read_bytes(), validate=True), None)
        self.assertTrue(text.startswith(b'<?xml version="1.0" encoding="UTF-8"?>'))
        return plistlib.loads(text)

    def scene(self, name):
        with open(self.assets / f"ui/{name}.ccbi", "rb") as file:
            self.assertEqual(file.read(4), b"ZVS1")
            return _read_value(file)


def _read_value(file):
    def take(form):
        return struct.unpack(form, file.read(4))[0]

    def text():
        return file.read(take("<I")).decode()

    return {
        b"T": lambda: True,
        b"F": lambda: False,
        b"I": lambda: take("<i"),
        b"R": lambda: round(take("<f"), 4),
        b"S": text,
        b"A": lambda: [_read_value(file) for _ in range(take("<I"))],
        b"M": lambda: {text(): _read_value(file) for _ in range(take("<I"))},
    }[file.read(1)]()
