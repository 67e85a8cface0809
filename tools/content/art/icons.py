"""The set of vector figures: one pinned npm package, fetched into the cache on first use."""

import base64
import hashlib
import json
import tarfile
import tempfile
from pathlib import Path

from pipeline.cache import digest, run_tool
from pipeline.errors import ContentError, unknown

PACKAGE = "@iconify-json/game-icons@1.2.4"
SHA512 = "/HDDZxowXgDJcOEwPspUCq5RuDdl25OyZKdtxqqiPJQNTrWIym7r4StLzIVs77DyNzOWWhH5wDqwYR3WHeDfkg=="
SIZE = 512


class Icons:
    def __init__(self, cache):
        self._bodies = cache.remember(digest(PACKAGE, SHA512), _fetch)

    def names(self):
        return sorted(self._bodies)

    def body(self, name, where=None):
        """SVG elements without a fill of their own, in a square of SIZE units."""
        if not isinstance(name, str) or name not in self._bodies:
            raise unknown("icon", name, self._bodies, where)
        return self._bodies[name]


def _fetch():
    with tempfile.TemporaryDirectory() as folder:
        run_tool("npm", "pack", "--prefer-offline", "--ignore-scripts", "--silent", PACKAGE, cwd=folder)
        archive = next(Path(folder).glob("*.tgz"))
        if base64.b64encode(hashlib.sha512(archive.read_bytes()).digest()).decode() != SHA512:
            raise ContentError(f"{PACKAGE} does not match its pinned hash")
        with tarfile.open(archive) as files:
            icons = json.load(files.extractfile("package/icons.json"))["icons"]
    return {name: icon["body"].replace(' fill="currentColor"', "") for name, icon in icons.items()}
