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
import island  # noqa: E402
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
    "app-data/prod/mapmarkers.json": ("mapmarkers", 11),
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


# The reward rows' icon tests, in the order the app applies them (the first test that matches wins;
# a reward that matches none shows no icon). Each entry lists the texts of one test.
CB_ICON_TESTS = [["vBucks"], ["Llama"], ["Skill Point"], ["Legendary Hero", "Soldier", "Constructor", "Outlander", "Ninja"],
                 ["Manual"], ["Traps Pack"], ["Weapons Pack"], ["Survivor XP"], ["Schematic XP"], ["Hero XP"],
                 ["Defender"], ["Survivor"], ["Shadow Shard", "Storm Shard"], ["Lightning in a Bottle"],
                 ["Eye of the Storm"], ["Pure Drop of Rain"], ["Legendary PERK-UP"], ["Epic PERK-UP"],
                 ["Rare PERK-UP"], ["Uncommon PERK-UP"], ["Trap Pack"], ["Legendary Flux"], ["Epic Flux"],
                 ["Rare Flux"], ["RE-PERK"], ["FIRE-UP"], ["AMP-UP"], ["FROST-UP"], ["Schematic"], ["Weapon"]]
DAILY_ICON_TESTS = [["vBucks"], ["Llama"], ["Skill Point"],
                    ["Legendary Hero", "Soldier", "Constructor", "Outlander", "Ninja"], ["Manual"], ["Traps Pack"],
                    ["Weapons Pack"], ["Survivor XP"], ["Schematic XP"], ["Hero XP"], ["Defender"], ["Gold"],
                    ["Survivor"], ["Shadow Shard", "Storm Shard"], ["Lightning in a Bottle"], ["Eye of the Storm"],
                    ["Pure Drop of Rain"], ["Schematic"], ["Weapon"], ["Hero"], ["Pistol"], ["Trap"],
                    ["Team XP Boost"], ["XP Boost"], ["People"]]
# Background colour tests of the two lists, first match wins; "purple" is the fallback.
CB_COLOUR_TESTS = [(["vBucks"], "legendary"), (["Llama"], "epic"), (["Legendary"], "legendary"),
                   (["Epic", "Skill Points"], "epic")]
DAILY_COLOUR_TESTS = [(["vBucks"], "legendary"), (["Upgrade Llama"], "rare"), (["Epic"], "epic"),
                      (["Legendary"], "legendary")]


def first_match(tests, text):
    """Index of the first test with a text contained in `text`, or -1."""
    for i, texts in enumerate(tests):
        if any(t in text for t in texts):
            return i
    return -1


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
    class_records = {}
    for cls in data["classes"]:
        names = [p["name"] for p in cls["perks"] + cls["abilities"]]
        c.unique(names, "%s %s perks and abilities" % (label, cls["name"]))
        for p in cls["perks"] + cls["abilities"]:
            # Several classes may list one ability; the name then stands for one and the same record.
            first = class_records.setdefault(p["name"], p)
            c.expect(first == p, "%s: %r names two different class records" % (label, p["name"]))
    abilities = set(class_records)
    for p in data["perks"] + data["teamPerks"]:
        c.expect(p["linkedAbility"] == "" or p["linkedAbility"] in abilities,
                 "%s: %s links the unknown ability %r" % (label, p["name"], p["linkedAbility"]))
        c.plain(p["img"], label)
    for cls in data["classes"]:
        for p in cls["perks"]:
            c.plain(p["img"], label)
        for p in cls["abilities"]:
            if p["img"] != "":  # an ability may come without an icon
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


def check_hero_rules(c, data, label):
    """The shipped set holds a case of every rule the hero browser has for odd data."""
    c.expect(any(h["teamPerk"] == "" for h in data["heroes"]), label + ": every hero has a team perk")
    icons = {p["name"]: p["img"] for cls in data["classes"] for p in cls["perks"] + cls["abilities"]}
    c.expect(any(p["linkedAbility"] and icons.get(p["linkedAbility"]) == "" for p in data["perks"]),
             label + ": no perk links an ability without an icon")
    listed = {}
    for cls in data["classes"]:
        for a in cls["abilities"]:
            listed.setdefault(a["name"], set()).add(cls["name"])
    shared = {a for a, classes in listed.items() if len(classes) > 1}
    used = {(h["cls"], a) for h in data["heroes"] for a in h["abilities"]}
    c.expect(any(all((cls, a) in used for cls in listed[a]) for a in shared),
             label + ": no ability that several classes list is used by heroes of each of them")

    def folded(name):
        return "".join(ch for ch in name.lower() if ch.isalnum())

    for what, names in (("heroes", [h["name"] for h in data["heroes"]]), ("perks", [p["name"] for p in data["perks"]])):
        by_case = {}
        by_punctuation = {}
        for n in names:
            by_case.setdefault(n.lower(), set()).add(n)
            by_punctuation.setdefault(folded(n), set()).add(n)
        c.expect(any(len(v) > 1 for v in by_case.values()) or any(len(v) > 1 for v in by_punctuation.values()),
                 "%s: no two %s differ only in case or punctuation" % (label, what))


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
        c.expect(len(entries) > 0, "%s %s: no entries" % (label, set_name))
        for e in entries:
            if set_type == "leaks":
                ok = e["name"] in leaks
            else:
                ok = video_entry_found(by_type, set_type, e["name"])
            c.expect(ok, "%s %s: %r names no cosmetic" % (label, set_name, e["name"]))
            c.expect(len(e["vid"]) >= 6, "%s %s: %r has a short video id" % (label, set_name, e["name"]))


def check_video_coverage(c, sets, catalogue):
    """Most outfits and emotes have a video, and each video list covers a fair share of its types."""
    outfits = {clean_name(i["name"]) for i in catalogue if i["type"] == "outfit"}
    emotes = {clean_name(i["name"]) for i in catalogue if i["type"] == "emote"}
    with_video = {e["name"] for e in sets["outfit-yt"]}
    c.expect(len(with_video & outfits) * 2 >= len(outfits), "outfit-yt: fewer than half of the outfits have a video")
    c.expect(any(n in outfits - with_video for n in (e["name"] for e in sets["showcase-yt"])),
             "showcase-yt: no outfit with only a showcase video")
    c.expect(any(n in with_video for n in (e["name"] for e in sets["showcase-yt"])),
             "showcase-yt: no outfit with both its own and a showcase video")
    named = {e["name"] for e in sets["youtube"]}
    c.expect(len(named & emotes) * 2 >= len(emotes), "youtube: fewer than half of the emotes have a video")
    c.expect(any(len(e["vids"]) > 1 for e in sets["youtube"]), "youtube: no emote with several videos")
    c.expect(any(len(e["vids"]) == 1 for e in sets["youtube"]), "youtube: no emote with a single video")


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
    check_reward_track(c, "cbrewards", [r["reward"] for r in cb], CB_ICON_TESTS, CB_COLOUR_TESTS)
    check_reward_track(c, "dailyrewards", [r["reward"] for r in daily], DAILY_ICON_TESTS, DAILY_COLOUR_TESTS)
    check_squads(c, d["mythicleads"], d["defenders"])
    check_battle_pass(c, d["bpdata"], "bpdata", 10)
    check_trackables(c, d["brtrackables"])
    c.expect(len(d["maplocations"]) > 0, "maplocations: empty")
    c.expect(sorted(d["maplocations"]) == sorted(island.PLACES), "maplocations: not the places the map shows")
    check_markers(c, d["mapmarkers"], "mapmarkers", island.layout())
    c.expect(len(d["mcredits"]) > 0 and all(isinstance(n, str) for n in d["mcredits"]), "mcredits: not a list of names")
    c.expect(len(d["patreon"]) > 0, "patreon: empty")
    topics = d["topics"]
    for group in ("llamaTopics", "lowAlertTopics", "highAlertTopics", "stormTopics", "groupTopics"):
        c.expect(len(topics.get(group, [])) > 0, "topics: %s empty" % group)
    social = d["qorvudev"]
    c.expect(any(a["icon"] == "skarveld-lantern" for a in social["apps"]), "qorvudev: this app is not listed")
    for weapon_type in d["pvpweps"]:
        c.unique([w["rarity"] for w in weapon_type["weapons"]], "pvpweps " + weapon_type["name"])


def check_reward_track(c, label, rewards, icon_tests, colour_tests):
    """Every icon test and every colour test (the fallbacks too) picks at least one reward, so the
    list shows each icon and background it can."""
    icons = {first_match(icon_tests, r) for r in rewards}
    for i, texts in enumerate(icon_tests):
        c.expect(i in icons, "%s: no reward takes the icon of %s" % (label, " / ".join(texts)))
    c.expect(-1 in icons, "%s: every reward has an icon, none shows the row without one" % label)
    colours = {first_match([t for t, _ in colour_tests], r) for r in rewards}
    for i, (texts, _) in enumerate(colour_tests + [(["(none: purple)"], "")]):
        c.expect((i if i < len(colour_tests) else -1) in colours,
                 "%s: no reward takes the background of %s" % (label, " / ".join(texts)))


def check_squads(c, groups, defenders):
    c.expect(len(groups) >= 12, "mythicleads: %d lead groups, fewer than 12" % len(groups))
    c.expect(all(0 < len(g["leaders"]) <= 3 for g in groups), "mythicleads: empty groups or more than three leaders")
    leaders = [l["name"] for g in groups for l in g["leaders"]]
    c.expect(len(leaders) >= 24, "mythicleads: %d mythic leads, fewer than 24" % len(leaders))
    # The flag keys use the safe form of the name, so two names must not share it.
    c.unique([n.replace("'", "").replace(" ", "_").lower() for n in leaders], "mythicleads safe names")
    c.unique([g["category"] for g in groups], "mythicleads categories")
    c.expect(len(defenders) >= 24, "defenders: %d kinds, fewer than 24" % len(defenders))
    c.unique([g["category"] for g in defenders], "defenders categories")
    c.expect(all(g["rarities"] and all(0 <= r <= 4 for r in g["rarities"]) for g in defenders),
             "defenders: rarities missing or outside Common to Legendary")


def check_battle_pass(c, bp, label, minimum):
    sections = bp["sections"]
    c.expect(len(sections) >= minimum, "%s: %d sections, fewer than %d" % (label, len(sections), minimum))
    # Ticks are stored per section name and challenge position: a repeated name would share them.
    c.unique([s["name"] for s in sections], label + " section names")
    for s in sections:
        c.expect(len(s["challenges"]) >= 3, "%s: %s has fewer than 3 challenges" % (label, s["name"]))
        c.expect(s["guide"] == "" or s["guide"].startswith(CDN_BASE + "/"), "%s: %s has the guide %r" % (label, s["name"], s["guide"]))
    texts = [ch["description"] for s in sections for ch in s["challenges"]]
    c.expect(any("(Time limited)" in t for t in texts), label + ": no time-limited challenge")
    c.expect(any("/" in t and ":" in t for t in texts), label + ": no challenge with a counter")
    c.expect(any(ch["guide"] for s in sections for ch in s["challenges"]), label + ": no challenge with a video guide")


def check_trackables(c, trackables):
    c.expect(len(trackables) >= 2, "brtrackables: fewer than 2 trackables")
    c.unique([t["id"] for t in trackables], "brtrackables ids")
    kinds = set()
    for t in trackables:
        c.unique([e["id"] for e in t["entries"]], "brtrackables %s entry ids" % t["id"])
        for e in t["entries"]:
            kinds.add("multi" if len(e["values"]) > 1 else "single")
    c.expect(kinds == {"single", "multi"}, "brtrackables: entry kinds are %s, expected single and multi" % sorted(kinds))


def check_markers(c, layers, label, layout):
    total = 0
    consumable = 0
    keys = set()
    for layer in layers:
        c.plain(layer["icon"], label)
        for group in layer["markers"]:
            for coord in group["coords"]:
                total += 1
                c.expect(0 <= coord["lat"] <= 2048 and 0 <= coord["lng"] <= 2048,
                         "%s: %s has a marker off the map" % (label, layer["markerName"]))
                if len(layer["consumeKey"]) > 2:
                    consumable += 1
                    c.expect(island.on_land((coord["lat"], coord["lng"]), layout),
                             "%s: %s has a marker in the sea at %s" % (label, layer["markerName"], coord))
                    # A marker's taken state is stored under its layer's prefix and its position.
                    key = (layer["consumeKey"], coord["lat"], coord["lng"])
                    c.expect(key not in keys, "%s: two %s markers share the key of %s" % (label, layer["markerName"], coord))
                    keys.add(key)
    c.expect(total >= 300, "%s: %d markers, fewer than 300" % (label, total))
    c.expect(consumable >= 100, "%s: %d markers can be taken, fewer than 100" % (label, consumable))
    c.unique([layer["markerName"] for layer in layers], label + " layer names")


def check_served_picture(c, address, label):
    """A remote picture address that the content server must answer from its tree."""
    if not c.expect(address.startswith(CDN_BASE + "/"), "%s: %r is not on the picture host" % (label, address)):
        return
    rel = address[len(CDN_BASE) + 1:]
    c.expect(all(PICTURE_NAME.match(part) for part in rel[:-len(".png")].split("/")),
             "%s: %r has a path that is not made of plain names" % (label, address))
    c.expect((SERVER_DIR / "cdn" / rel).is_file(), "%s: %s is not in the content tree" % (label, rel))


NEWS_TYPES = ("Announcement", "Forums", "SkarveldInsider")
NEWS_ARTICLE = {"title", "message", "posted", "url", "type", "gameMode"}
NEWS_VIDEO = {"title", "thumb", "videoId", "date"}


def check_news(c):
    doc = c.load(SERVER_DIR / "app-data" / "prod" / "news.json", "server news.json")
    if doc is None:
        return
    c.expect(set(doc) == {"updated", "news", "officialYT", "emotesYT", "dailyYT", "stwYT"},
             "server news.json: members are %s" % sorted(doc))
    c.expect(bool(doc.get("updated")), "server news.json: no updated mark")
    for kind in NEWS_TYPES:
        n = sum(1 for a in doc["news"] if a["type"] == kind)
        c.expect(n >= 12, "server news.json: %d %s articles, fewer than 12" % (n, kind))
    c.expect(any(a["type"] not in NEWS_TYPES for a in doc["news"]), "server news.json: no article of a skipped type")
    c.expect(any(a["message"] == "" for a in doc["news"]), "server news.json: every article has a message")
    for a in doc["news"]:
        c.expect(set(a) == NEWS_ARTICLE, "server news.json: article %r has members %s" % (a.get("title"), sorted(a)))
        c.expect(a["url"].startswith("https://"), "server news.json: %r links %r" % (a["title"], a["url"]))
    c.expect(len(doc["officialYT"]) == 8, "server news.json: %d official videos, not 8" % len(doc["officialYT"]))
    for member in ("dailyYT", "stwYT"):
        c.expect(len(doc[member]) > 0, "server news.json: %s is empty" % member)
    for member in ("officialYT", "emotesYT", "dailyYT", "stwYT"):
        c.unique([v["videoId"] for v in doc[member]], "server news.json %s ids" % member)
        for v in doc[member]:
            c.expect(set(v) == NEWS_VIDEO, "server news.json: video %r has members %s" % (v.get("title"), sorted(v)))
            check_served_picture(c, v["thumb"], "server news.json %s" % member)


def check_scale(c, catalogue):
    """The large catalogue, when it has been made (it is not committed): a newer major set at the
    game's scale whose pictures are all ones the content tree holds."""
    path = SERVER_DIR / "scale" / "cosmetics-major.json"
    if not path.is_file():
        return
    doc = json.loads(path.read_text(encoding="utf-8"))
    items = doc["cosmetics"]
    c.expect(doc["version"] > 11, "scale cosmetics-major: version %r is not above the served ones" % doc["version"])
    c.expect(len(items) >= 20000, "scale cosmetics-major: %d items" % len(items))
    c.unique([i["id"] for i in items], "scale cosmetics-major ids")
    addresses = {i["images"][k] for i in items for k in ("icon", "png", "featured")} - {"false"}
    for address in sorted(addresses):
        check_served_picture(c, address, "scale cosmetics-major")


def check_descriptors(c):
    for channel in ("prod", "beta"):
        label = "server %s master.json" % channel
        descriptor = c.load(SERVER_DIR / "app-data" / channel / "master.json", label)
        if descriptor is None:
            continue
        pvp_map = descriptor.get("pvpMap", {})
        c.expect(pvp_map.get("version") == island.SERVER_MAP_VERSION > island.SHIPPED_MAP_VERSION,
                 "%s: announces map version %r" % (label, pvp_map.get("version")))
        check_served_picture(c, pvp_map.get("url", ""), label)


def referenced_pictures(d):
    """(folder, name) of every picture that a shipped record names."""
    refs = []
    h = d["heroesv2"]
    refs += [("Images/Heroes/", x["img"]) for x in h["heroes"]]
    refs += [("Images/PerkIcons/", x["img"]) for x in h["perks"] + h["teamPerks"]]
    refs += [("Images/PerkIcons/", x["img"]) for cls in h["classes"] for x in cls["perks"] + cls["abilities"]
             if x["img"] != ""]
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
    refs += [("Images/Map/", "island")]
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
    check_battle_pass(c, s["bpdata"], "server bpdata", len(d["bpdata"]["sections"]) + 1)
    check_markers(c, s["mapmarkers"], "server mapmarkers", island.layout(server=True))
    for bp, label in ((d["bpdata"], "bpdata"), (s["bpdata"], "server bpdata")):
        for section in bp["sections"]:
            if section["guide"]:
                check_served_picture(c, section["guide"], "%s %s guide" % (label, section["name"]))
    check_descriptors(c)
    check_news(c)
    check_scale(c, catalogue)


def main():
    c = Checker()
    d = load_shipped(c)
    missing = [name for name, records in d.items() if records is None]
    if not missing:
        colors = {e["rarity"] for e in d["colors"]}
        resource_pictures = {r["img"] for r in d["resources"]}
        c.unique([r["name"] for r in d["resources"]], "resources names")
        check_heroes(c, d["heroesv2"], "heroesv2")
        check_hero_rules(c, d["heroesv2"], "heroesv2")
        check_weapons(c, d, resource_pictures)
        check_traps(c, d["traps"], resource_pictures, "traps")
        catalogue = check_cosmetics(c, d, colors)
        video_sets = {name: d[name] for name in ["youtube"] + list(VIDEO_SET_TYPES)}
        check_videos(c, video_sets, catalogue, d["cosmetics-upcoming"], "shipped")
        check_video_coverage(c, video_sets, catalogue)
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
