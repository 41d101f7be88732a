#!/usr/bin/env python3
"""Writes a cosmetics catalogue at the game's real scale (20,000 items) to
tools/contentserver/content/scale/cosmetics-major.json, for trying the catalogue, its search and
its lists under load. It is a newer "cosmetics-major" (a higher version than the shipped one).

The file is several megabytes, so it is not committed: it is made on demand, in well under a
second and always the same, by this script (or by generate.py, which calls it).

    python3 tools/datagen/scale.py [--count N] [--out FILE]"""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import cosmetics  # noqa: E402
from common import SERVER_DIR, rng, slug  # noqa: E402

SCALE_COUNT = 20000
SCALE_VERSION = 12
SCALE_PATH = SERVER_DIR / "scale" / "cosmetics-major.json"
SCALE_UPDATED = "2024-12-01T09:00:00Z"


def build_scale(count=SCALE_COUNT):
    """The shipped catalogue first (so every known item keeps its id), then variants of it until
    `count` items: each variant is a new item of the same type and rarity with its own id and name,
    reusing the picture addresses of the item it varies, so no new picture is needed."""
    base = cosmetics.build_major()["cosmetics"]
    r = rng("cosmetics-scale")
    items = [dict(item) for item in base][:count]
    names = {item["name"] for item in items}
    edition = 0
    while len(items) < count:
        edition += 1
        for item in base:
            if len(items) >= count:
                break
            name = "%s %s %d" % (r.choice(cosmetics.STEMS), item["name"].split(" ")[-1], edition)
            while name in names:
                name += "+"
            names.add(name)
            variant = dict(item)
            variant["id"] = "%s_v%04d_%s" % (item["id"].split("_")[0], edition, slug(name, "_"))
            variant["name"] = name
            variant["bannerText"] = "" if r.random() < 0.9 else r.choice(cosmetics.CARD_BANNERS)
            items.append(variant)
    return {"version": SCALE_VERSION, "updated": SCALE_UPDATED, "cosmetics": items}


def write_scale(path=SCALE_PATH, count=SCALE_COUNT):
    """Writes the catalogue compactly; returns True when the file changed."""
    text = json.dumps(build_scale(count), ensure_ascii=False, separators=(",", ":")) + "\n"
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--count", type=int, default=SCALE_COUNT)
    parser.add_argument("--out", type=Path, default=SCALE_PATH)
    args = parser.parse_args()
    changed = write_scale(args.out, args.count)
    print("scale: %d cosmetics in %s (%s)" % (args.count, args.out, "written" if changed else "unchanged"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
