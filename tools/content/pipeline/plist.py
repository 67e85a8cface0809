"""XML property lists, and the cipher that the game's content is shipped in."""

import base64
import hashlib
import plistlib

from .source import plain


def dumps(value):
    return plistlib.dumps(plain(value), sort_keys=True)


def encipher(data, key_text):
    """AES-256-SIV, which is repeatable: Base64 of the tag followed by the ciphertext."""
    from cryptography.hazmat.primitives.ciphers.aead import AESSIV

    return base64.b64encode(AESSIV(hashlib.sha512(key_text.encode()).digest()).encrypt(data, None))
