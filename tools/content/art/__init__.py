"""Drawings: from a line of YAML to SVG, pixels, atlases and fonts."""
