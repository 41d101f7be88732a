#!/usr/bin/env python3
"""Consistency checker of the shipped data sets and the content server's copies.

Reads the files as written (not the generator's memory) and exits non-zero when a set is missing
or malformed, or when one set names something that another does not hold."""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from common import (CDN_BASE, DATA_DIR, MANIFEST_PATH, PATREON_SHIPPED_VERSION, PICTURE_NAME, RARITIES,  # noqa: E402
                    SERVER_DIR, SOCIAL_SHIPPED_VERSION, clean_name)
from cosmetics import merge  # noqa: E402
from generic import LOCAL_RARITIES  # noqa: E402
from resources import sprite_name  # noqa: E402

MAX_FILE_BYTES = 1_000_000

# set name -> holder ("data", "singleData", "array" or "document")
SETS = {
    "colors": "data", "topics": "singleData", "basic_info": "data", "basic_info-FR": "data",
    "basic_info-DE": "data", "basic_info-ES": "data", "basic_info-PT-BR": "data", "tips": "data",
    "tips-FR": "data", "tips-PT-BR": "data", "pvptips": "data", "pvptips-FR": "data", "pvptips-DE": "data",
    "pvptips-PT-BR": "data", "mcredits": "data", "patreon": "data", "cosmetics-major": "document",
    "cosmetics-minor": "document", "cosmetics-upcoming": "document", "missionicons": "data",
    "heroesv2": "singleData", "stw_weapons": "data", "monsters": "data", "traps": "data", "resources": "array",
    "mythicleads": "array", "defenders": "array", "cbrewards": "array", "dailyrewards": "array",
    "pvpweps": "data", "bpdata": "singleData", "brtrackables": "data", "pvpitems": "data",
    "maplocations": "data", "mapmarkers": "data", "youtube": "data", "backbling-yt": "data",
    "glider-yt": "data", "leaks-yt": "data", "outfit-yt": "data", "pickaxe-yt": "data", "trail-yt": "data",
    "wrap-yt": "data", "music-yt": "data", "other-yt": "data", "showcase-yt": "data",
    "qorvudev": "document", "Migration/weaponmigration": "array",
}

SERVER_SETS = {
    "app-data/prod/traps.json": ("traps", 11), "app-data/prod/heroesv2.json": ("heroesv2", 11),
    "app-data/prod/mcredits.json": ("mcredits", 11), "app-data/prod/missionicons.json": ("missionicons", 11),
    "app-data/prod/pvpweps.json": ("pvpweps", 11), "app-data/prod/bpdata.json": ("bpdata", 11),
    "app-data/prod/cosmetics-minor.json": ("cosmetics-minor", 11),
    "app-data/prod/cosmetics-upcoming.json": ("cosmetics-upcoming", 11),
    "app-data/emotes/outfit-yt.json": ("outfit-yt", 11), "eternals/patreon.json": ("patreon", 6),
}

WEAPON_CATEGORIES = ["Assault Rifles", "Shotguns", "SMGs", "Pistols", "Sniper Rifles", "Explosive Weapons",
                     "Swords", "Axes", "Spears", "Scythes", "Clubs", "Hardware"]
HERO_CLASSES = ["Soldier", "Constructor", "Outlander", "Ninja"]
CORRECTED_WEAPON_NAMES = ["Ol' Betsy", "Semi-Auto Shotgun", "Over-Under Shotgun", "Automatic Shotgun",
                          "Light Machine Gun", "Powered Laser Rifle", "Double-Barreled Shotgun", "Steamroller",
                          "Steamroller+", "Hydraulic Sniper Rifle", "Burst Assault Rifle", "Automatic Sniper Rifle",
                          "Hydraulic Assault Rifle", "Dragon Sniper Rifle"]

# category operation -> (type keys, default rarity)
COSMETIC_CATEGORIES = {
    "Outfits": (["outfit"], "legendary"), "Back Blings": (["backpack", "pet"], "epic"),
    "Pets": (["pet"], "epic"), "Gliders": (["glider", "umbrella"], "legendary"), "Pickaxes": (["pickaxe"], "epic"),
    "Emotes": (["emote"], "epic"), "Emojis": (["emoji"], "uncommon"), "Sprays": (["spray"], "uncommon"),
    "Toys": (["toy"], "epic"), "Wraps": (["wrap"], "rare"), "Skydives": (["skydive"], "rare"),
    "Loading Screens": (["loading"], "uncommon"), "Music": (["music"], "rare"), "Bundles": (["bundle"], "epic"),
    "Lego Outfits": (["lego-outfit"], "epic"),
    "Festival": (["drums", "guitar", "microphone", "bass", "aura", "jam-tracks", "keytar"], "uncommon"),
    "Rocket Racing": (["car-body", "car-decal", "car-wheels"], "rare"),
}
VIDEO_SET_TYPES = {"backbling-yt": "backpack", "glider-yt": "glider", "leaks-yt": "leaks", "outfit-yt": "outfit",
                   "pickaxe-yt": "pickaxe", "trail-yt": "skydive", "wrap-yt": "wrap", "music-yt": "music",
                   "other-yt": "other", "showcase-yt": "showcase"}
LANGUAGE_SETS = {"basic_info": ["FR", "DE", "ES", "PT-BR"], "tips": ["FR", "PT-BR"], "pvptips": ["FR", "DE", "PT-BR"]}


class Checker:
    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition

    def load(self, path, label):
        if not self.expect(path.is_file(), "%s: missing (%s)" % (label, path)):
            return None
        self.expect(path.stat().st_size < MAX_FILE_BYTES, "%s: larger than 1 MB" % label)
        try:
            return json.loads(path.read_text(encoding="utf-8"))
        except ValueError as error:
            self.failures.append("%s: does not parse: %s" % (label, error))
            return None

    def records(self, doc, holder, label, version):
        """The records of a document with the given holder, after checking its frame."""
        if doc is None:
            return None
        if holder == "array":
            self.expect(isinstance(doc, list), "%s: not a top-level array" % label)
            return doc if isinstance(doc, list) else None
        if not self.expect(isinstance(doc, dict), "%s: not an object" % label):
            return None
        self.expect(doc.get("version") == version, "%s: version %r, expected %d" % (label, doc.get("version"), version))
        if holder == "document":
            return doc
        other = "singleData" if holder == "data" else "data"
        self.expect(other not in doc, "%s: holds both data and singleData" % label)
        value = doc.get(holder)
        wanted = list if holder == "data" else dict
        if not self.expect(isinstance(value, wanted), "%s: member %s missing or of the wrong kind" % (label, holder)):
            return None
        return value

    def unique(self, names, label):
        seen = set()
        for n in names:
            self.expect(n not in seen, "%s: %r appears twice" % (label, n))
            seen.add(n)

    def plain(self, name, label):
        self.expect(isinstance(name, str) and bool(PICTURE_NAME.match(name)),
                    "%s: picture name %r is not plain" % (label, name))


def load_shipped(c):
    d = {}
    for name, holder in SETS.items():
        version = {"patreon": PATREON_SHIPPED_VERSION, "qorvudev": SOCIAL_SHIPPED_VERSION}.get(name, 10)
        d[name] = c.records(c.load(DATA_DIR / name, name), holder, name, version)
    return d


def check_heroes(c, data, label, minimum=8):
    classes = {cls["name"]: cls for cls in data["classes"]}
    c.expect(sorted(classes) == sorted(HERO_CLASSES), "%s: classes are %s" % (label, sorted(classes)))
    perks = {p["name"] for p in data["perks"]}
    team = {t["name"] for t in data["teamPerks"]}
    c.unique([p["name"] for p in data["perks"]], label + " perks")
    c.unique([t["name"] for t in data["teamPerks"]], label + " team perks")
    class_names = [p["name"] for cls in data["classes"] for p in cls["perks"] + cls["abilities"]]
    c.unique(class_names, label + " class perks and abilities")
    abilities = set(class_names)
    for p in data["perks"] + data["teamPerks"]:
        c.expect(p["linkedAbility"] == "" or p["linkedAbility"] in abilities,
                 "%s: %s links the unknown ability %r" % (label, p["name"], p["linkedAbility"]))
        c.plain(p["img"], label)
    for cls in data["classes"]:
        for p in cls["perks"] + cls["abilities"]:
            c.plain(p["img"], label)
    c.unique([h["name"] for h in data["heroes"]], label + " heroes")
    for h in data["heroes"]:
        where = "%s: hero %s" % (label, h["name"])
        c.plain(h["img"], where)
        if not c.expect(h["cls"] in classes, where + " has the unknown class " + h["cls"]):
            continue
        c.expect(h["perk"] in perks, where + " names the unknown perk " + h["perk"])
        c.expect(h["teamPerk"] == "" or h["teamPerk"] in team, where + " names the unknown team perk " + h["teamPerk"])
        own = {a["name"] for a in classes[h["cls"]]["abilities"]}
        c.expect(len(h["abilities"]) >= 3, where + " lists fewer than three abilities")
        for a in h["abilities"]:
            c.expect(a in own, where + " names the ability %r of no %s" % (a, h["cls"]))
        c.expect(h["rarities"] and all(0 <= r <= 5 for r in h["rarities"]), where + " has bad rarities")
    for cls in HERO_CLASSES:
        n = sum(1 for h in data["heroes"] if h["cls"] == cls)
        c.expect(n >= minimum, "%s: %d %s heroes, fewer than %d" % (label, n, cls, minimum))


def check_recipe(c, ingredients, resource_pictures, where, limit):
    c.expect(0 < len(ingredients) <= limit, "%s: %d ingredients" % (where, len(ingredients)))
    for i in ingredients:
        c.expect(sprite_name(i["name"]) in resource_pictures, "%s: ingredient %r is no resource" % (where, i["name"]))
        c.expect(isinstance(i["quantity"], int) and i["quantity"] > 0, "%s: bad quantity" % where)


def check_traps(c, traps, resource_pictures, label, minimum=15):
    c.expect(len(traps) >= minimum, "%s: %d traps" % (label, len(traps)))
    c.unique([t["title"] for t in traps], label + " titles")
    kinds = {t["type"] for t in traps}
    c.expect({"Wall", "Ceiling", "Floor"} <= kinds, "%s: trap types %s" % (label, sorted(kinds)))
    c.expect(bool(kinds - {"Wall", "Ceiling", "Floor"}), "%s: no floor trap of another spelling" % label)
    for t in traps:
        c.plain(t["img"], label)
        c.expect(len(t["versions"]) > 0, "%s: %s has no versions" % (label, t["title"]))
        c.unique([v["rarity"] for v in t["versions"]], "%s: %s rarities" % (label, t["title"]))
        for v in t["versions"]:
            where = "%s: %s (%s)" % (label, t["title"], v["rarity"])
            c.expect(v["rarity"] in RARITIES, where + " has no rarity name")
            for key in ("damage", "delay", "critchance", "knockback", "durability", "impact"):
                c.expect(isinstance(v[key], int), "%s: %s is not an integer" % (where, key))
            check_recipe(c, v["ingredients"], resource_pictures, where, 4)


def check_weapons(c, d, resource_pictures):
    weapons = d["stw_weapons"]
    c.expect(len(weapons) >= 60, "stw_weapons: %d weapons" % len(weapons))
    c.unique([w["weaponID"] for w in weapons], "stw_weapons ids")
    for side in ("Ranged", "Melee"):
        c.unique([w["name"] + "(" + w["rarity"][0] + ")" for w in weapons if (w["weaponType"] == "Ranged") == (side == "Ranged")],
                 "stw_weapons %s picker names" % side)
    categories = {w["weaponCategory"] for w in weapons}
    c.expect(categories == set(WEAPON_CATEGORIES), "stw_weapons: categories %s" % sorted(categories))
    for w in weapons:
        where = "stw_weapons: " + w["name"]
        c.expect(w["rarity"] in RARITIES, where + " has no rarity name")
        c.expect(w["weaponType"] in ("Ranged", "Melee"), where + " has weapon type " + w["weaponType"])
        ranged = WEAPON_CATEGORIES.index(w["weaponCategory"]) < 6 if w["weaponCategory"] in WEAPON_CATEGORIES else None
        c.expect(ranged == (w["weaponType"] == "Ranged"), where + " has a weapon type of the other side")
        stats = {s["stat"] for s in w["stats"]}
        needed = {"DmgPB", "Durability"} | ({"FiringRate", "ClipSize", "AmmoCostPerFire"} if ranged else {"AttackSpeed"})
        c.expect(needed <= stats, where + " lacks stats " + ", ".join(sorted(needed - stats)))
        check_recipe(c, w["recipe"], resource_pictures, where, 6)
    # The comparison's rules each have weapons that show them: a missing stat, a crit chance
    # that rounds to even, an ammunition cost above one.
    def values(key):
        return [next((s["value"] for s in w["stats"] if s["stat"] == key), None) for w in weapons]
    c.expect(None in values("HeadshotMulti"), "stw_weapons: every weapon has a headshot multiplier")
    c.expect(None in values("DurabilityPerUse"), "stw_weapons: every weapon wears out")
    c.expect(0.25 in values("DiceCritChance"), "stw_weapons: no crit chance of 0.25")
    c.expect(any(v is not None and v > 1 for v in values("AmmoCostPerFire")), "stw_weapons: no ammunition cost above 1")
    ids = {w["weaponID"] for w in weapons}
    names = {w["name"] for w in weapons}
    migration = d["Migration/weaponmigration"]
    for entry in migration:
        c.expect(entry["weaponID"] in ids, "weaponmigration: unknown weapon id " + entry["weaponID"])
    migrated = {e["name"] for e in migration}
    c.expect("Steamroller" in migrated, "weaponmigration: no entry named Steamroller")
    for name in CORRECTED_WEAPON_NAMES:
        if name in names:
            c.expect(name in migrated, "weaponmigration: no entry for " + name)


def catalogue_of(major, minor, c, label):
    c.unique([m["id"] for m in major["cosmetics"]], label + " major ids")
    return merge(major, minor)


def check_cosmetics(c, d, colors):
    major, minor, upcoming = d["cosmetics-major"], d["cosmetics-minor"], d["cosmetics-upcoming"]
    c.expect(len(major["cosmetics"]) >= 300, "cosmetics-major: %d items" % len(major["cosmetics"]))
    major_ids = {m["id"] for m in major["cosmetics"]}
    replacing = [m for m in minor["cosmetics"] if m["id"] in major_ids]
    c.expect(len(replacing) > 0, "cosmetics-minor: replaces no catalogue item")
    c.expect(len(replacing) < len(minor["cosmetics"]), "cosmetics-minor: adds no new item")
    c.unique([m["id"] for m in minor["cosmetics"]], "cosmetics-minor ids")
    catalogue = catalogue_of(major, minor, c, "cosmetics")
    for item in catalogue:
        where = "cosmetics: " + item["id"]
        c.expect(item["rarity"] in colors, where + " has the rarity %r without a colour" % item["rarity"])
        for key in ("icon", "png", "featured"):
            url = item["images"][key]
            c.expect(url == "false" or url.startswith(CDN_BASE + "/"), where + " has the image address " + url)
    for title, (types, rarity) in COSMETIC_CATEGORIES.items():
        for t in types:
            c.expect(any(i["type"] == t for i in catalogue), "cosmetics: no item of type " + t)
        c.expect(any(i["type"] in types and i["rarity"] == rarity for i in catalogue),
                 "cosmetics: %s has no %s item" % (title, rarity))
    c.unique([u["id"] for u in upcoming["upcoming"]], "cosmetics-upcoming ids")
    for u in upcoming["upcoming"]:
        c.expect(any(len(piece) == 24 for piece in u["images"]["icon"].split("/")),
                 "cosmetics-upcoming: %s has no 24-character image id" % u["name"])
        c.expect(u["rarity"] in colors, "cosmetics-upcoming: %s has a rarity without a colour" % u["name"])
    outfits = {u["name"] for u in upcoming["upcoming"] if u["type"] == "outfit"}
    legos = {u["name"] for u in upcoming["upcoming"] if u["type"] == "lego-outfit"}
    c.expect(outfits & legos, "cosmetics-upcoming: no outfit with a Lego version")
    return catalogue


def video_entry_found(catalogue_names_by_type, set_type, name):
    if set_type == "other":
        return any(name in names for names in catalogue_names_by_type.values())
    if set_type == "showcase":
        set_type = "outfit"
    types = {"backpack": ["backpack", "pet"], "glider": ["glider", "umbrella"]}.get(set_type, [set_type])
    return any(name in catalogue_names_by_type.get(t, set()) for t in types)


def check_videos(c, sets, catalogue, upcoming, label):
    by_type = {}
    for item in catalogue:
        by_type.setdefault(item["type"], set()).add(clean_name(item["name"]))
    leaks = {clean_name(u["name"]) for u in upcoming["upcoming"]}
    for set_name, entries in sets.items():
        if entries is None:
            continue
        c.unique([e["name"] for e in entries], "%s %s names" % (label, set_name))
        if set_name == "youtube":
            for e in entries:
                c.expect(e["name"] in by_type.get("emote", set()), "%s youtube: %r is no emote" % (label, e["name"]))
                c.expect(len(e["vids"]) > 0, "%s youtube: %r has no video" % (label, e["name"]))
            continue
        set_type = VIDEO_SET_TYPES[set_name]
        for e in entries:
            if set_type == "leaks":
                ok = e["name"] in leaks
            else:
                ok = video_entry_found(by_type, set_type, e["name"])
            c.expect(ok, "%s %s: %r names no cosmetic" % (label, set_name, e["name"]))
            c.expect(len(e["vid"]) >= 6, "%s %s: %r has a short video id" % (label, set_name, e["name"]))


def check_languages(c, d):
    for stem, langs in LANGUAGE_SETS.items():
        english = d[stem]
        c.expect(8 <= len(english) <= 15, "%s: %d entries" % (stem, len(english)))
        for lang in langs:
            other = d[stem + "-" + lang]
            c.expect(len(other) == len(english), "%s-%s: %d entries, English has %d" % (stem, lang, len(other), len(english)))
            for a, b in zip(english, other):
                c.expect(b["title"] and b["text"] and b["text"] != a["text"],
                         "%s-%s: %r is not translated" % (stem, lang, a["title"]))


def check_rest(c, d, colors):
    c.expect(set(LOCAL_RARITIES) <= colors, "colors: missing " + ", ".join(sorted(set(LOCAL_RARITIES) - colors)))
    c.expect(len(d["monsters"]) >= 10, "monsters: %d entries" % len(d["monsters"]))
    for m in d["monsters"]:
        c.plain(m["title"].replace(" ", ""), "monsters")
    icons = d["missionicons"]
    names = [i["name"] for i in icons]
    c.unique(names, "missionicons names")
    for i in icons:
        c.plain(i["icon"], "missionicons")
        if "(group)" not in i["name"]:
            c.expect(i["name"] + " (group)" in names, "missionicons: %s has no group variant" % i["name"])
    cb = d["cbrewards"]
    c.expect([r["level"] for r in cb] == list(range(1, 501)), "cbrewards: levels are not 1 to 500")
    daily = d["dailyrewards"]
    c.expect([r["day"] for r in daily] == list(range(1, 337)), "dailyrewards: days are not 1 to 336")
    c.expect(len(d["mythicleads"]) > 0 and all(0 < len(g["leaders"]) <= 3 for g in d["mythicleads"]),
             "mythicleads: empty groups or more than three leaders")
    c.expect(len(d["defenders"]) > 0 and all(all(0 <= r <= 4 for r in g["rarities"]) for g in d["defenders"]),
             "defenders: rarities outside Common to Legendary")
    c.expect(len(d["bpdata"]["sections"]) >= 8, "bpdata: fewer than 8 sections")
    c.expect(len(d["brtrackables"]) >= 2, "brtrackables: fewer than 2 trackables")
    c.expect(len(d["maplocations"]) > 0, "maplocations: empty")
    for layer in d["mapmarkers"]:
        for group in layer["markers"]:
            for coord in group["coords"]:
                c.expect(0 <= coord["lat"] <= 2048 and 0 <= coord["lng"] <= 2048,
                         "mapmarkers: %s has a marker off the map" % layer["markerName"])
    c.expect(len(d["mcredits"]) > 0 and all(isinstance(n, str) for n in d["mcredits"]), "mcredits: not a list of names")
    c.expect(len(d["patreon"]) > 0, "patreon: empty")
    topics = d["topics"]
    for group in ("llamaTopics", "lowAlertTopics", "highAlertTopics", "stormTopics", "groupTopics"):
        c.expect(len(topics.get(group, [])) > 0, "topics: %s empty" % group)
    social = d["qorvudev"]
    c.expect(any(a["icon"] == "skarveld-lantern" for a in social["apps"]), "qorvudev: this app is not listed")
    for weapon_type in d["pvpweps"]:
        c.unique([w["rarity"] for w in weapon_type["weapons"]], "pvpweps " + weapon_type["name"])


def referenced_pictures(d):
    """(folder, name) of every picture that a shipped record names."""
    refs = []
    h = d["heroesv2"]
    refs += [("Images/Heroes/", x["img"]) for x in h["heroes"]]
    refs += [("Images/PerkIcons/", x["img"]) for x in h["perks"] + h["teamPerks"]]
    refs += [("Images/PerkIcons/", x["img"]) for cls in h["classes"] for x in cls["perks"] + cls["abilities"]]
    refs += [("Images/Traps/", t["img"]) for t in d["traps"]]
    refs += [("Images/Monsters/", m["title"].replace(" ", "")) for m in d["monsters"]]
    refs += [("Images/Resources/", r["img"]) for r in d["resources"]]
    refs += [("Images/Resources/", sprite_name(i["name"])) for w in d["stw_weapons"] for i in w["recipe"]]
    refs += [("Images/Missions/", i["icon"]) for i in d["missionicons"]]
    refs += [("Images/pvpweps/", w["img"]) for t in d["pvpweps"] for w in t["weapons"]]
    refs += [("Images/BR/", i["img"]) for i in d["pvpitems"]]
    refs += [("Images/BP/", ch["reward"]) for s in d["bpdata"]["sections"] for ch in s["challenges"]
             if "tiers" not in ch["reward"] and len(ch["reward"]) > 1]
    refs += [("Images/ContactApps/", a["icon"]) for a in d["qorvudev"]["apps"] + d["qorvudev"]["contacts"]]
    t = d["topics"]
    refs += [("Images/Shared/", x["icon"]) for g in t.values() for x in g]
    refs += [("Images/Shared/", layer["icon"]) for layer in d["mapmarkers"]]
    refs += [("Images/Shared/", g["icon"]) for layer in d["mapmarkers"] for g in layer["markers"]]
    refs += [("Images/Shared/", n) for n in ("NA", "unknown", "loading", "VBucks")]
    refs += [("Images/Heroes/", "NA")]
    refs += [("Images/UI/", "rarity-" + r) for r in LOCAL_RARITIES]
    refs += [("Images/ItemTypes/", w["weaponCategory"]) for w in d["stw_weapons"]]
    refs += [("Images/Jobs/", g["img"]) for g in d["mythicleads"]]
    refs += [("Images/Personalities/", l["personality"]) for g in d["mythicleads"] for l in g["leaders"]]
    refs += [("Images/Defenders/", g["img"]) for g in d["defenders"]]
    return refs


def check_manifest(c, d):
    manifest = c.load(MANIFEST_PATH, "picture-manifest.json")
    if manifest is None:
        return
    listed = {folder: {e["name"] for e in entries} for folder, entries in manifest.items()}
    for folder, entries in manifest.items():
        names = [e["name"] for e in entries]
        c.expect(names == sorted(names), "picture-manifest.json: %s is not sorted" % folder)
        for e in entries:
            c.plain(e["name"], "picture-manifest.json " + folder)
            c.expect(bool(e.get("kind")), "picture-manifest.json: %s%s has no kind" % (folder, e["name"]))
    for folder, name in referenced_pictures(d):
        c.plain(name, folder)
        c.expect(name in listed.get(folder, set()), "picture-manifest.json: %s%s is not listed" % (folder, name))


def check_server(c, d, resource_pictures, colors):
    s = {}
    for rel, (name, version) in SERVER_SETS.items():
        s[name] = c.records(c.load(SERVER_DIR / rel, "server " + rel), SETS[name], "server " + rel, version)
    versions_path = SERVER_DIR / "versions.txt"
    if c.expect(versions_path.is_file(), "server versions.txt: missing"):
        lines = versions_path.read_text(encoding="utf-8").split()
        listed = dict(zip(lines[::2], (int(v) for v in lines[1::2])))
        expected = {name: version for name, version in SERVER_SETS.values()}
        c.expect(listed == expected, "server versions.txt: lists %s" % listed)
    if any(v is None for v in s.values()):
        return
    check_heroes(c, s["heroesv2"], "server heroesv2")
    check_traps(c, s["traps"], resource_pictures, "server traps")
    c.expect(len(s["traps"]) > len(d["traps"]), "server traps: no trap added")
    c.expect(len(s["patreon"]) == len(d["patreon"]) + 2, "server patreon: not two more names")
    c.expect(len(s["mcredits"]) > len(d["mcredits"]), "server mcredits: no name added")
    c.expect(len(s["missionicons"]) > len(d["missionicons"]), "server missionicons: no mission added")
    shipped_ids = {m["id"] for m in d["cosmetics-minor"]["cosmetics"]}
    c.expect(any(m["id"] not in shipped_ids for m in s["cosmetics-minor"]["cosmetics"]),
             "server cosmetics-minor: no new cosmetic")
    c.expect(len(s["cosmetics-upcoming"]["upcoming"]) > len(d["cosmetics-upcoming"]["upcoming"]),
             "server cosmetics-upcoming: no new item")
    catalogue = catalogue_of(d["cosmetics-major"], s["cosmetics-minor"], c, "server cosmetics")
    for item in catalogue:
        c.expect(item["rarity"] in colors, "server cosmetics: %s has a rarity without a colour" % item["id"])
    check_videos(c, {"outfit-yt": s["outfit-yt"]}, catalogue, s["cosmetics-upcoming"], "server")


def main():
    c = Checker()
    d = load_shipped(c)
    missing = [name for name, records in d.items() if records is None]
    if not missing:
        colors = {e["rarity"] for e in d["colors"]}
        resource_pictures = {r["img"] for r in d["resources"]}
        c.unique([r["name"] for r in d["resources"]], "resources names")
        check_heroes(c, d["heroesv2"], "heroesv2")
        check_weapons(c, d, resource_pictures)
        check_traps(c, d["traps"], resource_pictures, "traps")
        catalogue = check_cosmetics(c, d, colors)
        video_sets = {name: d[name] for name in ["youtube"] + list(VIDEO_SET_TYPES)}
        check_videos(c, video_sets, catalogue, d["cosmetics-upcoming"], "shipped")
        check_languages(c, d)
        check_rest(c, d, colors)
        check_manifest(c, d)
        check_server(c, d, resource_pictures, colors)
    if c.failures:
        print("check: %d problems" % len(c.failures))
        for failure in c.failures:
            print("  " + failure)
        return 1
    print("check: all %d shipped sets and %d server copies are consistent" % (len(SETS), len(SERVER_SETS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
