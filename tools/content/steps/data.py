"""content/data/*.yaml becomes enciphered property lists, by the schemas in content/schema/.

Each converted record is declared under its kind, so a later step finds all weapons in `build.names("weapon")`.
A file that is merged from several sources is in `build.names("data file")` under its kind.
"""

from pipeline import source
from pipeline.errors import unknown
from records import inherit
from records.schema import Schemas, Subject

BEFORE = ("art",)


def run(build):
    schemas = Schemas(build)
    documents = build.documents("data")
    for document in documents:
        with build.guard():
            for name, model in source.mapping(document.get("templates"), document).items():
                build.declare("template", name, model)

    sections = {kind: [] for kind in schemas.kinds}
    for document in documents:
        for kind, section in document.without("bundle", "templates").items():
            with build.guard():
                if kind not in sections:
                    raise unknown("kind of data", kind, sections)
                sections[kind].append((source.mapping(section, kind), document.get("bundle")))

    listed = {}
    for kind, schema in schemas.kinds.items():
        if not schema.get("single"):
            _write_records(build, schemas, kind, sections[kind], listed)
    for kind, schema in schemas.kinds.items():
        if schema.get("single") and sections[kind]:
            with build.guard():
                _write_single(build, schemas, kind, sections[kind], listed if kind == "manifest" else {})


def _write_records(build, schemas, kind, sections, listed):
    schema = schemas.kinds[kind]
    models = dict(build.names("template"))
    for section, _ in sections:
        models.update(section.without("defaults"))
    for section, bundle in sections:
        defaults = source.overlay(source.mapping(schema.get("defaults")), source.mapping(section.get("defaults")))
        for record_id, record in section.without("defaults").items():
            with build.guard(record_id):
                if not build.declare(kind, record_id, {}):
                    continue
                record = inherit.expand(record_id, source.mapping(record, record_id), defaults, models)
                subject = Subject(record_id, record.get("bundle", bundle))
                schemas.convert(schema.get("id", "text"), record_id, subject, record_id)
                result = schemas.convert(schema["fields"], record.without("bundle"), subject, record_id)
                build.names(kind)[record_id].update(result)
                if "manifest" in schema:
                    _list_in_manifest(schema["manifest"], record_id, result, listed)
                if "path" in schema:
                    build.write_plist(schemas.path_of(kind, record_id), result, subject.bundle, record_id)


def _list_in_manifest(listing, record_id, record, listed):
    """The entry is the record itself, a text, or a mapping together with the keys moved out of the record."""
    entry = listing.only("section", "entry", "move").get("entry")
    if entry is None:
        entry = record
    elif isinstance(entry, str):
        entry = entry.replace("$id", record_id)
    else:
        entry = {key: text.replace("$id", record_id) for key, text in entry.items()}
        entry.update({key: record.pop(key) for key in listing.get("move", []) if key in record})
    listed.setdefault(listing.need("section"), {})[record_id] = entry


def _write_single(build, schemas, kind, sections, additions):
    schema = schemas.kinds[kind]
    whole = None
    for section, _ in sections:
        whole = inherit.merge(whole, section)
    whole = source.overlay(source.mapping(schema.get("defaults")), whole)
    result = schemas.convert(schema["fields"], whole, Subject(kind, None), whole)
    for section, entries in additions.items():
        result.setdefault(section, {}).update(entries)
    build.declare("data file", kind, result, whole)
    build.write_plist(schema.need("path"), result, where=whole)
