"""Crafting resources ("Data/resources") and the sprite-name rule that recipes rely on."""

from common import picture

# The game's internal ingredient identifiers and alternative names that the app maps to display names.
SPRITE_ALIASES = {
    "Stringy Twine": "Twine",
    "ingredient_rare_mechanism": "rotating gizmo",
    "ingredient_mechanical_parts_t01": "Mechanical Parts",
    "ingredient_ore_alloy": "rough ore",
    "ingredient_ore_copper": "copper",
    "ingredient_duct_tape": "duct tape",
    "ingredient_planks": "planks",
    "(Quality) Ore": "Copper",
    "ingredient_rare_powercell": "active powercell",
    "ingredient_blastpowder": "blast powder",
    "ingredient_batteries": "batteries",
    "ingredient_powder_t01": "mineral powder",
    "ingredient_crystal_quartz": "quartz crystal",
    "ingredient_twine_t01": "twine",
}


def sprite_name(name):
    """The picture name that the app derives from an ingredient or resource name."""
    name = name.replace("'", "")
    return SPRITE_ALIASES.get(name, name).lower()


ORE_TIERS = ["Rough Ore", "Copper", "Bluesilver Ore", "Verdigris Ore", "Skarvite Ore"]
CRYSTAL_TIERS = ["Quartz Crystal", "Frostglass Crystal", "Stormheart Crystal"]

ORE_TIER_TEXTS = [
    "Rough Ore: Stonewood",
    "Copper: Plankerton",
    "Bluesilver Ore: Canny Valley",
    "Verdigris Ore: Twine Peaks (below power 100)",
    "Skarvite Ore: Twine Peaks (power 100 and above)",
]
CRYSTAL_TIER_TEXTS = [
    "Quartz Crystal: Stonewood and Plankerton",
    "Frostglass Crystal: Canny Valley",
    "Stormheart Crystal: Twine Peaks",
]

# name, rarity, uses, sources, tiers
_RESOURCES = [
    ("Rough Ore", "Common", ["Ranged weapon barrels", "Melee weapon heads", "Trap frames"],
     ["Boulders and cliff faces in Stonewood", "Metal scrap piles"], ORE_TIER_TEXTS),
    ("Copper", "Uncommon", ["Weapon and trap recipes of Plankerton level"],
     ["Copper veins in Plankerton", "Salvaged boilers"], ORE_TIER_TEXTS),
    ("Bluesilver Ore", "Rare", ["Weapon and trap recipes of Canny Valley level"],
     ["Blue-streaked rock in Canny Valley", "Mine carts"], ORE_TIER_TEXTS),
    ("Verdigris Ore", "Epic", ["High-level weapon and trap recipes"],
     ["Green-crusted outcrops in Twine Peaks"], ORE_TIER_TEXTS),
    ("Skarvite Ore", "Legendary", ["Top-tier weapon and trap recipes"],
     ["Dark glittering outcrops in Twine Peaks above power 100"], ORE_TIER_TEXTS),
    ("Quartz Crystal", "Uncommon", ["Energy weapons", "Zapper traps"],
     ["Crystal clusters in caves", "Lantern shrines"], CRYSTAL_TIER_TEXTS),
    ("Frostglass Crystal", "Rare", ["Energy weapons and zappers of Canny Valley level"],
     ["Crystal clusters in Canny Valley caves"], CRYSTAL_TIER_TEXTS),
    ("Stormheart Crystal", "Epic", ["Energy weapons and zappers of Twine Peaks level"],
     ["Crystal clusters near storm rifts in Twine Peaks"], CRYSTAL_TIER_TEXTS),
    ("Planks", "Common", ["Melee weapon handles", "Floor traps", "Building"],
     ["Trees", "Fences", "Furniture", "Boat wrecks"], []),
    ("Twine", "Uncommon", ["Bows of traps", "Melee weapon grips"],
     ["Fishing nets", "Rope coils", "Sail lofts"], []),
    ("Duct Tape", "Rare", ["Hardware", "Advanced weapons"],
     ["Toolboxes", "Workbenches", "Garage shelves"], []),
    ("Mechanical Parts", "Common", ["Almost every ranged weapon", "Wall and ceiling traps"],
     ["Cars", "Washing machines", "Boilers", "Harbour cranes"], []),
    ("Nuts 'n' Bolts", "Uncommon", ["Ranged weapons", "Wall launchers"],
     ["Toolboxes", "Lawn mowers", "Engine blocks"], []),
    ("Rotating Gizmo", "Rare", ["Automatic weapons", "Launcher traps"],
     ["Clocks", "Mill wheels", "Jukeboxes"], []),
    ("Active Powercell", "Epic", ["Energy weapons", "Zapper traps", "Legendary schematics"],
     ["Generators", "Lighthouse lamps", "Storm-charged batteries"], []),
    ("Blast Powder", "Uncommon", ["Explosive weapons", "Rockets and grenades"],
     ["Fireworks crates", "Quarry storerooms"], []),
    ("Batteries", "Uncommon", ["Energy ammunition", "Zapper traps"],
     ["Radios", "Torches", "Toy chests"], []),
    ("Mineral Powder", "Common", ["Ammunition", "Blast Powder"],
     ["Ground stone from any ore", "Quarry heaps"], []),
    ("Lantern Oil", "Rare", ["Fire traps", "Ember weapons"],
     ["Lantern posts", "Lighthouse storerooms", "Fishing boats"], []),
    ("Tar Resin", "Common", ["Tar pits", "Sealing boat hulls"],
     ["Pine trees", "Barrels on the docks"], []),
    ("Whalebone", "Uncommon", ["Spears", "Scythes", "Harpoon traps"],
     ["Beach skeletons in Canny Valley", "Old whaling stations"], []),
    ("Sealskin Leather", "Rare", ["Melee weapon grips", "Healing pads"],
     ["Tannery racks", "Fishermen's huts"], []),
    ("Ember Coil", "Epic", ["Fire-element weapons and traps"],
     ["Mission rewards", "Research chests"], []),
    ("Tidepearl", "Legendary", ["Water-element weapons and traps", "Evolving legendary schematics"],
     ["Storm mission rewards", "Tidal caves during high tide"], []),
    ("Heartfire Ember", "Mythic", ["Mythic schematics"],
     ["Mythic mission alerts", "Storm king rewards"], []),
]


def build_resources():
    records = []
    for name, rarity, uses, sources, tiers in _RESOURCES:
        records.append({
            "name": name,
            "rarity": rarity,
            "img": picture(sprite_name(name)),
            "uses": uses,
            "sources": sources,
            "tiers": tiers,
        })
    return records
