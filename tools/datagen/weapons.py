"""The PvE weapon catalogue ("stw_weapons") and the legacy-name migration table."""

from common import RARITIES, rng, slug, rounded

RANGED_CATEGORIES = ["Assault Rifles", "Shotguns", "SMGs", "Pistols", "Sniper Rifles", "Explosive Weapons"]
MELEE_CATEGORIES = ["Swords", "Axes", "Spears", "Scythes", "Clubs", "Hardware"]
CATEGORIES = RANGED_CATEGORIES + MELEE_CATEGORIES

ORE_BY_RARITY = {
    "Common": "Rough Ore", "Uncommon": "Copper", "Rare": "Bluesilver Ore",
    "Epic": "Verdigris Ore", "Legendary": "Skarvite Ore", "Mythic": "Skarvite Ore",
}
CRYSTAL_BY_RARITY = {
    "Common": "Quartz Crystal", "Uncommon": "Quartz Crystal", "Rare": "Frostglass Crystal",
    "Epic": "Stormheart Crystal", "Legendary": "Stormheart Crystal", "Mythic": "Stormheart Crystal",
}
RARITY_FACTOR = {"Common": 1.0, "Uncommon": 1.08, "Rare": 1.17, "Epic": 1.27, "Legendary": 1.38, "Mythic": 1.5}

# Per category: ammunition, base stats and the extra recipe parts.
ARCHETYPES = {
    "Assault Rifles": dict(ammo="Medium Bullets", dmg=30, pellets=1, rate=5.5, clip=30, reload=2.2, rng=2560,
                           crit=0.10, critdmg=0.50, head=1.5, impact=40, env=35, dura=500, spread=0.35,
                           parts=["Mechanical Parts", "Nuts 'n' Bolts"]),
    "Shotguns": dict(ammo="Shells", dmg=18, pellets=10, rate=1.1, clip=6, reload=4.5, rng=1152,
                     crit=0.10, critdmg=0.50, head=1.5, impact=25, env=20, dura=250, spread=2.5,
                     parts=["Mechanical Parts", "Rotating Gizmo"]),
    "SMGs": dict(ammo="Light Bullets", dmg=16, pellets=1, rate=10.0, clip=36, reload=2.0, rng=1792,
                 crit=0.10, critdmg=0.50, head=1.5, impact=12, env=15, dura=600, spread=0.9,
                 parts=["Mechanical Parts", "Twine"]),
    "Pistols": dict(ammo="Light Bullets", dmg=32, pellets=1, rate=4.0, clip=12, reload=1.6, rng=2048,
                    crit=0.15, critdmg=0.75, head=2.0, impact=35, env=25, dura=450, spread=0.5,
                    parts=["Mechanical Parts", "Duct Tape"]),
    "Sniper Rifles": dict(ammo="Heavy Bullets", dmg=110, pellets=1, rate=0.9, clip=5, reload=2.8, rng=6000,
                          crit=0.20, critdmg=1.00, head=2.5, impact=180, env=60, dura=200, spread=0.05,
                          parts=["Mechanical Parts", "Nuts 'n' Bolts", "Rotating Gizmo"]),
    "Explosive Weapons": dict(ammo="Rockets", dmg=160, pellets=1, rate=0.8, clip=3, reload=3.5, rng=3500,
                              crit=0.0, critdmg=0.0, head=1.0, impact=700, env=400, dura=120, spread=0.2,
                              parts=["Blast Powder", "Mechanical Parts"]),
    "Swords": dict(dmg=62, speed=1.35, crit=0.10, critdmg=0.50, impact=70, env=45, dura=420,
                   parts=["Planks", "Sealskin Leather"]),
    "Axes": dict(dmg=82, speed=0.95, crit=0.05, critdmg=0.50, impact=130, env=90, dura=380,
                 parts=["Planks", "Twine"]),
    "Spears": dict(dmg=58, speed=1.05, crit=0.10, critdmg=0.75, impact=110, env=40, dura=400,
                   parts=["Whalebone", "Twine"]),
    "Scythes": dict(dmg=55, speed=1.15, crit=0.10, critdmg=0.50, impact=60, env=35, dura=440,
                    parts=["Whalebone", "Planks"]),
    "Clubs": dict(dmg=75, speed=1.0, crit=0.05, critdmg=0.50, impact=180, env=110, dura=460,
                  parts=["Planks", "Tar Resin"]),
    "Hardware": dict(dmg=66, speed=1.2, crit=0.10, critdmg=0.50, impact=90, env=130, dura=400,
                     parts=["Duct Tape", "Nuts 'n' Bolts"]),
}

ENERGY_WEAPONS = {"Powered Laser Rifle", "Beacon Flare Pistol", "Stormcaller Rifle", "Thunder Spanner",
                  "Skyreach Lance"}

# Stats a weapon does not have, so the comparison shows how a missing stat reads: rockets have
# no headshots, and the unique Mythic weapons never wear out.
NO_HEADSHOT_CATEGORIES = {"Explosive Weapons"}
NO_WEAR_RARITIES = {"Mythic"}

# Collection-book pages that are not a category: the weapons of events.
EVENT_PAGES = {
    "Frostfall Armoury": "Frostfall Weapons",
    "Lantern Festival": "Festival Weapons",
}

# name, rarity, collection-book section, event page (or None), unique, description
_WEAPONS = {
    "Assault Rifles": [
        ("Ironbark Rifle", "Common", "Standard Rifles", None, False,
         "A sturdy rifle with a stock of bog oak. Dependable, unremarkable, easy to craft."),
        ("Tidewater Carbine", "Uncommon", "Standard Rifles", None, False,
         "A short carbine built by harbour guards. Steady recoil and a quick reload."),
        ("Burst Assault Rifle", "Rare", "Burst Rifles", None, False,
         "Fires bursts of three rounds. Rewards careful aim over holding the trigger."),
        ("Hydraulic Assault Rifle", "Epic", "Heavy Rifles", None, False,
         "Hydraulic pistons absorb the kick, so the fourth shot lands as true as the first."),
        ("Light Machine Gun", "Epic", "Heavy Rifles", None, False,
         "A large drum and a slow spin-up. Keeps a whole lane of Hollows pinned down."),
        ("Powered Laser Rifle", "Legendary", "Energy Rifles", None, False,
         "Draws on storm-charged cells and fires a beam that ignores armour plates."),
        ("Lanternfire Repeater", "Legendary", "Standard Rifles", "Lantern Festival", False,
         "Every tenth round is an ember that sets the target alight."),
        ("Stormcaller Rifle", "Mythic", "Energy Rifles", None, True,
         "The rifle of the Stormcaller. Its shots chain lightning between nearby enemies."),
    ],
    "Shotguns": [
        ("Driftwood Scattergun", "Common", "Pump Shotguns", None, False,
         "Salvaged from a wreck and patched with tar. It still kicks like a mule."),
        ("Semi-Auto Shotgun", "Uncommon", "Auto Shotguns", None, False,
         "Fires as fast as the trigger is pulled, at the cost of a wide spread."),
        ("Over-Under Shotgun", "Rare", "Break-Action Shotguns", None, False,
         "Two stacked barrels fired one after the other, then a long reload."),
        ("Double-Barreled Shotgun", "Rare", "Break-Action Shotguns", None, False,
         "Both barrels at once. Devastating up close, useless beyond a few steps."),
        ("Automatic Shotgun", "Epic", "Auto Shotguns", None, False,
         "A drum-fed shotgun that empties itself in under three seconds."),
        ("Steamroller", "Epic", "Pump Shotguns", None, False,
         "A boiler-pressure pump gun. Knocks smaller Hollows flat on their backs."),
        ("Steamroller+", "Legendary", "Pump Shotguns", None, False,
         "The improved Steamroller, with a second pressure chamber and tighter pellets."),
        ("Rimehowl Blunderbuss", "Legendary", "Pump Shotguns", "Frostfall Armoury", False,
         "Loads shards of frostglass that slow whatever they hit."),
    ],
    "SMGs": [
        ("Gnat SMG", "Common", "Compact SMGs", None, False,
         "Light, loud and a little inaccurate. A good first gun for a new commander."),
        ("Rattler", "Uncommon", "Compact SMGs", None, False,
         "Named for the noise of its loose magazine. Fast fire, modest damage."),
        ("Brass Whisper", "Rare", "Suppressed SMGs", None, False,
         "A suppressed SMG that draws less attention from the Hollows around."),
        ("Hornet's Nest", "Rare", "Compact SMGs", None, False,
         "A stubby SMG with a huge magazine and a very high rate of fire."),
        ("Emberspray", "Epic", "Suppressed SMGs", None, False,
         "Its rounds are dipped in lantern oil and burn for a few seconds."),
        ("Wraithwind", "Legendary", "Compact SMGs", None, False,
         "Balanced so well that it barely climbs, even on a full magazine."),
    ],
    "Pistols": [
        ("Flintlock Service Pistol", "Common", "Service Pistols", None, False,
         "The standard sidearm of the coastal watch. Slow but accurate."),
        ("Copperjack Revolver", "Uncommon", "Revolvers", None, False,
         "Six chambers and a heavy hammer. Headshots hit very hard."),
        ("Old Faithful", "Rare", "Revolvers", None, False,
         "A revolver handed down for three generations. It has never jammed."),
        ("Beacon Flare Pistol", "Rare", "Flare Pistols", None, False,
         "Fires burning flares that light up the target for the whole team."),
        ("Twin Lanterns", "Epic", "Dual Pistols", None, False,
         "A matched pair of pistols fired in turn, for a steady stream of shots."),
        ("Frostbite Hand Cannon", "Legendary", "Revolvers", "Frostfall Armoury", False,
         "A massive revolver whose shots freeze the target's legs for a moment."),
    ],
    "Sniper Rifles": [
        ("Marksman's Bolt", "Common", "Bolt-Action Rifles", None, False,
         "A simple bolt-action rifle for those who can wait for the right moment."),
        ("Heron Longrifle", "Uncommon", "Bolt-Action Rifles", None, False,
         "Long and light, with a very long range and a slow bolt."),
        ("Hydraulic Sniper Rifle", "Rare", "Semi-Auto Rifles", None, False,
         "Hydraulic damping allows quick follow-up shots."),
        ("Automatic Sniper Rifle", "Epic", "Semi-Auto Rifles", None, False,
         "A rare automatic design: lower damage per shot, but a lot of shots."),
        ("Ol' Betsy", "Legendary", "Bolt-Action Rifles", None, False,
         "A famous old rifle with a notched stock. Every notch is a colossus."),
        ("Dragon Sniper Rifle", "Legendary", "Semi-Auto Rifles", "Lantern Festival", False,
         "Its rounds burst into dragon-shaped flames on impact."),
        ("Skyreach Lance", "Mythic", "Energy Rifles", None, True,
         "A beam rifle of the sky wardens. Pierces every enemy in a line."),
    ],
    "Explosive Weapons": [
        ("Boomstick Tube", "Common", "Launchers", None, False,
         "A pipe, a trigger and a lot of hope. Fires one rocket at a time."),
        ("Pocket Mortar", "Uncommon", "Grenade Launchers", None, False,
         "Lobs small shells in a high arc over walls and traps."),
        ("Thunderkeg Launcher", "Rare", "Launchers", None, False,
         "Fires small kegs of blast powder that bounce once before they blow."),
        ("Quake Grenade Launcher", "Epic", "Grenade Launchers", None, False,
         "Its grenades shake the ground and stagger every Hollow nearby."),
        ("Tidebreaker Cannon", "Epic", "Launchers", "Frostfall Armoury", False,
         "A harbour cannon cut down to shoulder size. Huge impact."),
        ("Comet Rocket Launcher", "Legendary", "Launchers", None, False,
         "Rockets trail blue fire and split into three on impact."),
    ],
    "Swords": [
        ("Pitted Cutlass", "Common", "Light Swords", None, False,
         "A sailor's blade, rusty but sharp enough."),
        ("Hearthguard Blade", "Uncommon", "Light Swords", None, False,
         "Carried by the guards of the great hearths. Quick and balanced."),
        ("Rimeedge Sabre", "Rare", "Light Swords", "Frostfall Armoury", False,
         "Frost gathers on its edge and chills what it cuts."),
        ("Lanternsteel Longsword", "Epic", "Heavy Swords", None, False,
         "Forged in lantern fire. Its wide swing hits several enemies."),
        ("Dawnsplitter", "Legendary", "Heavy Swords", None, False,
         "A great blade that glows brighter the more Hollows are near."),
        ("Fjordkeeper", "Mythic", "Heavy Swords", None, True,
         "The sword of the Fjordkeeper. Each third swing releases a wave of water."),
    ],
    "Axes": [
        ("Woodcutter's Hatchet", "Common", "Hatchets", None, False,
         "Made for firewood, fine for Hollows."),
        ("Bearded Axe", "Uncommon", "Battle Axes", None, False,
         "Its long lower edge hooks shields and limbs alike."),
        ("Glacier Cleaver", "Rare", "Battle Axes", None, False,
         "Heavy enough to split ice floes, and Gravel Brutes."),
        ("Ironroot Greataxe", "Epic", "Greataxes", None, False,
         "A slow two-handed axe that knocks back anything it hits."),
        ("Skullfjord Reaver", "Legendary", "Greataxes", None, False,
         "The old raiders' axe. Every hit speeds up the next swing."),
    ],
    "Spears": [
        ("Fishing Gaff", "Common", "Pikes", None, False,
         "A hooked pole from the fish market. Long reach, light damage."),
        ("Reed Pike", "Uncommon", "Pikes", None, False,
         "A long, light pike that keeps Hollows at a distance."),
        ("Stormtine Trident", "Rare", "Tridents", None, False,
         "Three tines that crackle with stored storm energy."),
        ("Wardlight Halberd", "Epic", "Halberds", None, False,
         "Axe, spear and hook on one shaft. Hits wide and far."),
        ("Sunspear of Aldra", "Legendary", "Tridents", "Lantern Festival", False,
         "The festival spear. A thrust throws out a short beam of light."),
    ],
    "Scythes": [
        ("Harvest Sickle", "Common", "Sickles", None, False,
         "A farm sickle with a fresh edge."),
        ("Thornreaper", "Uncommon", "Sickles", None, False,
         "Its thorned blade leaves a short bleed on every hit."),
        ("Gravekeeper Scythe", "Rare", "Scythes", None, False,
         "Borrowed from the lighthouse cemetery, and never returned."),
        ("Moonwane Reaper", "Epic", "Scythes", None, False,
         "A wide, silent arc that hits every Hollow around the wielder."),
        ("Eclipse Harvester", "Legendary", "Scythes", None, False,
         "Black steel that drinks the light. Critical hits heal the wielder."),
    ],
    "Clubs": [
        ("Oar Club", "Common", "Clubs", None, False,
         "A broken oar. It was never meant for this, but it works."),
        ("Anchor Maul", "Uncommon", "Mauls", None, False,
         "A ship's anchor on a handle. Slow, heavy and very loud."),
        ("Studded Cudgel", "Rare", "Clubs", None, False,
         "Iron studs hammered into hard oak."),
        ("Tidal Hammer", "Epic", "Mauls", "Frostfall Armoury", False,
         "Each hit sends out a ripple that knocks back small Hollows."),
        ("Worldbell Mace", "Legendary", "Mauls", None, False,
         "Rings like a bell on every hit and stuns the enemies nearby."),
    ],
    "Hardware": [
        ("Pipe Wrench", "Common", "Tools", None, False,
         "A constructor's first friend. Also good for plumbing."),
        ("Lantern Hook", "Uncommon", "Tools", None, False,
         "The hooked pole of the lamplighters, reinforced for battle."),
        ("Rivet Driver", "Rare", "Power Tools", None, False,
         "A powered hammer that drives rivets, and Hollows, into the ground."),
        ("Thunder Spanner", "Epic", "Power Tools", None, False,
         "Charged with a spare powercell. Hits deal extra energy damage."),
        ("Forgefather's Mallet", "Legendary", "Tools", None, False,
         "The mallet of the first Skarveld smith. Deals high damage to structures."),
    ],
}


def _ranged_stats(arch, rarity, r, name):
    f = RARITY_FACTOR[rarity]
    dmg = arch["dmg"] * f * r.uniform(0.9, 1.1)
    rate = arch["rate"] * r.uniform(0.85, 1.15)
    clip = max(1, round(arch["clip"] * r.uniform(0.8, 1.25)))
    dura = arch["dura"] * f * r.uniform(0.9, 1.15)
    stats = [
        ("DmgPB", rounded(dmg, 1)),
        ("BulletsPerCartridge", arch["pellets"]),
        ("FiringRate", rounded(rate, 2)),
        ("DiceCritChance", rounded(arch["crit"] + (0.05 if rarity in ("Legendary", "Mythic") else 0.0), 2)),
        ("DiceCritDamageMultiplier", rounded(arch["critdmg"] + r.choice([0.0, 0.0, 0.25]), 2)),
        ("HeadshotMulti", rounded(arch["head"] + r.choice([0.0, 0.0, 0.25]), 2)),
        ("ClipSize", clip),
        ("AmmoCostPerFire", 2 if name == "Double-Barreled Shotgun" else 1),
        ("ReloadTime", rounded(arch["reload"] * r.uniform(0.85, 1.15), 2)),
        ("RngLong", round(arch["rng"] * r.uniform(0.9, 1.1) / 64) * 64),
        ("ImpactDmgPB", rounded(arch["impact"] * f * r.uniform(0.9, 1.1), 1)),
        ("EnvDmgPB", rounded(arch["env"] * f * r.uniform(0.9, 1.1), 1)),
        ("Durability", round(dura)),
        ("DurabilityPerUse", rounded(r.choice([0.25, 0.5, 1.0, 1.0]), 2)),
        ("Spread", rounded(arch["spread"] * r.uniform(0.85, 1.15), 4)),
    ]
    return stats


def _melee_stats(arch, rarity, r):
    f = RARITY_FACTOR[rarity]
    return [
        ("DmgPB", rounded(arch["dmg"] * f * r.uniform(0.9, 1.1), 1)),
        ("AttackSpeed", rounded(arch["speed"] * r.uniform(0.9, 1.1), 2)),
        ("DiceCritChance", rounded(arch["crit"] + (0.05 if rarity in ("Legendary", "Mythic") else 0.0), 2)),
        ("DiceCritDamageMultiplier", rounded(arch["critdmg"] + r.choice([0.0, 0.0, 0.25]), 2)),
        ("ImpactDmgPB", rounded(arch["impact"] * f * r.uniform(0.9, 1.1), 1)),
        ("EnvDmgPB", rounded(arch["env"] * f * r.uniform(0.9, 1.1), 1)),
        ("Durability", round(arch["dura"] * f * r.uniform(0.9, 1.15))),
        ("DurabilityPerUse", rounded(r.choice([0.5, 1.0, 1.0, 1.5]), 2)),
    ]


def _recipe(category, rarity, name, r):
    """Ore of the weapon's tier, its category's main part, then what its element needs, then the
    remaining category parts, four ingredients at most."""
    arch = ARCHETYPES[category]
    step = RARITIES.index(rarity)
    main, *others = arch["parts"]
    parts = [(ORE_BY_RARITY[rarity], 4 + 2 * step + r.randint(0, 3)), (main, 2 + step + r.randint(0, 4))]
    if name in ENERGY_WEAPONS:
        parts.append((CRYSTAL_BY_RARITY[rarity], 3 + step))
        parts.append(("Active Powercell", 1 + step // 2))
    elif name in ("Lanternfire Repeater", "Emberspray", "Dragon Sniper Rifle"):
        parts.append(("Lantern Oil", 3 + step))
    elif rarity == "Mythic":
        parts.append(("Heartfire Ember", 2))
    for part in others:
        parts.append((part, 2 + step + r.randint(0, 4)))
    if rarity == "Legendary" and len(parts) < 4:
        parts.append(("Tidepearl", 1 + r.randint(0, 2)))
    return [{"name": n, "quantity": q} for n, q in parts[:4]]


def weapon_id(name):
    return "wid_" + slug(name, "_")


def build_weapons():
    r = rng("weapons")
    records = []
    for category in CATEGORIES:
        arch = ARCHETYPES[category]
        ranged = category in RANGED_CATEGORIES
        for name, rarity, section, event, unique, desc in _WEAPONS[category]:
            if event:
                page, section = event, EVENT_PAGES[event]
            else:
                page = category
            if ranged:
                stats = _ranged_stats(arch, rarity, r, name)
                ammo = "Energy Cells" if name in ENERGY_WEAPONS else arch["ammo"]
            else:
                stats = _melee_stats(arch, rarity, r)
                ammo = ""
            # Left out after drawing, so the other weapons' numbers stay as they were.
            missing = set()
            if category in NO_HEADSHOT_CATEGORIES:
                missing.add("HeadshotMulti")
            if rarity in NO_WEAR_RARITIES:
                missing.add("DurabilityPerUse")
            stats = [(k, v) for k, v in stats if k not in missing]
            records.append({
                "weaponID": weapon_id(name),
                "name": name,
                "rarity": rarity,
                "description": desc,
                "ammoType": ammo,
                "weaponCategory": category,
                "weaponType": "Ranged" if ranged else "Melee",
                "unique": unique,
                "cbSection": section,
                "cbPage": page,
                "recipe": _recipe(category, rarity, name, r),
                "stats": [{"stat": k, "value": v} for k, v in stats],
            })
    return records


def build_weapon_migration(weapons):
    """Maps the display names under which older releases stored the ticks to the weapon ids."""
    return [{"weaponID": w["weaponID"], "name": w["name"]} for w in weapons]
