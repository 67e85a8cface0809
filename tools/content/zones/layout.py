"""A zone's routes as the graph that the player walks. A cell is a column a-g and a row from the bottom, such as c4."""

import dataclasses
import itertools
import math
import re

from pipeline.errors import ContentError

WIDTH = 640
TILE = 80
_COLUMNS = "abcdefg"
# The first column stands clear of the buttons along the left edge of the screen, and the first row of the gauge and
# refill chip along its foot, which the map cannot be scrolled above: the knight stands below and right of his spot.
_ORIGIN = (152, 270)
_PITCH = (70, 100)
# Room for the exit's marker under the top bar. A map is never lower than the tallest screen.
_HEADROOM = 270
_LEAST_HEIGHT = 1200
_SPOT_SPACING = 135
_TRAIL_SPACING = 64
# Nodes are laid this far apart along a curve, since the player walks straight from one to the next.
_NODE_STEP = 45
_CURVE_STEPS = 8
_STOP = re.compile(r"([a-g])(\d+)(?:=(\w+)(?:\+(\w+))?(?:@(\d{1,3}))?)?")


@dataclasses.dataclass
class Node:
    position: tuple
    cell: str = ""
    links: list = dataclasses.field(default_factory=list)


@dataclasses.dataclass
class Spot:
    node: int
    who: str
    prize: str
    number: int
    """The last part of its battle id."""
    where: object


class Layout:
    """The road runs from the start, which is node 0, to the exit. A trail begins at a cell of an earlier route."""

    def __init__(self, road, trails=()):
        self.nodes = []
        self.spots = []
        self.curves = []
        self._cells = {}
        self._stretches = []
        self.exit = self._add_route(road)[-1]
        for trail in trails:
            self._add_route(trail)
        self._number_battles()
        self._check_spots(road)
        self._check_crossings()
        top = max(node.position[1] for node in self.nodes) + _HEADROOM
        self.height = max(_LEAST_HEIGHT, math.ceil(top / TILE) * TILE)

    def is_dead_end(self, spot):
        return len(self.nodes[spot.node].links) == 1

    def bars_the_exit(self, spot):
        reached, frontier = {0, spot.node}, [0]
        while frontier:
            fresh = set(self.nodes[frontier.pop()].links) - reached
            reached |= fresh
            frontier += fresh
        return self.exit not in reached

    def _add_route(self, route):
        words = route.split()
        if len(words) < 2:
            raise ContentError("a route needs at least two cells", route)
        if self.nodes and words[0].partition("=")[0] not in self._cells:
            raise ContentError(f"a trail must begin at a cell of an earlier route, not at '{words[0]}'", route)
        stops = [self._add_stop(word, route) for word in words]
        points = [self.nodes[stop].position for stop in stops]
        padded = [points[0], *points, points[-1]]
        curve = [points[0]]
        for index, (first, last) in enumerate(itertools.pairwise(stops)):
            if first == last:
                raise ContentError(f"'{self.nodes[first].cell}' is linked to itself", route)
            controls = padded[index : index + 4]
            self._link(first, last, controls, route)
            curve += [_spline(controls, step / _CURVE_STEPS) for step in range(1, _CURVE_STEPS + 1)]
        self.curves.append(curve)
        return stops

    def _add_stop(self, word, route):
        match = _STOP.fullmatch(word)
        if not match:
            raise ContentError(f"'{word}' is not a stop such as c4, c4=wolf, c4=wolf+chest or c4=wolf@2", route)
        column, row, who, prize, number = match.groups()
        cell = column + row
        if cell not in self._cells:
            self._cells[cell] = len(self.nodes)
            position = (_ORIGIN[0] + _PITCH[0] * _COLUMNS.index(column), _ORIGIN[1] + _PITCH[1] * int(row))
            self.nodes.append(Node(position, cell))
        if who:
            self.spots.append(Spot(self._cells[cell], who, prize, number and int(number), route))
        return self._cells[cell]

    def _link(self, first, last, controls, route):
        """At least one plain node lies between two cells, so that no two spots are neighbours."""
        steps = max(2, round(math.dist(controls[1], controls[2]) / _NODE_STEP))
        between = range(len(self.nodes), len(self.nodes) + steps - 1)
        self.nodes += [Node(_spline(controls, step / steps)) for step in range(1, steps)]
        for one, other in itertools.pairwise([first, *between, last]):
            self.nodes[one].links.append(other)
            self.nodes[other].links.append(one)
        self._stretches.append(((first, last), [first, *between, last], route))

    def _number_battles(self):
        taken = set()
        for spot in (spot for spot in self.spots if spot.number is not None):
            if spot.number in taken:
                raise ContentError(f"two spots have the battle number {spot.number}", spot.where)
            taken.add(spot.number)
        free = (number for number in itertools.count() if number not in taken)
        for spot in self.spots:
            if spot.number is None:
                spot.number = next(free)

    def _check_spots(self, road):
        markers = [(0, road), (self.exit, road), *((spot.node, spot.where) for spot in self.spots)]
        for (one, _), (other, route) in itertools.combinations(markers, 2):
            cells = self.nodes[one].cell, self.nodes[other].cell
            if one == other:
                raise ContentError(f"'{cells[0]}' holds the start, the exit or another spot already", route)
            if math.dist(self.nodes[one].position, self.nodes[other].position) < _SPOT_SPACING:
                raise ContentError("the spots at '%s' and '%s' are too close to tap apart" % cells, route)

    def _check_crossings(self):
        """What looks like a junction must be one."""
        for (ends, nodes, _), (other_ends, others, route) in itertools.combinations(self._stretches, 2):
            if set(ends) & set(other_ends):
                continue
            pairs = itertools.product(nodes, others)
            if any(math.dist(self.nodes[a].position, self.nodes[b].position) < _TRAIL_SPACING for a, b in pairs):
                cells = [self.nodes[end].cell for end in (*ends, *other_ends)]
                raise ContentError("the stretches {}-{} and {}-{} touch without a cell in common".format(*cells), route)


def _spline(controls, t):
    """The Catmull-Rom curve between the middle two of four points."""
    return tuple(
        round((2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t**2 + (3 * b - a - 3 * c + d) * t**3) / 2)
        for a, b, c, d in zip(*controls)
    )
