"""What a step sees of the build."""

import collections
import contextlib
import functools
import hashlib
import re
import sys
import traceback
from pathlib import Path
from typing import Callable, NamedTuple

from . import plist, source
from .cache import digest
from .errors import ContentError, Where, place_of, unknown

# The folders in which the game looks for a file that is named without its own.
SEARCH_FOLDERS = ("", "plist/zones/", "maps/world/", "maps/zones/", "textures/", "ui/", "fonts/", "cutscenes/")


class Job(NamedTuple):
    key: str
    function: Callable
    arguments: tuple
    paths: list
    where: Where


class Build:
    """Steps read sources, declare and require names, and ask for files. Names are resolved after the last step."""

    def __init__(self, source_folder, settings, cache, code=None):
        self.source = source_folder
        self.settings = settings
        self.cache = cache
        self.code = code
        """The game's source folder when the content is being checked against it, else None."""
        self.errors = []
        self.warnings = []
        self.files = {}
        self.jobs = []
        self.claimed = {}
        self._names = collections.defaultdict(dict)
        self._places = {}
        self._required = []
        self._contributions = collections.defaultdict(list)
        self._shared = {}

    def shared(self, kind):
        """This build's one `kind(build)`, for what several steps use."""
        if kind not in self._shared:
            self._shared[kind] = kind(self)
        return self._shared[kind]

    # Sources

    def paths(self, folder, pattern="*.yaml"):
        return sorted((self.source / folder).rglob(pattern))

    def documents(self, folder):
        """The Map of each YAML file under content/<folder> that parses, then what earlier steps contributed."""
        documents = []
        for path in self.paths(folder):
            with self.guard():
                documents.append(source.mapping(source.load(path), Where(str(path), 1)))
        return documents + self._contributions[folder]

    def contribute(self, folder, document, where):
        """Hands a later step a document, as if it were a file in content/<folder>."""
        self._contributions[folder].append(source.adopt(document, place_of(where)))

    # Faults

    @contextlib.contextmanager
    def guard(self, where=None):
        """Records a ContentError raised in the block and goes on, so that one build reports every fault."""
        try:
            yield
        except ContentError as error:
            self.error(error.message, place_of(error, where))
        except (TypeError, ValueError) as error:
            if not place_of(where):
                raise
            origin = traceback.extract_tb(error.__traceback__)[-1]
            self.error(f"a value has the wrong form: {error} ({Path(origin.filename).name}:{origin.lineno})", where)

    def error(self, message, where=None):
        _add_once(self.errors, ContentError(message, where))

    def warn(self, message, where=None):
        """A fault that lets the build finish but fails the content check."""
        _add_once(self.errors if self.code else self.warnings, ContentError(message, where))

    # Names

    def declare(self, kind, name, value=None, where=None):
        """Makes a name known. Returns False, with a warning, when it was known already."""
        where = place_of(where, name)
        if name in self._names[kind]:
            self.warn(f"{kind} '{name}' is already defined at {self._places[kind, name]}", where)
            return False
        self._names[kind][str(name)] = value
        self._places[kind, str(name)] = where
        return True

    def names(self, kind):
        """Name to value, for all that is declared so far. Every file of the game is declared as a "file"."""
        return self._names[kind]

    def place(self, kind, name):
        return self._places.get((kind, name))

    def lookup(self, kind, name, where=None):
        if not isinstance(name, str) or name not in self._names[kind]:
            raise unknown(kind, name, self._names[kind], place_of(name, where))
        return self._names[kind][name]

    def require(self, kind, name, where=None):
        """Some step, earlier or later, must declare the name. An "image" is a frame or a file."""
        self._required.append((kind, name, place_of(name, where)))

    def find_file(self, name):
        """The path under which the game would find a file, or None."""
        return next((folder + name for folder in SEARCH_FOLDERS if folder + name in self._names["file"]), None)

    def resolve_names(self):
        for kind, name, where in self._required:
            if not (kind in ("file", "image") and self.find_file(name)):
                with self.guard():
                    self.lookup("frame" if kind == "image" else kind, name, where)

    # Files. A path is the one the game asks for; with a bundle the file is downloaded instead of shipped.

    def write(self, path, data, bundle=None, where=None):
        self.write_output(self._asset(path, bundle, where), data, where)

    def write_plist(self, path, value, bundle=None, where=None):
        """An enciphered property list."""
        self.write(path, plist.encipher(plist.dumps(value), self.settings["CIPHER_KEY"]), bundle, where)

    def write_output(self, path, data, where=None):
        """A file that is no asset; the path counts from the output folder."""
        self._claim(path, where)
        self.files[path] = data.encode() if isinstance(data, str) else data

    def job(self, paths, function, *arguments, bundle=None, where=None, uses=()):
        """Slow work, run in parallel and cached: `function(*arguments)` gives the bytes of each path.

        `paths` is one path or a list, and the result is the same. The function stands at the top level of its module.
        It runs again when its arguments (plain values, with a stable repr), its module's text or one of `uses`
        (further modules, or paths of files it reads) change.
        """
        arguments = source.plain(arguments)
        texts = [
            _file_digest(Path(getattr(each, "__file__", each))) for each in (sys.modules[function.__module__], *uses)
        ]
        targets = [self._asset(path, bundle, where) for path in ([paths] if isinstance(paths, str) else paths)]
        for target in targets:
            self._claim(target, where)
        self.jobs.append(
            Job(digest(function.__name__, texts, arguments), function, arguments, targets, place_of(where))
        )

    def _asset(self, path, bundle, where):
        if bundle and not re.fullmatch(r"[a-z0-9_]+", str(bundle)):
            raise ContentError(f"a bundle key is a lower-case word, not '{bundle}'", place_of(bundle, where))
        if path in self._names["file"]:
            raise ContentError(f"'{path}' is already made by {self._places['file', path]}", where)
        self.declare("file", path, bundle, where)
        return f"bundles/{bundle}/{path}" if bundle else f"assets/{path}"

    def _claim(self, path, where):
        if ".." in Path(path).parts or Path(path).is_absolute():
            raise ContentError(f"'{path}' leaves the output folder", where)
        if path in self.claimed:
            raise ContentError(f"'{path}' is already made by {self.claimed[path]}", where)
        self.claimed[path] = place_of(where)


def _add_once(faults, fault):
    if all(each.args != fault.args for each in faults):
        faults.append(fault)


@functools.lru_cache(maxsize=None)
def _file_digest(path):
    try:
        return hashlib.sha256(path.read_bytes()).hexdigest()
    except OSError as error:
        raise ContentError(f"cannot read {path}: {error.strerror} (see packages.txt)") from None
