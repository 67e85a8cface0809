"""The sound table in its plain layout, as rurered/table/SoundTableParse.cpp reads it."""

import struct

LOAD_TYPES = {"stream": 0, "memory": 1, "cache": 2}
WHOLE_FILE = -1

# The fields of a label after its name and file, in file order, each with its default. Times are milliseconds.
LABEL_FIELDS = {
    "load": "memory", "volume": 1.0, "category": "", "group": "", "priority": 0, "loop_start": 0, "loop_end": 0,
    "fade_in": 0, "fade_out": 0, "pan": 0.0, "pitch": 0, "refuse_at_limit": False, "reserve": False,
    "max_playbacks": 0, "ducks": "", "duck_delay": 0, "duck_fade": 0, "duck_release": 0, "ducked_level": 1.0,
    "resume": False, "resume_fade_in": 0, "pause_fade": 0, "unpause_fade": 0,
}


def encode(ports, masters, categories, labels):
    """Each of the last three maps a name to its settings, in table order."""
    fields = [ports, len(masters)]
    for name, master in masters.items():
        fields += [name, float(master["volume"])]
    fields.append(len(categories))
    for name, category in categories.items():
        fields += [name, category["max_playbacks"], float(category["volume"]), category["priority"], category["master"]]
    fields.append(len(labels))
    for name, label in labels.items():
        values = {key: type(default)(label.get(key, default)) for key, default in LABEL_FIELDS.items()}
        values["load"] = LOAD_TYPES[values["load"]]
        fields += [name, label["file"], *values.values()]
    return b"".join(map(_field, fields))


def _field(value):
    if isinstance(value, str):
        return _field(len(value.encode())) + value.encode()
    return struct.pack("<f" if isinstance(value, float) else "<i", value)
