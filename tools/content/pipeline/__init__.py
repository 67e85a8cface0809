"""The machinery that every step of the content build shares."""
