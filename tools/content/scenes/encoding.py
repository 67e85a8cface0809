"""The bytes of a compiled scene."""

import struct

MAGIC = b"ZVS1"


def encode(scene):
    return MAGIC + _value(scene)


def _text(text):
    data = text.encode()
    return struct.pack("<I", len(data)) + data


def _value(value):
    if isinstance(value, bool):
        return b"T" if value else b"F"
    if isinstance(value, int):
        return b"I" + struct.pack("<i", value)
    if isinstance(value, float):
        return b"R" + struct.pack("<f", value)
    if isinstance(value, str):
        return b"S" + _text(value)
    if isinstance(value, dict):
        return b"M" + struct.pack("<I", len(value)) + b"".join(_text(key) + _value(item) for key, item in value.items())
    return b"A" + struct.pack("<I", len(value)) + b"".join(map(_value, value))
