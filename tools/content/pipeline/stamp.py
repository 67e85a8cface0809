"""Tells from file sizes and times alone that nothing has changed since the last good build."""

import contextlib
import fcntl
import hashlib
import os


def fingerprint(*paths):
    digest = hashlib.sha256()
    for path in paths:
        _add(digest, os.fspath(path))
    return digest.hexdigest()


def _add(digest, path):
    if os.path.isdir(path):
        for name in sorted(os.listdir(path)):
            if name != "__pycache__":
                _add(digest, os.path.join(path, name))
    elif os.path.exists(path):
        status = os.stat(path)
        digest.update(f"{path} {status.st_size} {status.st_mtime_ns}\n".encode())


def is_current(work, inputs, output):
    stamp = work / "stamp"
    return stamp.exists() and stamp.read_text() == inputs + fingerprint(output)


def record(work, inputs, output):
    (work / "stamp").write_text(inputs + fingerprint(output))


@contextlib.contextmanager
def exclusive(work):
    """Makes two builds of the same tree take turns."""
    work.mkdir(parents=True, exist_ok=True)
    with open(work / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield
