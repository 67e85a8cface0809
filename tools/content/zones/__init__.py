"""Zones: from a few routes on a grid to a graph, a painting and the files that the game loads."""
