"""Records that take after others: `like`, `with`, and the merging of one file from several sources."""

from pipeline import source, template
from pipeline.errors import ContentError, place_of, unknown


def expand(record_id, record, defaults, models):
    """The record laid over its models and those over `defaults`, with `$id` and its `with` values filled in."""
    whole = source.overlay(defaults, with_models(record, models, (record_id,)))
    variables = {"id": record_id, **source.mapping(whole.get("with"), whole)}
    variables = {**variables, **template.substitute(variables, variables)}
    return template.substitute(whole.without("like", "with"), variables)


def with_models(record, models, trail=()):
    """The record laid over those that its `like` names."""
    names = record.get("like", [])
    result = source.mapping(None, record)
    for name in names if isinstance(names, list) else [names]:
        if str(name) in trail:
            raise ContentError(f"'{name}' takes after itself", record.at("like"))
        if str(name) not in models:
            raise unknown("template or record", name, models, record.at("like"))
        model = source.mapping(models[str(name)], record)
        result = source.overlay(result, with_models(model, models, (*trail, str(name))))
    return source.overlay(result, record)


def merge(first, second, where=None):
    """Two sources' shares of one file: mappings are combined, lists joined, and other values must agree."""
    if first is None or second is None:
        return second if first is None else first
    if isinstance(first, dict) and isinstance(second, dict):
        result = source.placed(source.Map(first), place_of(first))
        for key, value in second.items():
            result[key] = merge(first.get(key), value, key)
        return result
    if isinstance(first, list) and isinstance(second, list):
        return source.placed(source.Seq(first + second), place_of(first))
    if first != second:
        raise ContentError(f"'{where}' is given another value elsewhere", where)
    return first
