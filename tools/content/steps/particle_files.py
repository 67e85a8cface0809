"""Writes the effects that the particles step has read, once the palette is known."""

from effects.emitter import encode_effect

AFTER = ("particles", "art")


def run(build):
    for name, emitters in build.names("particle emitters").items():
        where = build.place("particle emitters", name)
        with build.guard(where):
            build.write(f"particles/{name}.psb", encode_effect(emitters), where=where)
