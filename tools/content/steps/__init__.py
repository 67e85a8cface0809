"""One module for each kind of content; pipeline/runner.py finds them."""
