"""content/sound: the tunes, the effects and the sound table that names them."""

from pipeline import source
from pipeline.errors import ContentError, Where, unknown
from sound import render, table

ROOT = "rurered/"
NOTES_PER_SECOND = 10


def run(build):
    path = build.source / "sound" / "table.yaml"
    if not path.exists():
        return
    setup = source.mapping(source.load(path), Where(str(path), 1))
    setup.only("ports", "masters", "categories", "kinds", "instruments", "music")
    _check_groups(setup)

    tunes, effects = {}, {}
    for name, tune in source.mapping(setup.get("music"), setup).items():
        with build.guard(name):
            label = _add_tune(build, setup, name, source.mapping(tune, name))
            if tunes.setdefault(tune.need("number"), (name, label))[0] != name:
                raise ContentError(f"music number {tune['number']} is taken", name)
    for document in build.documents("sound/effects"):
        document.only("kind", "effects")
        for name, effect in source.mapping(document.need("effects"), document).items():
            with build.guard(name):
                effects[name] = _add_effect(build, setup, document.need("kind"), name, source.mapping(effect, name))

    labels = _in_table_order(tunes, effects, setup)
    build.write(ROOT + "game_sound.sdt",
                table.encode(setup.need("ports"), setup["masters"], setup["categories"], labels), where=setup)


def _check_groups(setup):
    for name, master in source.mapping(setup.need("masters"), setup).items():
        source.number(source.mapping(master, name).only("volume").need("volume"), name)
    for name, category in source.mapping(setup.need("categories"), setup).items():
        source.mapping(category, name).only("master", "volume", "max_playbacks", "priority")
        _pick("master", category.need("master"), setup["masters"])
        for key in ("volume", "max_playbacks", "priority"):
            source.number(category.need(key), name)


def _pick(what, name, known):
    if name not in known:
        raise unknown(what, name, known)
    return known[name]


def _label(build, setup, kind, name, own):
    label = source.overlay(_pick("kind", kind, setup.need("kinds")), own).only(*table.LABEL_FIELDS)
    _pick("category", label.need("category"), setup["categories"])
    _pick("load type", label.get("load", "memory"), table.LOAD_TYPES)
    if "ducks" in label:
        _pick("category", label["ducks"], setup["categories"])
    build.declare("sound", name)
    return {**label, "file": f"{name}.ogg"}


def _add_tune(build, setup, name, tune):
    label = _label(build, setup, "music", name, tune.without("number", "score"))
    score = build.source / "sound" / "music" / tune.need("score")
    if not score.is_file():
        raise ContentError(f"there is no score {score}", tune["score"])
    build.job(ROOT + label["file"], render.make_tune, score.read_text(), where=Where(str(score), 1),
              uses=[render.SOUND_FONT])
    return {**label, "loop_start": render.LOOP_START, "loop_end": table.WHOLE_FILE}


def _add_effect(build, setup, kind, name, effect):
    label = _label(build, setup, kind, name, effect.without("seconds", "level", "layers"))
    layers = [_layer(source.mapping(layer, name), setup.need("instruments"))
              for layer in source.sequence(effect.need("layers"), name)]
    build.job(ROOT + label["file"], render.make_effect, source.number(effect.need("seconds"), name),
              source.number(effect.get("level", 0), name), layers, where=name, uses=[render.SOUND_FONT])
    return label


def _layer(layer, instruments):
    layer.only("at", "gain", "pace", "synth", *instruments)
    sounds = layer.without("at", "gain", "pace")
    if len(sounds) != 1:
        raise ContentError("a layer has one instrument or one synth", layer)
    (maker, text), = sounds.items()
    placing = {key: source.number(layer.get(key, 0), layer) for key in ("at", "gain")}
    if maker == "synth":
        return {**placing, "synth": text}
    pace = source.number(layer.get("pace", NOTES_PER_SECOND), layer)
    return {**placing, "program": instruments[maker], "notes": text, "pace": pace}


def _in_table_order(tunes, effects, where):
    """The game plays music by number, so each tune keeps its place and the effects fill the rest."""
    count = len(tunes) + len(effects)
    if any(number not in range(count) for number in tunes):
        raise ContentError(f"a music number lies beyond the table's {count} labels", where)
    rest = iter(effects.items())
    return dict(tunes[number] if number in tunes else next(rest) for number in range(count))
