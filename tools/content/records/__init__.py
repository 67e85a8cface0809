"""Data records: their schemas and templates."""
