"""Results of slow work, kept by the hash of all that went into them. Several builds may share one folder."""

import hashlib
import marshal
import os
import subprocess
import threading

from .errors import ContentError


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


def write_whole(path, data):
    """No reader ever sees a part of the file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def run_tool(*command, input=None, cwd=None, env=None):
    """The standard output of a program; its failure is a ContentError."""
    try:
        result = subprocess.run([str(each) for each in command], input=input, cwd=cwd, env=env, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"'{command[0]}' is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise ContentError(f"{command[0]} failed: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def __repr__(self):
        # A cache handed to a job must not make the job's key depend on the folder.
        return "Cache()"

    def get(self, key):
        try:
            return marshal.loads(self._path(key).read_bytes())
        except (OSError, EOFError, ValueError, TypeError):
            return None

    def remember(self, key, make):
        """The value under `key`, made by `make()` when the cache lacks it."""
        value = self.get(key)
        if value is None:
            value = make()
            write_whole(self._path(key), marshal.dumps(value))
        return value

    def _path(self, key):
        return self.folder / key[:2] / key[2:]
