"""content/art/*.yaml: the palette, atlases and loose pictures. Any source can add frames to any atlas.

Each frame is declared as a "frame" and each loose picture as a "picture" (by path), with a Placed for its value.
"""

import collections
from typing import NamedTuple

from art import atlas, raster
from art.studio import Drawing, Studio
from pipeline import source, template

_PALETTE_SECTIONS = {"colors": "color", "ramps": "ramp", "worlds": "world", "templates": "art template"}
_ATLAS_KEYS = ("defaults", "bundle", *template.SCOPE_KEYS)


class Placed(NamedTuple):
    sheet: str
    """Empty for a loose picture."""
    drawing: Drawing


class _Entry(NamedTuple):
    atlas: str
    name: str
    source: source.Map
    variables: dict
    bundle: str


def run(build):
    documents = build.documents("art")
    for document in documents:
        with build.guard():
            document.only("bundle", "atlases", "pictures", *_PALETTE_SECTIONS)
            for section, kind in _PALETTE_SECTIONS.items():
                for name, value in source.mapping(document.get(section), document).items():
                    build.declare(kind, name, value)

    entries = [entry for document in documents for entry in _read_entries(build, document)]
    for entry in entries:
        build.names("drawing").setdefault(str(entry.name), (entry.source, entry.variables))

    atlases = collections.defaultdict(list)
    for entry in entries:
        if entry.atlas:
            atlases[entry.atlas].append(entry)
        else:
            with build.guard(entry.name):
                _add_picture(build, entry)
    for name, frames in atlases.items():
        with build.guard(name):
            _add_atlas(build, name, frames)


def _read_entries(build, document):
    entries = []
    with build.guard():
        sections = [*source.mapping(document.get("atlases"), document).items(), ("", document.get("pictures"))]
        for pattern, section in sections:
            section = source.mapping(section, pattern)
            for scope in template.scopes(section, {}):
                bundle = template.substitute(section.get("bundle", document.get("bundle")), scope)
                entries += _read_section(build, template.substitute(pattern, scope), section, scope, bundle)
    return entries


def _read_section(build, atlas_name, section, variables, bundle):
    entries = []
    for pattern, drawing in section.without(*_ATLAS_KEYS).items():
        with build.guard(pattern):
            drawing = build.shared(Studio).resolve(drawing, pattern)
            drawing = source.overlay(source.mapping(section.get("defaults")), drawing)
            for scope in template.scopes(drawing, variables):
                name = source.adopt(str(template.substitute(pattern, scope)).removesuffix(".png"), pattern.where)
                entries.append(
                    _Entry(atlas_name, name, drawing, scope, template.substitute(drawing.get("bundle", bundle), scope))
                )
    return entries


def _finish(build, entry):
    """A drawing with a fault is reported and left blank, so that its users report nothing more."""
    with build.guard(entry.name):
        return build.shared(Studio).finish(entry.source, entry.variables)
    return Drawing(1, 1, '<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>', None, None)


def _add_picture(build, entry):
    path = f"{entry.name[1:]}.png" if entry.name.startswith("/") else f"textures/{entry.name}.png"
    drawing = _finish(build, entry)
    if build.declare("picture", path, Placed("", drawing), entry.name):
        build.job(path, raster.render_png, drawing.svg, bundle=entry.bundle, where=entry.name)


def _add_atlas(build, name, entries):
    path = f"textures/{name}"
    drawings = {}
    for entry in entries:
        frame = f"{entry.name}.png"
        drawing = _finish(build, entry)
        other = build.names("frame").get(frame)
        # The game knows frames by name alone, so a name stands twice only for skins or for the very same picture.
        is_elsewhere = other and frame not in drawings
        if is_elsewhere and _are_skins(build, other.sheet, path):
            build.names("skinned frame")[frame] = None
        elif not (is_elsewhere and other.drawing == drawing):
            build.declare("frame", frame, Placed(f"{path}.plist", drawing), entry.name)
        drawings.setdefault(frame, drawing)
    build.declare("atlas", name, drawings)
    bundles = {entry.bundle for entry in entries}
    atlas.request(build, path, drawings, bundles.pop() if len(bundles) == 1 else None, name)


def _are_skins(build, *sheets):
    return all(sheet.removesuffix(".plist").rpartition("_")[2] in build.names("world") for sheet in sheets)
