"""The output folder: writes only what changed, and removes what no source gives any more."""

import json

from .cache import write_whole


class Outputs:
    def __init__(self, folder, work):
        self._folder = folder
        self._ledger_path = work / "outputs.json"
        try:
            self._ledger = json.loads(self._ledger_path.read_text())
        except (OSError, ValueError):
            self._ledger = {}

    def is_current(self, path, key):
        return (self._folder / path).exists() and self._ledger.get(path) == self._entry(path, key)

    def write(self, path, key, data):
        target = self._folder / path
        if not target.exists() or target.read_bytes() != data:
            write_whole(target, data)
        self._ledger[path] = self._entry(path, key)

    def remove_all_but(self, wanted):
        for path in [each for each in self._ledger if each not in wanted]:
            del self._ledger[path]
            target = self._folder / path
            target.unlink(missing_ok=True)
            for folder in target.parents:
                if folder == self._folder or not folder.is_dir() or any(folder.iterdir()):
                    break
                folder.rmdir()

    def save(self):
        write_whole(self._ledger_path, json.dumps(self._ledger).encode())

    def _entry(self, path, key):
        status = (self._folder / path).stat()
        return [key, status.st_size, status.st_mtime_ns]
