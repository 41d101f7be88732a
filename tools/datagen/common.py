"""Shared helpers of the data generator: seeded randomness, names, pictures and file output."""

import hashlib
import json
import random
import re
from pathlib import Path

REPO_ROOT = Path(__file__).resolve().parents[2]
DATA_DIR = REPO_ROOT / "resources" / "Data"
MANIFEST_PATH = REPO_ROOT / "resources" / "picture-manifest.json"
SERVER_DIR = REPO_ROOT / "tools" / "contentserver" / "content"

SHIPPED_VERSION = 10
SERVER_VERSION = 11
PATREON_SHIPPED_VERSION = 5
PATREON_SERVER_VERSION = 6
# The apps-and-contacts list is compared with the served copy by its own version, which starts low
# so that the maker's served list (a higher version) replaces the shipped one.
SOCIAL_SHIPPED_VERSION = 1

# Reserved host for remote pictures; the desktop build maps it onto the local content server.
CDN_BASE = "https://cdn.skarveld.example"

RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic"]

PICTURE_NAME = re.compile(r"^[A-Za-z0-9 _-]+$")


def rng(topic):
    """A random generator of its own for each topic, so that adding content to one set never
    shifts the numbers of another."""
    seed = int.from_bytes(hashlib.sha256(("skarveld:" + topic).encode()).digest()[:8], "big")
    return random.Random(seed)


def slug(text, sep="-"):
    """Lower-case ASCII words joined by `sep`; apostrophes vanish, other punctuation splits."""
    text = text.replace("'", "").replace("+", " plus")
    words = re.findall(r"[a-z0-9]+", text.lower())
    return sep.join(words)


def picture(name):
    """Checks that a picture name is a plain name before it goes into a record."""
    if not PICTURE_NAME.match(name):
        raise ValueError("picture name is not plain: %r" % name)
    return name


def clean_name(name):
    """The lookup key of video lists: apostrophes removed, trimmed, lower-cased."""
    return name.replace("'", "").strip().lower()


def video_id(*parts):
    """A stable eleven-character video identifier."""
    digest = hashlib.sha256("|".join(parts).encode()).digest()
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"
    return "".join(alphabet[b % 64] for b in digest[:11])


def hex_id(*parts, length=24):
    return hashlib.sha256("|".join(parts).encode()).hexdigest()[:length]


def holder_list(records, version=SHIPPED_VERSION):
    return {"version": version, "data": records}


def holder_single(record, version=SHIPPED_VERSION):
    return {"version": version, "singleData": record}


def dump(obj):
    return json.dumps(obj, ensure_ascii=False, indent=1) + "\n"


def write_json(path, obj):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = dump(obj)
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return False
    path.write_text(text, encoding="utf-8")
    return True


def rounded(value, digits=2):
    """Rounds and drops a useless fraction so that whole numbers are written as integers."""
    value = round(value, digits)
    return int(value) if float(value).is_integer() else value
