"""The campaign's short sources, and the records that follow from them."""
