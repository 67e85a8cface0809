"""Renders tunes and effects, and writes the sound table."""
