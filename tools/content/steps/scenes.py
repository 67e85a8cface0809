"""content/scenes/**/NAME.yaml becomes ui/NAME.ccbi, with the components and label styles of content/components/."""

import graphlib
from pathlib import Path

from art import atlas
from pipeline import source
from pipeline.errors import ContentError
from records import inherit
from scenes import encoding
from scenes.compiler import SceneCompiler
from scenes.kinds import KINDS

AFTER = ("art", "fonts", "strings")


def run(build):
    for document in build.documents("components"):
        with build.guard():
            _declare_kit(build, document)
    for document in build.documents("scenes"):
        build.declare("scene", Path(document.where.file).stem, document, document)

    nesting = {}
    for name, document in build.names("scene").items():
        with build.guard(document):
            nesting[name] = _compile(build, name, document)
    try:
        graphlib.TopologicalSorter(nesting).prepare()
    except graphlib.CycleError as error:
        cycle = error.args[1]
        build.error(f"a scene nests itself: {' < '.join(cycle)}", build.place("scene", cycle[0]))


def _declare_kit(build, document):
    document.only("components", "styles")
    for name, style in source.mapping(document.get("styles"), document).items():
        build.declare("style", name, source.mapping(style, name))
    for name, component in source.mapping(document.get("components"), document).items():
        if name in KINDS:
            raise ContentError(f"'{name}' is a kind of node already", name)
        build.declare("component", name, component)


def _compile(build, name, document):
    """Returns the names of the scenes that this one nests."""
    document = inherit.with_models(document, build.names("scene"), (name,)).without("like")
    compiler = SceneCompiler(build, name)
    scene = compiler.compile(document)
    bundle = document.get("bundle")
    build.declare("compiled scene", name, scene, document)
    build.write(f"ui/{name}.ccbi", encoding.encode(scene), bundle, document)
    if compiler.drawings:
        atlas.request(build, compiler.own_atlas, compiler.drawings, bundle, document)
    return compiler.nested
