"""Battle Royale reference sets: the arsenal ("pvpweps", "pvpitems"), the battle pass ("bpdata"),
trackables ("brtrackables") and the map ("maplocations", "mapmarkers")."""

import math

import island
from common import CDN_BASE, picture, rng, rounded, slug

PVP_RARITIES = ["common", "uncommon", "rare", "epic", "legendary", "mythic"]
RARITY_STEP = {"common": 0, "uncommon": 1, "rare": 2, "epic": 3, "legendary": 4, "mythic": 5}

# category, weapon name, rarities, base stats, vaulted
_PVP_WEAPONS = [
    ("Assault Rifle", "Harbour Assault Rifle", ["common", "uncommon", "rare", "epic", "legendary"],
     dict(damage=30, fireRate=5.5, magSize=30, range=2560, reload=2.3, impact=30, headshot=1.5, env=30,
          spread=0.35, rh=0.4, rv=1.1), False),
    ("Burst Rifle", "Tidecrest Burst Rifle", ["uncommon", "rare", "epic", "legendary"],
     dict(damage=27, fireRate=4.2, magSize=24, range=2560, reload=2.5, impact=27, headshot=1.5, env=27,
          spread=0.3, rh=0.3, rv=0.9), False),
    ("Pump Shotgun", "Driftwood Pump", ["common", "uncommon", "rare", "epic", "legendary"],
     dict(damage=95, fireRate=0.7, magSize=5, range=1, reload=4.6, impact=80, headshot=2.0, env=60,
          spread=2.8, rh=0.5, rv=2.5), False),
    ("Tactical Shotgun", "Gullwing Tactical", ["uncommon", "rare", "epic"],
     dict(damage=70, fireRate=1.5, magSize=8, range=1, reload=5.1, impact=60, headshot=1.75, env=50,
          spread=3.2, rh=0.4, rv=1.8), False),
    ("SMG", "Rattlebox SMG", ["common", "uncommon", "rare", "epic", "legendary"],
     dict(damage=17, fireRate=11.0, magSize=30, range=1792, reload=2.1, impact=17, headshot=1.75, env=17,
          spread=0.9, rh=0.6, rv=0.7), False),
    ("Revolver", "Beacon Revolver", ["common", "uncommon", "rare"],
     dict(damage=52, fireRate=1.0, magSize=6, range=2048, reload=2.4, impact=52, headshot=2.0, env=40,
          spread=0.4, rh=0.3, rv=3.0), True),
    ("Hunting Rifle", "Heron Hunting Rifle", ["uncommon", "rare", "epic"],
     dict(damage=86, fireRate=0.8, magSize=1, range=6000, reload=1.9, impact=86, headshot=2.5, env=60,
          spread=0.05, rh=0.1, rv=4.0), False),
    ("Heavy Sniper", "Skerry Heavy Sniper", ["epic", "legendary", "mythic"],
     dict(damage=135, fireRate=0.33, magSize=1, range=8000, reload=4.2, impact=135, headshot=2.5, env=500,
          spread=0.0, rh=0.1, rv=6.0), False),
    ("Rocket Launcher", "Comet Launcher", ["rare", "epic", "legendary"],
     dict(damage=110, fireRate=0.75, magSize=1, range=3500, reload=3.4, impact=500, headshot=1.0, env=400,
          spread=0.1, rh=0.0, rv=3.5), True),
]

# A weapon family that only the server's newer copy has.
_SERVER_PVP_WEAPON = (
    "Lever Rifle", "Lighthouse Lever Rifle", ["rare", "epic", "legendary"],
    dict(damage=62, fireRate=1.2, magSize=8, range=4096, reload=2.8, impact=62, headshot=2.0, env=45,
         spread=0.2, rh=0.2, rv=2.2), False)

_PVP_ITEMS = [
    ("Bandage Roll", "common", "Restores 15 health, up to 75. Takes 3.5 seconds to apply.", False),
    ("Sea Salve Kit", "uncommon", "Restores all health. Takes 10 seconds to use.", False),
    ("Small Shield Flask", "uncommon", "Grants 25 shield, up to 50. Quick to drink.", False),
    ("Shield Flask", "rare", "Grants 50 shield. Takes 5 seconds to drink.", False),
    ("Tidewater Splash", "epic", "Throw it to heal 20 health or shield for everyone it splashes.", False),
    ("Campfire Kit", "rare", "Place a campfire that heals 2 health per second for everyone near it.", False),
    ("Lantern Grenade", "uncommon", "A grenade that explodes after 3 seconds and lights up the area.", False),
    ("Fog Bomb", "rare", "Creates a thick cloud of fog that blocks vision for 12 seconds.", False),
    ("Grapple Hook", "epic", "Pulls you towards whatever the hook hits. Ten uses.", False),
    ("Launch Plate", "epic", "Place it on the ground to launch yourself high into the air and glide.", False),
    ("Port-a-Bastion", "rare", "Throw it to build a small fort around you instantly.", False),
    ("Storm Flip", "epic", "Creates a small storm circle for 20 seconds. This item is currently vaulted.", True),
    ("Gull Decoy", "uncommon", "Throw it to make loud noises that attract nearby players. "
     "This item is currently vaulted.", True),
    ("Rift Stone", "legendary", "Break it to be thrown back into the sky and glide again.", False),
]


def _pvp_weapon(category, name, rarity, base, vaulted):
    s = RARITY_STEP[rarity]
    f = 1 + 0.05 * s
    return {
        "name": name,
        "rarity": rarity,
        "damage": rounded(base["damage"] * f, 1),
        "fireRate": base["fireRate"],
        "magSize": base["magSize"],
        "range": base["range"],
        "reload": rounded(base["reload"] * (1 - 0.04 * s), 2),
        "impact": rounded(base["impact"] * f, 1),
        "headshotDamage": rounded(base["damage"] * f * base["headshot"], 1),
        "envDamage": int(round(base["env"] * f)),
        "spreadBase": rounded(base["spread"] * (1 - 0.05 * s), 3),
        "recoilHorizontal": base["rh"],
        "recoilVertical": base["rv"],
        "img": picture("pvp-" + slug(category)),
        "vaulted": vaulted,
    }


def _pvp_type(entry):
    category, name, rarities, base, vaulted = entry
    return {"name": category, "weapons": [_pvp_weapon(category, name, r, base, vaulted) for r in rarities]}


def build_pvp_weapons():
    return [_pvp_type(entry) for entry in _PVP_WEAPONS]


def build_server_pvp_weapons():
    return build_pvp_weapons() + [_pvp_type(_SERVER_PVP_WEAPON)]


def build_pvp_items():
    return [{"name": n, "rarity": r, "img": picture("item-" + slug(n)), "description": d, "vaulted": v}
            for n, r, d, v in _PVP_ITEMS]


SEASON = 7

# Battle-pass sections: (name, reward, challenges as (description, reward, has video guide))
_BP_SECTIONS = [
    ("Week 1", "Banner: Lantern Crest", [
        ("0/7: Search chests at Gullwing Harbor", "5 tiers", True),
        ("0/3: Eliminate opponents with a pump shotgun", "bp_spray_lantern_grin", False),
        ("Land at Saltmarsh Mills and finish in the top 25", "5 tiers", False),
        ("0/500: Deal damage with assault rifles", "bp_emoji_puffin", False),
        ("Visit three lighthouses in a single match", "10 tiers", True),
    ]),
    ("Week 2", "Loading Screen: Storm Over the Skerries", [
        ("0/5: Use a Launch Plate", "5 tiers", False),
        ("Dance on top of the Frostvein Quarry crane", "bp_emote_lantern_sway", True),
        ("0/3: Eliminate opponents at Ravenrock Keep", "5 tiers", False),
        ("0/10: Open ammo boxes", "bp_wrap_kelp_camo", False),
        ("(Time limited) 0/2: Win a match with a friend", "10 tiers", False),
    ]),
    ("Week 3", "Spray: Skald Tag", [
        ("Follow the treasure map found in Driftwood Docks", "10 tiers", True),
        ("0/4: Eliminate opponents with a sniper rifle", "bp_glider_gull_kite", False),
        ("0/200: Harvest stone at Frostvein Quarry", "5 tiers", False),
        ("0/3: Ride a zipline across Thornwood", "bp_skydive_sea_sparks", False),
    ]),
    ("Week 4", "Emote: Lantern Sway", [
        ("0/5: Search rune stones hidden around the island", "10 tiers", True),
        ("Deal damage to opponents within 10 seconds of landing", "5 tiers", False),
        ("0/3: Eliminate opponents at Cinder Hollow", "bp_pickaxe_ember_chisel", False),
        ("(Time limited) Play a match with the Week 4 music pack", "5 tiers", False),
        ("0/7: Place top 10 in squads", "bp_music_harbour_shanty", False),
    ]),
    ("Week 5", "Wrap: Brine Scales", [
        ("0/3: Catch a fish at different fishing spots", "5 tiers", True),
        ("Visit Gullwing Harbor, Saltmarsh Mills and Ravenrock Keep", "5 tiers", False),
        ("0/2: Eliminate opponents with explosive weapons", "bp_backbling_lantern_satchel", False),
        ("0/1000: Travel distance while gliding", "10 tiers", False),
    ]),
    ("Week 6", "Back Bling: Skald Drum", [
        ("0/6: Search chests at Thornwood", "5 tiers", False),
        ("Light three beacons on the cliffs of the Northern Skerries", "bp_loading_beacon_cliffs", True),
        ("0/3: Eliminate opponents from 50 metres or more", "10 tiers", False),
        ("(Time limited) 0/5: Revive teammates", "5 tiers", False),
    ]),
    ("Week 7", "Pickaxe: Skald Hook", [
        ("0/5: Hit opponents with a pickaxe", "5 tiers", False),
        ("Find the hidden lantern in the loading screen of Week 6", "bp_toy_puffin_ball", True),
        ("0/3: Destroy storm totems", "5 tiers", False),
        ("0/2: Win a match in any mode", "10 tiers", False),
    ]),
    ("Week 8", "Outfit style: Skald of the Storm", [
        ("0/10: Open supply drops", "10 tiers", True),
        ("Finish in the top 5 after landing at Cinder Hollow", "bp_outfit_style_skald_storm", False),
        ("0/3: Eliminate opponents with a revolver", "5 tiers", False),
        ("Visit every named location in a single match", "10 tiers", False),
    ]),
    ("Week 9", "Glider: Storm Skald Wings", [
        ("0/4: Eliminate opponents with a hunting rifle", "5 tiers", False),
        ("Ring the bell at Ravenrock Keep", "bp_glider_storm_skald_wings", True),
        ("0/3: Search chests in the Northern Skerries", "5 tiers", False),
        ("0/5: Catch fish at Kelp Forest Cove", "bp_emoji_puffin", False),
        ("(Time limited) Land at Puffin Rock and survive for two storm circles", "10 tiers", False),
    ]),
    ("Week 10", "Outfit: Skald of the Last Light", [
        ("0/3: Light the signal fires at Stormwatch Tower", "10 tiers", True),
        ("0/7: Search chests at Copperjack Mine or Amber Fields", "5 tiers", False),
        ("Find the lost bell of the Sunken Chapel", "bp_spray_last_light", True),
        ("0/2: Eliminate opponents at Hearthstone Village", "5 tiers", False),
        ("0/300: Deal damage with a heavy sniper", "bp_wrap_last_light", False),
        ("Visit Gale Point, Rune Circle and Lantern Row in one match", "10 tiers", False),
    ]),
]

# A bonus week that only the server's newer copy has.
_SERVER_BP_SECTION = ("Bonus Week", "Wrap: Gale Glass", [
    ("0/4: Eliminate opponents with a lever rifle", "5 tiers", False),
    ("Stand in the middle of Tidebreak Crater", "bp_wrap_gale_glass", True),
    ("0/3: Search chests in Ironbark Lumberyard", "5 tiers", False),
])


def guide_address(section_name):
    return "%s/guides/season-%d/%s.png" % (CDN_BASE, SEASON, slug(section_name))


def guide_spots(section, places):
    """Where a section's challenges happen: one numbered spot per place a challenge names."""
    spots = []
    for i, challenge in enumerate(section["challenges"]):
        for name, (x, y) in places.items():
            if name in challenge["description"]:
                spots.append({"n": i + 1, "x": x, "y": y, "place": name})
    return spots


def _bp_section(entry):
    name, reward, challenges = entry
    guide = guide_address(name)
    return {
        "name": name,
        "guide": guide,
        "reward": reward,
        "challenges": [{
            "description": desc,
            "reward": picture(rw) if "tiers" not in rw else rw,
            "guide": "https://video.skarveld.example/watch/s%d-%s-%d" % (SEASON, slug(name), i) if video else "",
        } for i, (desc, rw, video) in enumerate(challenges)],
    }


def build_bp():
    return {"season": SEASON, "sections": [_bp_section(s) for s in _BP_SECTIONS]}


def build_server_bp():
    data = build_bp()
    data["sections"].append(_bp_section(_SERVER_BP_SECTION))
    return data


LOCATIONS = list(island.PLACES)


def _map_markers(server=False):
    """The marker layers of the map. Most markers gather around the named places, the way loot
    does in the game; the rest lie anywhere on land. Four layers can be ticked off as taken."""
    data = island.layout(server)
    r = rng("map-markers")
    named = island.places(server)

    def scatter(count, spread, topic):
        coords = []
        for place, (x, y) in named.items():
            placed = 0
            while placed < count:
                p = (x + r.randint(-spread, spread), y + r.randint(-spread, spread))
                if island.on_land(p, data):
                    coords.append({"lat": p[0], "lng": p[1]})
                    placed += 1
        return coords

    def wild(count, topic):
        return [{"lat": x, "lng": y} for x, y in island.random_land_points(count, "map-" + topic, data)]

    def fishing():
        coords = []
        for lake in data["lakes"]:
            for x, y in lake[::7]:
                coords.append({"lat": x, "lng": y})
        cx, cy = island.CENTRE
        for x, y in data["coast"][::12]:
            d = math.hypot(x - cx, y - cy) or 1
            coords.append({"lat": round(x + (x - cx) / d * 24), "lng": round(y + (y - cy) / d * 24)})
        return coords

    chests = scatter(7, 80, "chests") + wild(40, "chests")
    # Fractional coordinates exist in the game's data too; a few keep the consume keys honest.
    for i in range(0, len(chests), 37):
        chests[i] = {"lat": chests[i]["lat"] + 0.5, "lng": chests[i]["lng"] + 0.25}
    return [
        {"markerName": "Chests", "icon": "chest", "consumeKey": "MAP_S7_CHEST_",
         "markers": [{"icon": "chest", "coords": chests[::3] + chests[1::3]},
                     {"icon": "chest-rare", "coords": chests[2::3]}]},
        {"markerName": "Ammo Boxes", "icon": "ammo-box", "consumeKey": "MAP_S7_AMMO_",
         "markers": [{"icon": "ammo-box", "coords": scatter(4, 100, "ammo")}]},
        {"markerName": "Rune Stones", "icon": "rune-stone", "consumeKey": "MAP_S7_RUNE_",
         "markers": [{"icon": "rune-stone", "coords": wild(30, "runes")}]},
        {"markerName": "Llama Caches", "icon": "llama-cache", "consumeKey": "MAP_S7_LLAMA_",
         "markers": [{"icon": "llama-cache", "coords": wild(12, "llamas")}]},
        {"markerName": "Vending Lanterns", "icon": "vending-lantern", "consumeKey": "",
         "markers": [{"icon": "vending-lantern", "coords": scatter(1, 50, "vending")}]},
        {"markerName": "Campfires", "icon": "campfire-spot", "consumeKey": "",
         "markers": [{"icon": "campfire-spot", "coords": wild(24, "campfires")}]},
        {"markerName": "Fishing Spots", "icon": "fishing-spot", "consumeKey": "",
         "markers": [{"icon": "fishing-spot", "coords": fishing()}]},
        {"markerName": "Rift Gates", "icon": "rift-gate", "consumeKey": "",
         "markers": [{"icon": "rift-gate", "coords": wild(8, "rifts")}]},
    ]


def build_map_markers():
    return _map_markers()


def build_server_map_markers():
    """The newer marker set that goes with the newer map: its new place gets its loot too."""
    return _map_markers(server=True)


def build_trackables():
    places = list(island.PLACES)
    lanterns = [{
        "id": "lantern%02d" % (i + 1),
        "title": "Hidden Lantern #%d" % (i + 1),
        "description": "Hidden somewhere in %s." % place,
        "video": ("https://video.skarveld.example/watch/s7-lantern-%d" % (i + 1)) if i % 3 == 0 else
                 ("s7lantern%02d" % (i + 1) if i % 3 == 1 else ""),
        "values": [] if i % 2 else [place],
    } for i, place in enumerate(places[:10])]
    rune_groups = [
        ("Coastal Runes", "Three rune stones hidden along the coast.",
         ["Near the Gullwing Harbor crane", "Under the Driftwood Docks pier", "On the cliff above Brinewater Bay"]),
        ("Forest Runes", "Two rune stones deep in the woods.",
         ["In the hollow tree of Thornwood", "Behind the Mossy Mire hut"]),
        ("Mountain Runes", "",
         ["At the top of Frostvein Quarry", "Inside Ravenrock Keep's well",
          "Between the standing stones of the Northern Skerries", "Beside the Cinder Hollow forge"]),
        ("Lonely Rune", "The last rune stone watches the sea.", ["On the Old Lighthouse gallery"]),
    ]
    runes = [{
        "id": "runes-%s" % slug(group),
        "title": group,
        "description": desc,
        "video": "s7runes%d" % i if i % 2 == 0 else "",
        "values": values,
    } for i, (group, desc, values) in enumerate(rune_groups)]
    return [
        {"season": SEASON, "title": "Hidden Lanterns", "id": "hiddenlanterns",
         "message": "Find all ten hidden lanterns to unlock the <b>Lantern Crest</b> banner.",
         "entries": lanterns},
        {"season": SEASON, "title": "Rune Stones", "id": "runestones", "message": "-",
         "entries": runes},
    ]


def bp_item_icons(bp):
    return sorted({c["reward"] for s in bp["sections"] for c in s["challenges"]
                   if "tiers" not in c["reward"] and len(c["reward"]) > 1})
