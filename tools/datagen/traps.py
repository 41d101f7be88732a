"""The PvE trap catalogue ("traps")."""

from common import RARITIES, picture, rng, slug
from weapons import ORE_BY_RARITY, CRYSTAL_BY_RARITY

RARITY_FACTOR = {"Common": 1.0, "Uncommon": 1.1, "Rare": 1.21, "Epic": 1.33, "Legendary": 1.46, "Mythic": 1.6}

# title, type, description, rarities (first is the one the detail panel opens on), base stats, recipe parts
_TRAPS = [
    ("Wall Thornrack", "Wall",
     "A rack of sharpened stakes that lash out of the wall when a Hollow walks past.",
     ["Common", "Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=120, delay=1, reload=2.5, durability=40, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Planks", "Mechanical Parts"]),
    ("Wall Bellows Launcher", "Wall",
     "Blasts enemies back with a gust of compressed air. Deals little damage but buys time.",
     ["Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=30, delay=1, reload=6.0, durability=30, critchance=0, critdamage=0, knockback=1800, impact=0),
     ["Mechanical Parts", "Rotating Gizmo", "Nuts 'n' Bolts"]),
    ("Wall Frost Vent", "Wall",
     "Sprays freezing mist that slows and chills everything in front of it.",
     ["Rare", "Epic", "Legendary"],
     dict(damage=70, delay=2, reload=4.0, durability=35, stun=1.0, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Frostglass Crystal", "Mechanical Parts", "Batteries"]),
    ("Wall Lantern Zapper", "Wall",
     "A lantern on a bracket that arcs storm energy into the nearest enemy.",
     ["Uncommon", "Rare", "Epic", "Legendary", "Mythic"],
     dict(damage=95, delay=1, reload=3.0, durability=45, critchance=10, critdamage=50, knockback=0, impact=0),
     ["Quartz Crystal", "Batteries", "Mechanical Parts"]),
    ("Wall Harpoon Battery", "Wall",
     "Fires a volley of harpoons that pierce a whole line of enemies.",
     ["Rare", "Epic"],
     dict(damage=210, delay=2, reload=7.5, durability=25, critchance=5, critdamage=50, knockback=0, impact=400),
     ["Whalebone", "Rotating Gizmo", "Twine"]),
    ("Wall Ember Darts", "Wall",
     "Shoots darts soaked in lantern oil that set the target on fire.",
     ["Common", "Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=85, delay=1, reload=2.0, durability=50, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Lantern Oil", "Mechanical Parts"]),
    ("Ceiling Rune Zapper", "Ceiling",
     "A rune stone hung from the ceiling that strikes the Hollows passing below it.",
     ["Common", "Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=110, delay=1, reload=3.0, durability=40, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Quartz Crystal", "Batteries"]),
    ("Ceiling Net Drop", "Ceiling",
     "Drops a weighted fishing net that pins enemies to the floor.",
     ["Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=20, delay=2, reload=8.0, durability=20, stun=2.5, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Twine", "Planks", "Nuts 'n' Bolts"]),
    ("Ceiling Swing Log", "Ceiling",
     "A heavy log on chains that sweeps the corridor and knocks enemies over.",
     ["Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=160, delay=2, reload=5.0, durability=30, critchance=0, critdamage=0, knockback=1200, impact=900),
     ["Planks", "Twine", "Mechanical Parts"]),
    ("Ceiling Gas Lantern", "Ceiling",
     "Releases choking fumes that damage enemies over time.",
     ["Rare", "Epic", "Legendary"],
     dict(damage=45, delay=1, reload=1.0, durability=60, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Lantern Oil", "Mineral Powder", "Mechanical Parts"]),
    ("Ceiling Icicle Drop", "Ceiling",
     "Grows a ring of icicles that drop on whatever stands beneath.",
     ["Epic", "Legendary"],
     dict(damage=190, delay=2, reload=6.0, durability=25, critchance=15, critdamage=75, knockback=0, impact=0),
     ["Frostglass Crystal", "Mechanical Parts", "Duct Tape"]),
    ("Floor Caltrops", "Floor",
     "Iron caltrops scattered over a floor tile. Cheap and always useful.",
     ["Common", "Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=100, delay=1, reload=1.5, durability=45, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Rough Ore", "Mechanical Parts"]),
    ("Floor Tar Pit", "Floor",
     "A pool of sticky tar that slows enemies who wade through it.",
     ["Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=0, delay=0, reload=0.5, durability=90, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Tar Resin", "Planks"]),
    ("Floor Launch Plate", "Floor",
     "A spring plate that throws enemies high into the air, or off a cliff.",
     ["Rare", "Epic", "Legendary"],
     dict(damage=10, delay=1, reload=5.0, durability=20, critchance=0, critdamage=0, knockback=2500, impact=1500),
     ["Rotating Gizmo", "Nuts 'n' Bolts", "Mechanical Parts"]),
    ("Floor Ember Grate", "Floor",
     "A grate over glowing coals that bursts into flame when stepped on.",
     ["Uncommon", "Rare", "Epic", "Legendary", "Mythic"],
     dict(damage=130, delay=2, reload=3.5, durability=35, critchance=10, critdamage=50, knockback=0, impact=0),
     ["Lantern Oil", "Mechanical Parts", "Ember Coil"]),
    # Written in lower case, as some older data has it: still a floor trap.
    ("Floor Wardstone Spikes", "floor",
     "Runic spikes that rise from the ground and stun the first enemy they hit.",
     ["Rare", "Epic", "Legendary"],
     dict(damage=150, delay=2, reload=4.0, durability=30, stun=0.5, critchance=0, critdamage=0, knockback=0, impact=300),
     ["Quartz Crystal", "Rough Ore", "Mechanical Parts"]),
    ("Cozy Campfire", "Floor",
     "A crackling campfire that heals every defender standing near it.",
     ["Uncommon", "Rare", "Epic", "Legendary"],
     dict(damage=15, delay=0, reload=1.0, durability=30, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Planks", "Tar Resin"]),
    ("Healing Spring Pad", "Floor",
     "A pad of soaked moss over a hidden spring. Heals defenders who stand on it.",
     ["Rare", "Epic", "Legendary"],
     dict(damage=25, delay=0, reload=1.0, durability=25, critchance=0, critdamage=0, knockback=0, impact=0),
     ["Sealskin Leather", "Twine", "Mineral Powder"]),
]

# Added on the server after the release.
SERVER_TRAP = (
    "Wall Gale Vent", "Wall",
    "Channels the storm winds into a blast that pushes enemies back into the traps behind them.",
    ["Rare", "Epic", "Legendary"],
    dict(damage=55, delay=1, reload=5.0, durability=30, critchance=0, critdamage=0, knockback=2100, impact=600),
    ["Stormheart Crystal", "Rotating Gizmo", "Nuts 'n' Bolts"],
)


def _version(rarity, base, parts, r):
    f = RARITY_FACTOR[rarity]
    step = RARITIES.index(rarity)
    stun = base.get("stun", 0.0)
    ingredients = [{"name": ORE_BY_RARITY[rarity] if p == "Rough Ore" else
                    CRYSTAL_BY_RARITY[rarity] if p in ("Quartz Crystal", "Frostglass Crystal") else p,
                    "quantity": 2 + step + r.randint(0, 3)} for p in parts]
    if rarity in ("Legendary", "Mythic") and len(ingredients) < 4:
        ingredients.append({"name": "Tidepearl" if rarity == "Legendary" else "Heartfire Ember", "quantity": 1})
    return {
        "rarity": rarity,
        "damage": int(round(base["damage"] * f)),
        "delay": base["delay"],
        "reload": round(base["reload"] * (1 - 0.03 * step), 2),
        "stun": round(stun * (1 + 0.1 * step), 2) if stun else 0.0,
        "critchance": base["critchance"],
        "critdamage": float(base["critdamage"]),
        "knockback": int(round(base["knockback"] * f)),
        "durability": int(round(base["durability"] * f)),
        "impact": int(round(base["impact"] * f)),
        "ingredients": ingredients[:4],
    }


def _trap(spec, r):
    title, kind, desc, rarities, base, parts = spec
    return {
        "title": title,
        "description": desc,
        "img": picture("trap-" + slug(title)),
        "type": kind,
        "versions": [_version(rarity, base, parts, r) for rarity in rarities],
    }


def build_traps():
    r = rng("traps")
    return [_trap(spec, r) for spec in _TRAPS]


def build_server_traps():
    """The server's newer copy: the shipped traps plus one added trap."""
    r = rng("traps-server")
    return build_traps() + [_trap(SERVER_TRAP, r)]
