"""Files under content/files/ ship as they are, at the same path."""

from pipeline.errors import Where


def run(build):
    for path in build.paths("files", "*"):
        if path.is_file():
            with build.guard():
                name = path.relative_to(build.source / "files").as_posix()
                build.write(name, path.read_bytes(), where=Where(str(path), 1))
