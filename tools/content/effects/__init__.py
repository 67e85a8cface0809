"""Particle effects."""
