"""Unfolds repeats, variables and components, leaving only the kinds of node that the compiler knows."""

from typing import NamedTuple

from pipeline import source, template
from pipeline.errors import ContentError, place_of, unknown

_DEEPEST = 40
_DRAWN_KINDS = ("sprite", "slice", "button")


class Item(NamedTuple):
    """A node's kind is its first key. Options without a value are left out, except that one."""

    kind: str
    options: source.Map
    children: list
    variables: dict


class Expander:
    def __init__(self, kinds, components):
        self._kinds = kinds
        self._components = components

    def items(self, nodes, variables, where=None, depth=0):
        if depth > _DEEPEST:
            raise ContentError("this component contains itself", place_of(nodes, where))
        items = []
        for node in source.sequence(nodes, where):
            node = source.mapping(node, place_of(nodes, where))
            for scope in template.scopes(node, variables):
                items += self._unfold(node, scope, depth)
        return items

    def _unfold(self, node, variables, depth):
        own = node.without("children", *template.SCOPE_KEYS)
        children = self.items(node.get("children"), variables, node, depth + 1)
        kind = next(iter(own), None)
        if kind is None:
            return children
        # A drawing keeps its variables for the studio, as its layers may have repeats of their own.
        is_drawn = kind in _DRAWN_KINDS and isinstance(own[kind], dict)
        options = template.substitute(own.without(kind) if is_drawn else own, variables)
        if is_drawn:
            options[kind] = own[kind]
        options = options.without(*(key for key, value in options.items() if value is None and key != kind))
        if kind in self._kinds:
            return [Item(kind, options, children, variables)]
        if kind not in self._components:
            raise unknown("kind of node", kind, [*self._kinds, *self._components])
        return [self._instantiate(kind, options, children, depth)]

    def _instantiate(self, kind, options, children, depth):
        """Options that are not parameters go to the component's root node, and so do the children."""
        component = source.mapping(self._components[kind], kind)
        if component.where.file != kind.where.file:
            # A fault in a shared component is nearly always in what it was given, so it is reported where it is used.
            component = source.adopt(source.plain(component), kind.where)
        parameters = source.mapping(component.get("with"), component)
        variables = {"value": options[kind]}
        for name, default in parameters.items():
            given = options[kind] if name == "value" else options.get(name)
            variables[name] = template.substitute(default, variables) if given is None else given
        roots = self.items([component.without("with")], variables, component, depth + 1)
        if len(roots) != 1:
            raise ContentError(f"the component '{kind}' must be one node", component)
        root = roots[0]
        return root._replace(
            options=source.overlay(root.options, options.without(kind, *parameters)), children=root.children + children
        )
