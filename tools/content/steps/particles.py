"""content/particles/*.yaml: effects, the presets they take after, and their budgets for the manifest."""

from effects.emitter import Emitter
from pipeline import source
from pipeline.errors import ContentError
from records import inherit

BEFORE = ("data",)

LARGEST_BUDGET = 2000


def run(build):
    effects = {}
    for document in build.documents("particles"):
        with build.guard():
            document.only("presets", "effects")
            for name, preset in source.mapping(document.get("presets"), document).items():
                if build.declare("particle preset", name, preset):
                    effects[source.adopt(f"preset_{name}", name.where)] = preset
            for name, effect in source.mapping(document.get("effects"), document).items():
                if build.declare("particle", name):
                    effects[name] = effect

    models = {**build.names("particle preset"), **effects}
    for name, effect in effects.items():
        with build.guard(name):
            _add_effect(build, name, inherit.expand(name, source.mapping(effect, name), source.mapping(None), models))


def _add_effect(build, name, effect):
    emitters = [Emitter(build, source.mapping(each, key)) for key, each in effect.items() if each is not None]
    if not emitters:
        raise ContentError(f"'{name}' has no emitter", name)
    budget = sum(each.most_alive() for each in emitters)
    if budget > LARGEST_BUDGET:
        raise ContentError(f"'{name}' needs {budget} particles; {LARGEST_BUDGET} is the most", name)
    build.declare("particle emitters", name, emitters)
    build.contribute("data", {"manifest": {"Particles": {name: budget}}}, name)
