"""Scenes: from YAML and the kit of components to the format of docs/scene-format.md."""
