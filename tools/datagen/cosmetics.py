"""The Battle Royale cosmetics catalogue: "cosmetics-major", "cosmetics-minor" and
"cosmetics-upcoming"."""

import copy

from common import CDN_BASE, hex_id, rng, slug

MAJOR_UPDATED = "2024-11-02T09:00:00Z"
MINOR_UPDATED = "2024-11-16T09:00:00Z"
UPCOMING_UPDATED = "2024-11-18T09:00:00Z"
SERVER_UPDATED = "2024-11-23T09:00:00Z"

# The banners that a card shows; anything else is only shown in the detail dialog.
CARD_BANNERS = ["Updated!", "New!", "New Item!", "It's Back!", "Gift Only!", "Free!", "New Style!", "Animated!",
                "Unlock Styles!", "Traversal!", "Emote Included!", "Reactive!", "Built-In Emote!", "New Outfit!",
                "New Selectable Styles!"]
OTHER_BANNERS = ["Limited Time!", "Last Chance!", "Coastal Collection"]

SERIES = ["dark", "lava", "frozen", "slurp", "shadow", "icon_series", "gaming_legends"]
BASE_RARITIES = ["common", "uncommon", "rare", "epic", "legendary", "mythic"]

STEMS = ["Ember", "Frost", "Tide", "Storm", "Lantern", "Rune", "Gale", "Ash", "Fjord", "Kelp", "Salt", "Iron",
         "Moss", "Dawn", "Dusk", "Night", "Brine", "Gull", "Seal", "Wolf", "Raven", "Hearth", "Cinder", "Drift",
         "Amber", "Glimmer", "Thunder", "Mist", "Reef", "Coral", "Aurora", "Pine", "Birch", "Cobalt", "Sable",
         "Crimson", "Jade", "Starling", "Puffin", "Harbour", "Quarry", "Beacon", "Shard", "Skerry", "Bramble"]

# type -> (count, id prefix, nouns, rarity cycle, description pool)
TYPES = {
    "outfit": (70, "cid",
               ["Warden", "Voyager", "Skald", "Reaver", "Keeper", "Sentinel", "Wanderer", "Huntress", "Rover",
                "Marauder", "Corsair", "Druid", "Seer", "Tinkerer", "Brawler", "Ranger", "Herald", "Nomad",
                "Outrider", "Piper", "Lamplighter", "Diver", "Smith", "Jarl", "Valkyrie", "Stalker"],
               ["legendary", "epic", "rare", "uncommon", "legendary", "epic", "rare", "dark", "epic", "lava",
                "legendary", "frozen", "rare", "slurp", "epic", "shadow", "uncommon", "icon_series", "legendary",
                "gaming_legends", "mythic"],
               ["Keeps the lanterns burning on the darkest night of the storm.",
                "Sailed through the fog and came back with a story.",
                "Nobody remembers where they came from, only where they went.",
                "Never lost a duel on the docks.",
                "Wears the colours of the old coast watch.",
                "Knows every shortcut between the harbour and the quarry.",
                "Carved from the legends of the fjords.",
                "The storm took the lighthouse, but not the keeper."]),
    "backpack": (40, "bid",
                 ["Satchel", "Cape", "Quiver", "Shell", "Lantern", "Drum", "Banner", "Pack", "Wings", "Kettle",
                  "Totem", "Shield", "Chest", "Rucksack"],
                 ["epic", "rare", "uncommon", "epic", "legendary", "rare", "dark", "epic", "frozen", "uncommon"],
                 ["Carry a little light with you.", "Handy for storing shiny things.",
                  "Part of a matching set.", "Hums quietly when the storm is close.",
                  "Stitched together from old sails."]),
    "pet": (10, "petcarrier",
            ["Puffin", "Otter", "Fox Kit", "Seal Pup", "Raven", "Crab", "Owlet", "Lynx Cub"],
            ["epic", "legendary", "epic", "rare"],
            ["A loyal friend that reacts to your every move.", "Gets excited when you find a chest.",
             "Sleeps through the whole storm."]),
    "glider": (30, "glider",
               ["Kite", "Wing", "Sail", "Skiff", "Drake", "Glider", "Feather", "Manta", "Comet"],
               ["legendary", "epic", "rare", "uncommon", "legendary", "epic", "lava", "rare", "shadow"],
               ["Catch the sea breeze.", "Built from driftwood and canvas.", "Rides the storm winds.",
                "Leaves the lighthouse far behind.", "Glides like a gull over the waves."]),
    "umbrella": (8, "umbrella",
                 ["Parasol", "Brolly", "Canopy"],
                 ["epic", "legendary", "rare", "uncommon"],
                 ["Earned by winning a match.", "Keeps the rain and the storm off.",
                  "A victory you can hold over your head."]),
    "pickaxe": (40, "pickaxe",
                ["Chisel", "Pick", "Hook", "Mallet", "Axe", "Harpoon", "Oar", "Spade", "Crook", "Cleaver"],
                ["epic", "rare", "uncommon", "epic", "legendary", "rare", "dark", "uncommon", "frozen"],
                ["Breaks stone and hearts alike.", "Rings like a bell on every swing.",
                 "Forged from a single meteorite.", "Sharp on one side, sharper on the other.",
                 "Good for harvesting, better for showing off."]),
    "emote": (40, "eid",
              ["Jig", "Sway", "Stomp", "Salute", "Shuffle", "Spin", "Wave", "Clap", "Bow", "Strut", "Twirl",
               "Groove", "Hop", "Shimmy"],
              ["epic", "rare", "uncommon", "epic", "legendary", "rare", "icon_series", "uncommon"],
              ["Show them how it is done.", "Dance like nobody is watching.", "A classic from the harbour halls.",
               "Perfect after a victory.", "The crowd goes wild.", "Loop it until the storm closes in."]),
    "emoji": (15, "emoji",
              ["Grin", "Wink", "Tears", "Shrug", "Heart", "Cheers", "Yawn"],
              ["uncommon", "rare", "uncommon", "common"],
              ["Say it without words.", "Express yourself."]),
    "spray": (15, "spid",
              ["Tag", "Splash", "Sigil", "Mark", "Doodle", "Stencil"],
              ["uncommon", "rare", "uncommon", "common"],
              ["Leave your mark.", "Paint the town.", "A signature for every wall."]),
    "toy": (8, "toy",
            ["Ball", "Rubber Duck", "Kite", "Boomerang", "Top"],
            ["epic", "rare", "uncommon", "epic"],
            ["Throw it, kick it, chase it.", "Fun for the whole squad."]),
    "wrap": (25, "wrap",
             ["Camo", "Scales", "Gloss", "Waves", "Runes", "Plaid", "Stripes", "Marble"],
             ["rare", "epic", "uncommon", "rare", "legendary", "frozen", "rare"],
             ["Wrap your weapons and vehicles in style.", "Shimmers when you reload.",
              "Makes every weapon look brand new."]),
    "skydive": (15, "trails",
                ["Sparks", "Streamers", "Bubbles", "Embers", "Snowflakes", "Feathers", "Ribbons"],
                ["rare", "uncommon", "rare", "epic"],
                ["Leave a trail in the sky.", "Light up the drop.", "The whole island will see you coming."]),
    "loading": (15, "lsid",
                ["Morning", "Harbour", "Showdown", "Portrait", "Skyline", "Campfire"],
                ["uncommon", "rare", "uncommon", "common"],
                ["A moment from the season.", "Somewhere on the island.", "Before the storm."]),
    "music": (15, "musicpack",
              ["Shanty", "Ballad", "Anthem", "Overture", "Reel", "Lullaby"],
              ["rare", "epic", "uncommon", "rare"],
              ["Plays in the lobby.", "A tune for the drop.", "Hum along in the lobby."]),
    "bundle": (10, "bundle", [], ["epic", "legendary", "rare"],
               ["Includes the outfit and its matching items.", "Everything you need, in one set."]),
    "lego-outfit": (12, "lego", [], ["epic", "rare", "legendary", "uncommon"],
                    ["The brick-built style of a favourite outfit."]),
    "drums": (3, "drums", ["Drums", "Kit", "Tomtoms"], ["uncommon", "rare", "epic"],
              ["Keep the beat on the festival stage."]),
    "guitar": (4, "guitar", ["Guitar", "Axe", "Strings"], ["uncommon", "rare", "epic", "legendary"],
               ["Shred the main stage."]),
    "microphone": (3, "mic", ["Mic", "Microphone"], ["uncommon", "rare", "epic"],
                   ["Sing it loud, sing it proud."]),
    "bass": (3, "bass", ["Bass", "Four-String"], ["uncommon", "rare", "epic"],
             ["Low notes, big sound."]),
    "aura": (4, "aura", ["Aura", "Glow", "Halo"], ["uncommon", "rare", "epic", "uncommon"],
             ["Glows while you perform."]),
    "jam-tracks": (6, "jamtrack",
                   ["Sail Away Tonight", "Lanterns in the Rain", "Storm Is Coming", "Harbour Lights",
                    "Cold Fjord Blues", "Dance of the Gulls"],
                   ["uncommon", "rare", "epic", "uncommon", "rare", "epic"],
                   ["A track for the festival stage.", "Play it with your band."]),
    "keytar": (3, "keytar", ["Keytar", "Synth"], ["uncommon", "rare", "epic"],
               ["Keys and strings in one."]),
    "car-body": (5, "carbody", ["Cruiser", "Racer", "Hauler", "Runner", "Roadster"],
                 ["rare", "epic", "uncommon", "legendary", "rare"],
                 ["Built for the rocket track.", "Turbo not included. Just kidding, it is."]),
    "car-decal": (5, "cardecal", ["Flames", "Stripes", "Waves", "Checkers", "Runes"],
                  ["rare", "uncommon", "epic", "rare", "uncommon"],
                  ["Decorate your racer."]),
    "car-wheels": (5, "wheels", ["Rims", "Spokes", "Treads", "Rollers", "Hubs"],
                   ["rare", "uncommon", "epic", "rare", "uncommon"],
                   ["Roll in style."]),
}

# A few hand-named items, so that names with apostrophes exist in every list that matters.
SPECIAL_NAMES = {
    "outfit": ["Skald's Echo", "O'Gull the Wanderer", "Lamplighter's Daughter"],
    "backpack": ["Keeper's Lantern"],
    "emote": ["Sailor's Hornpipe", "Don't Stop Rowing"],
    "pickaxe": ["Miner's Delight"],
    "glider": ["Gull's Glory"],
}


def _price(ctype, rarity, r):
    """Price text and currency; a few items are battle-pass, crew or festival-pass rewards."""
    roll = r.random()
    if ctype in ("drums", "guitar", "microphone", "bass", "keytar", "aura") and roll < 0.35:
        return "Festival Pass", "fip"
    if ctype == "jam-tracks":
        return "500", "vbucks"
    if roll < 0.07:
        return "Battle Pass", "bp"
    if roll < 0.11:
        return "Crew Pack", "vip"
    if roll < 0.13:
        return "Free", "none"
    base = {"outfit": 1200, "backpack": 400, "pet": 800, "glider": 800, "umbrella": 0, "pickaxe": 800,
            "emote": 500, "emoji": 200, "spray": 200, "toy": 500, "wrap": 500, "skydive": 300, "loading": 300,
            "music": 200, "bundle": 2200, "lego-outfit": 800, "drums": 700, "guitar": 800,
            "microphone": 600, "bass": 700, "aura": 400, "keytar": 800, "car-body": 1200, "car-decal": 400,
            "car-wheels": 600}[ctype]
    if base == 0:
        return "Victory Reward", "none"
    factor = {"common": 0.5, "uncommon": 0.67, "rare": 1.0, "epic": 1.25, "legendary": 1.67,
              "mythic": 2.0}.get(rarity, 1.25)
    value = int(round(base * factor / 100.0)) * 100
    return "{:,}".format(value), "vbucks"


def _images(item_id, r, featured_chance):
    """The card icon of every item; a large render and a featured picture for some. The large
    pictures are 1024 pixels wide, so only a share of the catalogue has them."""
    base = "%s/cosmetics/%s/" % (CDN_BASE, item_id)
    return {
        "icon": base + "icon.png",
        "png": base + "png.png" if r.random() < 0.25 else "false",
        "featured": base + "featured.png" if r.random() < featured_chance else "false",
    }


def _banner(r):
    roll = r.random()
    if roll < 0.12:
        return r.choice(CARD_BANNERS)
    if roll < 0.15:
        return r.choice(OTHER_BANNERS)
    if roll < 0.25:
        return "false"
    return ""


def _description(pool, r):
    return "false" if r.random() < 0.05 else r.choice(pool)


# Items of a themed series take a stem of their theme.
SERIES_STEMS = {"dark": ["Void", "Gloom", "Dread"], "lava": ["Magma", "Molten", "Cinder"],
                "frozen": ["Frozen", "Rime", "Glacier"], "slurp": ["Slurp", "Fizz", "Bubble"],
                "shadow": ["Shadow", "Umbral", "Midnight"]}


def _names(ctype, count, nouns, cycle, r, taken):
    names = list(SPECIAL_NAMES.get(ctype, []))
    if ctype == "jam-tracks":
        return nouns[:count]
    tries = 0
    while len(names) < count:
        tries += 1
        stems = SERIES_STEMS.get(cycle[len(names) % len(cycle)], STEMS)
        name = r.choice(stems) + " " + r.choice(nouns)
        if name not in taken and name not in names:
            names.append(name)
        if tries > 10000:
            raise RuntimeError("name pool too small for " + ctype)
    return names[:count]


def _item(ctype, prefix, number, name, rarity, desc_pool, r):
    item_id = "%s_%03d_%s" % (prefix, number, slug(name, "_"))
    price, price_icon = _price(ctype, rarity, r)
    return {
        "id": item_id,
        "name": name,
        "price": price,
        "priceIcon": price_icon,
        "rarity": rarity,
        "type": ctype,
        "description": _description(desc_pool, r),
        "bannerText": _banner(r),
        "images": _images(item_id, r, 0.35 if ctype in ("outfit", "bundle") else 0.08),
    }


def build_major():
    r = rng("cosmetics-major")
    items = []
    taken = set()
    outfits = []
    for ctype, (count, prefix, nouns, cycle, pool) in TYPES.items():
        if ctype == "bundle":
            names = [o + " Set" for o in outfits[5:5 + count]]
        elif ctype == "lego-outfit":
            names = outfits[10:10 + count]
        else:
            names = _names(ctype, count, nouns, cycle, r, taken)
        if ctype != "lego-outfit":
            taken.update(names)
        for i, name in enumerate(names):
            item = _item(ctype, prefix, i + 1, name, cycle[i % len(cycle)], pool, r)
            if ctype == "bundle":
                item["description"] = "Includes the %s outfit, back bling and pickaxe." % name[:-4]
            items.append(item)
        if ctype == "outfit":
            outfits = names
    return {"version": 10, "updated": MAJOR_UPDATED, "cosmetics": items}


# Items of the minor set that are new: (type, name, rarity, description)
_MINOR_NEW = [
    ("outfit", "Saltspray Skipper", "legendary", "Captain of the fastest skiff in the harbour."),
    ("outfit", "Rimehollow Stalker", "frozen", "Walks out of the ice fog without a sound."),
    ("outfit", "Cinderforge Smith", "lava", "Her hammer never cools."),
    ("outfit", "Gloamwood Seer", "dark", "Reads the storm like a book."),
    ("outfit", "Puffin Patrol", "epic", "Small, round and very serious about it."),
    ("backpack", "Saltspray Sail", "epic", "Part of the Saltspray Skipper set."),
    ("backpack", "Cinderforge Anvil", "lava", "Part of the Cinderforge set."),
    ("pickaxe", "Saltspray Boathook", "rare", "Part of the Saltspray Skipper set."),
    ("pickaxe", "Cinderforge Tongs", "lava", "Part of the Cinderforge set."),
    ("glider", "Saltspray Spinnaker", "legendary", "Catches every gust."),
    ("emote", "Skipper's Salute", "rare", "Aye aye!"),
    ("emote", "Puffin Waddle", "epic", "Waddle with pride."),
    ("wrap", "Saltspray Lacquer", "rare", "A sea-blue varnish with white foam lines."),
    ("skydive", "Sea Foam", "rare", "Drop in like a breaking wave."),
    ("music", "Skipper's Shanty", "rare", "Heave ho, into the lobby we go."),
    ("loading", "Harbour at Low Tide", "uncommon", "The boats rest on the sand until the water returns."),
    ("spray", "Puffin Stamp", "uncommon", "Approved by the Puffin Patrol."),
    ("emoji", "Puffin Face", "uncommon", "Very serious."),
    ("toy", "Skipping Stone", "rare", "Count the bounces."),
    ("pet", "Gull Chick", "epic", "Squawks at every chest."),
    ("lego-outfit", "Saltspray Skipper", "legendary", "The brick-built style of the Saltspray Skipper."),
]

# New items that only the server's newer minor set has.
_SERVER_MINOR_NEW = [
    ("outfit", "Galeborn Freya", "legendary", "Rides the first wind of the gale season."),
    ("backpack", "Galeborn Windchime", "epic", "Part of the Galeborn set."),
]


def _prefix(ctype):
    return TYPES[ctype][1]


def _minor_items(new_specs, r, start):
    items = []
    for n, (ctype, name, rarity, desc) in enumerate(new_specs):
        item = _item(ctype, _prefix(ctype), start + n, name, rarity, [desc], r)
        item["description"] = desc
        item["bannerText"] = "New!"
        items.append(item)
    return items


def build_minor(major):
    """Replaces some catalogue items (same id) and adds new ones."""
    r = rng("cosmetics-minor")
    replaced = []
    for i, item in enumerate(major["cosmetics"]):
        if i % 27 == 3:
            changed = copy.deepcopy(item)
            changed["bannerText"] = "Updated!" if i % 2 else "New Style!"
            if changed["description"] != "false":
                changed["description"] += " Now with a new style."
            replaced.append(changed)
    new = _minor_items(_MINOR_NEW, r, 900)
    return {"version": 10, "updated": MINOR_UPDATED, "cosmetics": replaced + new}


def build_server_minor(minor):
    r = rng("cosmetics-minor-server")
    data = copy.deepcopy(minor)
    data["version"] = 11
    data["updated"] = SERVER_UPDATED
    data["cosmetics"] += _minor_items(_SERVER_MINOR_NEW, r, 950)
    return data


def merge(major, minor):
    """The catalogue as the app shows it: minor items replace major items by id, new ones go last."""
    items = list(major["cosmetics"])
    for m in minor["cosmetics"]:
        for i, item in enumerate(items):
            if item["id"] == m["id"]:
                del items[i]
                break
        items.append(m)
    return items


# Upcoming items: (type, name, rarity, description). Outfits and Lego outfits of the same name pair up.
_UPCOMING = [
    ("outfit", "Wavecrest Huntress", "legendary", "Hunts the tide colossus at the turn of the tide."),
    ("lego-outfit", "Wavecrest Huntress", "legendary", "Brick-built Wavecrest Huntress."),
    ("outfit", "Marrowfrost Jarl", "frozen", "Rules the northern skerries from a throne of ice."),
    ("lego-outfit", "Marrowfrost Jarl", "frozen", "Brick-built Marrowfrost Jarl."),
    ("outfit", "Kelpie Rider", "epic", "Rides a horse made of sea foam."),
    ("lego-outfit", "Kelpie Rider", "epic", "Brick-built Kelpie Rider."),
    ("lego-outfit", "Bellringer Asta", "rare", "Brick-built Bellringer Asta."),
    ("outfit", "Bellringer Asta", "rare", "Rings the harbour bell when the storm comes."),
    ("outfit", "Smokestack Sven", "uncommon", "Has fixed every boiler on the coast, twice."),
    ("outfit", "Nightglass Seer", "shadow", "Sees the storm's path in a pane of black glass."),
    ("outfit", "Quarry Queen", "epic", "Runs the Frostvein Quarry with an iron fist."),
    ("outfit", "Lanternwing", "legendary", "A keeper who learned to fly."),
    ("backpack", "Wavecrest Quiver", "epic", "Part of the Wavecrest set."),
    ("backpack", "Bellringer's Bell", "rare", "Part of the Bellringer set."),
    ("backpack", "Nightglass Pane", "shadow", "Part of the Nightglass set."),
    ("pickaxe", "Wavecrest Harpoon", "epic", "Part of the Wavecrest set."),
    ("pickaxe", "Marrowfrost Icebreaker", "frozen", "Part of the Marrowfrost set."),
    ("pickaxe", "Smokestack Wrench", "uncommon", "Part of the Smokestack set."),
    ("glider", "Lanternwing Sails", "legendary", "Part of the Lanternwing set."),
    ("glider", "Kelpie Kite", "rare", "Part of the Kelpie set."),
    ("emote", "Bell Toll", "rare", "Dong. Dong. Dong."),
    ("emote", "Tide Turner", "epic", "Summon a wave and ride it out."),
    ("emote", "Quarry Stomp", "uncommon", "Shake the ground like a quarry blast."),
    ("wrap", "Nightglass Sheen", "shadow", "Dark glass with a faint violet shimmer."),
]

_SERVER_UPCOMING = [
    ("outfit", "Gale Piper", "epic", "Plays the tune that calls the gale."),
    ("lego-outfit", "Gale Piper", "epic", "Brick-built Gale Piper."),
]


def _upcoming(specs, tag):
    items = []
    for ctype, name, rarity, desc in specs:
        uid = hex_id("upcoming", tag, ctype, name)
        base = "%s/cosmetics/%s/" % (CDN_BASE, uid)
        featured = base + "featured.png" if ctype == "outfit" else "false"
        items.append({
            "id": uid, "name": name, "description": desc, "rarity": rarity, "type": ctype,
            "images": {"icon": base + "icon.png", "png": "false", "featured": featured},
        })
    return items


def build_upcoming():
    return {"version": 10, "updated": UPCOMING_UPDATED, "upcoming": _upcoming(_UPCOMING, "shipped")}


def server_new_outfit_names():
    return [name for ctype, name, _, _ in _SERVER_MINOR_NEW if ctype == "outfit"]


def build_server_upcoming(upcoming):
    data = copy.deepcopy(upcoming)
    data["version"] = 11
    data["updated"] = SERVER_UPDATED
    data["upcoming"] += _upcoming(_SERVER_UPCOMING, "server")
    return data
