"""content/server/NAME.yaml becomes server/NAME.json, the game server's own data."""

import json

from pipeline import source
from pipeline.errors import Where


def run(build):
    for path in build.paths("server"):
        with build.guard():
            document = source.load(path)
            name = path.relative_to(build.source / "server").with_suffix("").as_posix()
            where = Where(str(path), 1)
            build.declare("server data", name, document, where)
            build.write_output(f"server/{name}.json", json.dumps(source.plain(document), indent=2) + "\n", where)
