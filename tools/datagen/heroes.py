"""The hero reference ("heroesv2"): classes with their perks and abilities, hero perks, team perks
and heroes."""

import copy

from common import picture, slug

CLASS_NAMES = ["Soldier", "Constructor", "Outlander", "Ninja"]

# An ability that several classes list: one record, the same in each class.
_SHARED_ABILITIES = {
    "Lantern Flare": ("Lantern Flare", "Fire a flare that marks enemies in a wide area; marked enemies take 10% more "
                      "damage.", "25", "20 s"),
}

# Abilities shipped without an icon, so the perks that link them show none.
_ABILITIES_WITHOUT_ICON = {"Wayfinder's Call"}

# class name -> description, class perks (name, desc), abilities (name, desc, energy, cooldown)
_CLASSES = {
    "Soldier": (
        "Soldiers are the front line of the coast watch. They carry the most firepower of any class "
        "and excel with <b>assault rifles, shotguns and pistols</b>. Their abilities clear crowds of "
        "Hollows and rally the team.",
        [
            ("Steady Hands", "Ranged weapons have 10% less recoil and spread while aiming."),
            ("Fire Discipline", "Reloading with at least half a magazine left is 15% faster."),
            ("Veteran's Grit", "Gain 5% damage resistance for 6 seconds after eliminating an enemy."),
        ],
        [
            ("Frag Volley", "Throw three fragmentation grenades in a spread. Each deals 120 base damage.", "40", "18 s"),
            ("Shockwave Stomp", "Stomp the ground, dealing 85 base damage and knocking back nearby enemies.", "30", "15 s"),
            ("War Cry", "Shout to boost the fire rate of every ally within 8 tiles by 20% for 10 seconds.", "50", "60 s"),
            _SHARED_ABILITIES["Lantern Flare"],
            ("Suppressing Fire", "For 8 seconds, ranged attacks cost no ammunition and slow targets by 15%.", "60", "45 s"),
            ("Iron Resolve", "Become immune to stagger and gain 30% damage resistance for 6 seconds.", "45", "50 s"),
        ],
    ),
    "Constructor": (
        "Constructors shape the battlefield. They build faster, make walls and traps sturdier and "
        "place devices that protect the objective. <b>Hardware, clubs and explosives</b> suit them best.",
        [
            ("Builder's Eye", "Structures build 25% faster and start with 10% more health."),
            ("Reinforced Frame", "Traps placed on your walls have 15% more durability."),
            ("Salvage Savvy", "Harvesting structures and cars yields 10% more materials."),
        ],
        [
            ("Ward Pylon", "Place a pylon that gives nearby structures a shield worth 30% of their health.", "40", "35 s"),
            ("Rampart Slam", "Slam a hammer into the ground, dealing 150 base damage in a short cone.", "35", "14 s"),
            ("Decoy Scarecrow", "Place a scarecrow that draws the attention of Hollows for 12 seconds.", "30", "40 s"),
            ("Plasma Lantern", "Deploy a lantern that zaps the nearest enemy every second for 10 seconds.", "45", "30 s"),
            ("Bulwark Field", "Project a field that reduces damage taken by allies inside it by 25%.", "60", "60 s"),
            ("Overclock", "Reset the reload time of every trap within 5 tiles.", "50", "45 s"),
            _SHARED_ABILITIES["Lantern Flare"],
        ],
    ),
    "Outlander": (
        "Outlanders roam ahead of the team. They find loot faster than anyone, harvest quickly and "
        "carry the <b>shard-charged</b> tools of the wilds. Their abilities charge up by breaking objects.",
        [
            ("Keen Senses", "Chests and resource caches within 15 tiles are revealed on the map."),
            ("Scavenger", "Harvesting is 20% faster and has a chance to yield extra crafting parts."),
            ("Swift Recovery", "Sprinting costs 25% less stamina."),
        ],
        [
            ("Shard Scanner", "Pulse the area to reveal chests, caches and survivors for 20 seconds.", "20", "30 s"),
            ("Phase Step", "Dash forward through enemies and obstacles. Holds two charges.", "15", "8 s"),
            ("Ember Turret", "Place a turret that fires burning bolts at enemies for 12 seconds.", "40", "28 s"),
            ("Grapple Anchor", "Fire an anchor that pulls you to the point where it lands.", "20", "12 s"),
            ("Loot Sense", "For 15 seconds, breaking objects can drop extra ammunition.", "25", "40 s"),
            ("Sling Charge", "Throw a charge that bounces twice and explodes for 140 base damage.", "35", "16 s"),
            ("Wayfinder's Call", "Call a guiding light that leads the team to the nearest objective for 15 seconds.",
             "20", "35 s"),
        ],
    ),
    "Ninja": (
        "Ninjas are the fastest fighters on the coast. They jump twice, move silently and strike with "
        "<b>swords, spears and scythes</b>. Their abilities close gaps and cut through crowds.",
        [
            ("Double Leap", "Jump a second time while in the air."),
            ("Silent Footfalls", "Hollows notice you 30% later."),
            ("Blade Focus", "Melee weapons deal 10% more damage to enemies at full health."),
        ],
        [
            ("Mist Step", "Turn to mist for 3 seconds, becoming untargetable and moving 30% faster.", "35", "25 s"),
            ("Crescent Kick", "Leap and kick, dealing 110 base damage and launching small Hollows.", "25", "12 s"),
            ("Shadow Stars", "Throw five shadow stars that each deal 45 base damage.", "20", "6 s"),
            ("Ghost Leap", "Leap high and crash down, dealing 130 base damage where you land.", "40", "20 s"),
            ("Smoke Veil", "Drop a smoke cloud that blinds enemies inside it for 5 seconds.", "30", "30 s"),
            ("Tide Strike", "Dash through enemies in a line, dealing 95 base water damage.", "45", "22 s"),
        ],
    ),
}

# name, linked ability, standard description, commander description
_PERKS = {
    "Soldier": [
        ("Grenadier's Reach", "Frag Volley", "Frag Volley throws one extra grenade.",
         "Frag Volley throws three extra grenades and their blast radius grows by 30%."),
        ("Bootquake", "Shockwave Stomp", "Shockwave Stomp also slows enemies by 20% for 4 seconds.",
         "Shockwave Stomp slows enemies by 40% for 4 seconds and deals 30% more damage."),
        ("Rallying Horn", "War Cry", "War Cry lasts 3 seconds longer.",
         "War Cry lasts 6 seconds longer and also restores 20% of allies' shields."),
        ("Flare Spotter", "Lantern Flare", "Enemies marked by Lantern Flare take 5% more critical damage.",
         "Enemies marked by Lantern Flare take 20% more critical damage."),
        ("Endless Belt", "Suppressing Fire", "Suppressing Fire lasts 2 seconds longer.",
         "Suppressing Fire lasts 4 seconds longer and increases headshot damage by 25%."),
        ("Unbroken Line", "Iron Resolve", "Iron Resolve also restores 10% health.",
         "Iron Resolve restores 30% health and reflects 20% of the damage blocked."),
        ("Close Quarters", "", "Shotguns deal 10% more damage within 3 tiles.",
         "Shotguns deal 30% more damage within 3 tiles."),
        ("Headhunter", "", "Headshots with assault rifles reduce the cooldown of your abilities by 0.5 seconds.",
         "Headshots with assault rifles reduce ability cooldowns by 1.5 seconds."),
        ("Sidearm Drill", "", "Pistols reload 15% faster.",
         "Pistols reload 45% faster and their magazines hold 25% more rounds."),
    ],
    "Constructor": [
        ("Pylon Overcharge", "Ward Pylon", "Ward Pylon shields also restore 2% structure health per second.",
         "Ward Pylon shields restore 6% structure health per second."),
        ("Quakehammer", "Rampart Slam", "Rampart Slam stuns enemies for 1 second.",
         "Rampart Slam stuns enemies for 2.5 seconds and its cone is 50% wider."),
        ("Burning Scarecrow", "Decoy Scarecrow", "Decoy Scarecrow explodes in flames when it expires.",
         "Decoy Scarecrow explodes for 300 base fire damage when it expires."),
        ("Lantern Chain", "Plasma Lantern", "Plasma Lantern zaps chain to one extra enemy.",
         "Plasma Lantern zaps chain to three extra enemies."),
        ("Stone Bulwark", "Bulwark Field", "Bulwark Field lasts 3 seconds longer.",
         "Bulwark Field lasts 8 seconds longer and blocks enemy projectiles."),
        ("Gearhead", "Overclock", "Overclock also restores 10% trap durability.",
         "Overclock restores 30% trap durability and reaches 3 tiles further."),
        ("Heavy Hitter", "", "Clubs and hardware deal 10% more impact.",
         "Clubs and hardware deal 35% more impact."),
        ("Quick Mortar", "", "Explosive weapons reload 10% faster.",
         "Explosive weapons reload 30% faster."),
    ],
    "Outlander": [
        ("Wide Scanner", "Shard Scanner", "Shard Scanner reaches 50% further.",
         "Shard Scanner reaches twice as far and reveals enemies as well."),
        ("Blinkstride", "Phase Step", "Phase Step gains a third charge.",
         "Phase Step gains two extra charges and leaves an afterimage that taunts enemies."),
        ("Cinder Bolts", "Ember Turret", "Ember Turret bolts burn for 2 seconds longer.",
         "Ember Turret bolts burn 5 seconds longer and the turret lasts 6 seconds more."),
        ("Long Chain", "Grapple Anchor", "Grapple Anchor reaches 30% further.",
         "Grapple Anchor reaches 60% further and restores 20 energy on landing."),
        ("Treasure Nose", "Loot Sense", "Loot Sense also drops crafting parts.",
         "Loot Sense drops crafting parts and rare resources twice as often."),
        ("Triple Bounce", "Sling Charge", "Sling Charge bounces one more time.",
         "Sling Charge bounces three more times and each bounce explodes."),
        ("Pathfinder", "", "Sprinting speed increased by 5%.",
         "Sprinting speed increased by 15% and sprinting restores energy."),
        ("Rockbreaker", "", "Pickaxe hits deal 20% more damage to ore.",
         "Pickaxe hits deal 60% more damage to ore and sometimes yield double."),
        ("Guiding Star", "Wayfinder's Call", "Wayfinder's Call also reveals chests on the way.",
         "Wayfinder's Call reveals chests and caches and the team sprints 20% faster along the light."),
    ],
    "Ninja": [
        ("Veilrunner", "Mist Step", "Mist Step lasts 1 second longer.",
         "Mist Step lasts 3 seconds longer and restores 10% health when it ends."),
        ("Falling Moon", "Crescent Kick", "Crescent Kick leaves a shock zone for 3 seconds.",
         "Crescent Kick leaves a shock zone for 6 seconds that deals 40 base damage per second."),
        ("Shadow Volley", "Shadow Stars", "Shadow Stars throws two extra stars.",
         "Shadow Stars throws five extra stars that pierce enemies."),
        ("Thundercrash", "Ghost Leap", "Ghost Leap deals 20% more damage.",
         "Ghost Leap deals 60% more damage and its radius grows by 1 tile."),
        ("Choking Smoke", "Smoke Veil", "Enemies in Smoke Veil take 10 base damage per second.",
         "Enemies in Smoke Veil take 40 base damage per second."),
        ("Undertow", "Tide Strike", "Tide Strike pulls enemies towards its end point.",
         "Tide Strike pulls enemies together and resets when it eliminates an enemy."),
        ("Edge Dancer", "", "Sword attacks are 5% faster.",
         "Sword attacks are 15% faster and every fifth hit is a critical hit."),
        ("Reaper's Due", "", "Scythe eliminations restore 3 energy.",
         "Scythe eliminations restore 10 energy."),
        # Differs from the perk above only by the apostrophe.
        ("Reapers Due", "", "Spear eliminations restore 3 shield.",
         "Spear eliminations restore 10 shield and 5 energy."),
    ],
}

# name, icon key, linked ability, description, source
_TEAM_PERKS = [
    ("Lanternbearers", "Lantern Flare",
     "With two Soldiers in the squad, Lantern Flare also restores 15 energy to every ally it reaches.",
     "Hero: Lightkeeper Brann"),
    ("Fortress Line", "Ward Pylon",
     "While a Ward Pylon is active, traps in its range deal 15% more damage.",
     "Hero: Bastion Greta"),
    ("Stormcallers", "",
     "Energy damage dealt by the team is increased by 10% for each Outlander in the squad.",
     "Quest: The Stormcaller's Rifle"),
    ("Blades of the Fjord", "Tide Strike",
     "Tide Strike also slows enemies by 30%. Melee eliminations reduce its cooldown by 1 second.",
     "Hero: Tidewalker Sigrun"),
    ("Hearth and Home", "",
     "Healing traps heal 20% more and also restore 5% shield.",
     "Collection Book level 120"),
    ("Rapid Response", "",
     "After the objective takes damage, the team's reload speed is 25% faster for 8 seconds.",
     "Event Store: Frostfall"),
    ("Scrap Artists", "Ember Turret",
     "Ember Turrets and Plasma Lanterns last 50% longer.",
     "Hero: Tinker Oskar"),
    ("Night Watch", "Smoke Veil",
     "Enemies in Smoke Veil or marked by Lantern Flare take 15% more damage from the whole team.",
     "Event Store: Lantern Festival"),
]

# name, class, perk, team perk, source, rarities, abilities, unique, matchedSource
_HEROES = [
    # Soldiers
    ("Vanguard Halvard", "Soldier", "Grenadier's Reach", "", "Weekly Store", [1, 2, 3, 4, 5],
     ["Frag Volley", "Shockwave Stomp", "War Cry"], False, False),
    ("Lightkeeper Brann", "Soldier", "Flare Spotter", "Lanternbearers", "Quest: Lights of the Harbour", [3, 4, 5],
     ["Lantern Flare", "Frag Volley", "War Cry"], False, False),
    ("Sergeant Ylva", "Soldier", "Bootquake", "", "Weekly Store", [2, 3, 4, 5],
     ["Shockwave Stomp", "Iron Resolve", "Frag Volley"], False, False),
    ("Corporal Eskil", "Soldier", "Close Quarters", "Rapid Response", "Event Store: Frostfall", [3, 4, 5],
     ["Suppressing Fire", "Shockwave Stomp", "War Cry"], False, False),
    ("Harbour Guard Ingrid", "Soldier", "Headhunter", "", "", [1, 2, 3, 4],
     ["Lantern Flare", "Suppressing Fire", "Iron Resolve"], False, False),
    ("Stormbreaker Tove", "Soldier", "Endless Belt", "", "Event Store: Lantern Festival", [4, 5],
     ["Suppressing Fire", "War Cry", "Frag Volley"], False, True),
    ("Warden Alrik", "Soldier", "Unbroken Line", "Lanternbearers", "Weekly Store", [2, 3, 4, 5],
     ["Iron Resolve", "War Cry", "Lantern Flare"], False, False),
    ("Gunnery Chief Maren", "Soldier", "Sidearm Drill", "", "Quest: The Old Battery", [3, 4, 5],
     ["Frag Volley", "Lantern Flare", "Suppressing Fire"], False, False),
    ("Ranger Joar", "Soldier", "Headhunter", "Night Watch", "Weekly Store", [1, 2, 3, 4, 5],
     ["Lantern Flare", "Frag Volley", "Shockwave Stomp"], False, False),
    ("The Stormcaller", "Soldier", "Rallying Horn", "Stormcallers", "Quest: The Stormcaller's Rifle", [5],
     ["War Cry", "Suppressing Fire", "Iron Resolve", "Lantern Flare"], True, False),
    # Constructors
    ("Bastion Greta", "Constructor", "Pylon Overcharge", "Fortress Line", "Quest: Walls of Plankerton", [3, 4, 5],
     ["Ward Pylon", "Bulwark Field", "Rampart Slam"], False, False),
    ("Tinker Oskar", "Constructor", "Lantern Chain", "Scrap Artists", "Weekly Store", [2, 3, 4, 5],
     ["Plasma Lantern", "Overclock", "Decoy Scarecrow"], False, False),
    ("Mason Hilde", "Constructor", "Quakehammer", "", "Weekly Store", [1, 2, 3, 4, 5],
     ["Rampart Slam", "Ward Pylon", "Decoy Scarecrow"], False, False),
    ("Foreman Brynjar", "Constructor", "Stone Bulwark", "Fortress Line", "Event Store: Frostfall", [3, 4, 5],
     ["Bulwark Field", "Ward Pylon", "Overclock"], False, False),
    ("Scarecrow Sven", "Constructor", "Burning Scarecrow", "", "Event Store: Lantern Festival", [4, 5],
     ["Decoy Scarecrow", "Plasma Lantern", "Rampart Slam"], False, True),
    ("Gearwright Liv", "Constructor", "Gearhead", "", "", [2, 3, 4],
     ["Overclock", "Plasma Lantern", "Bulwark Field"], False, False),
    ("Demolisher Runa", "Constructor", "Quick Mortar", "Rapid Response", "Weekly Store", [3, 4, 5],
     ["Rampart Slam", "Decoy Scarecrow", "Overclock"], False, False),
    ("Bridgewright Tor", "Constructor", "Heavy Hitter", "", "Quest: The Broken Bridge", [1, 2, 3, 4, 5],
     ["Ward Pylon", "Rampart Slam", "Bulwark Field"], False, False),
    ("Hammerfall Edda", "Constructor", "Heavy Hitter", "Hearth and Home", "Weekly Store", [3, 4, 5],
     ["Rampart Slam", "Overclock", "Plasma Lantern"], False, False),
    # Differs from the hero above only in case: her ticks and portrait are her own.
    ("HammerFall Edda", "Constructor", "Quakehammer", "", "Event Store: Gale Season", [4, 5],
     ["Rampart Slam", "Lantern Flare", "Ward Pylon"], False, False),
    ("Flarewright Ulla", "Constructor", "Lantern Chain", "Night Watch", "Weekly Store", [2, 3, 4],
     ["Lantern Flare", "Plasma Lantern", "Overclock"], False, False),
    # Outlanders
    ("Wayfinder Kari", "Outlander", "Wide Scanner", "", "Weekly Store", [1, 2, 3, 4, 5],
     ["Shard Scanner", "Phase Step", "Loot Sense"], False, False),
    ("Shardseeker Nils", "Outlander", "Treasure Nose", "Stormcallers", "Quest: Shards in the Fog", [3, 4, 5],
     ["Loot Sense", "Shard Scanner", "Sling Charge"], False, False),
    ("Blink Astrid", "Outlander", "Blinkstride", "", "Event Store: Frostfall", [3, 4, 5],
     ["Phase Step", "Grapple Anchor", "Ember Turret"], False, False),
    ("Ember Scout Leif", "Outlander", "Cinder Bolts", "Scrap Artists", "Weekly Store", [2, 3, 4, 5],
     ["Ember Turret", "Sling Charge", "Phase Step"], False, False),
    ("Cliffrunner Saga", "Outlander", "Long Chain", "", "", [1, 2, 3, 4],
     ["Grapple Anchor", "Phase Step", "Shard Scanner"], False, False),
    ("Bouncer Hakon", "Outlander", "Triple Bounce", "", "Weekly Store", [2, 3, 4, 5],
     ["Sling Charge", "Ember Turret", "Loot Sense"], False, False),
    ("Trailblazer Frida", "Outlander", "Pathfinder", "Stormcallers", "Event Store: Lantern Festival", [4, 5],
     ["Phase Step", "Shard Scanner", "Grapple Anchor"], False, True),
    ("Quarryman Orm", "Outlander", "Rockbreaker", "", "Quest: The Frostvein Quarry", [1, 2, 3, 4, 5],
     ["Loot Sense", "Sling Charge", "Shard Scanner"], False, False),
    ("Driftwood Dagny", "Outlander", "Pathfinder", "", "Weekly Store", [3, 4, 5],
     ["Grapple Anchor", "Ember Turret", "Phase Step"], False, False),
    ("Beacon Runa", "Outlander", "Guiding Star", "", "Quest: The Lost Lighthouse", [2, 3, 4, 5],
     ["Wayfinder's Call", "Shard Scanner", "Phase Step"], False, False),
    # Ninjas
    ("Tidewalker Sigrun", "Ninja", "Undertow", "Blades of the Fjord", "Quest: Song of the Fjord", [3, 4, 5],
     ["Tide Strike", "Mist Step", "Shadow Stars"], False, False),
    ("Mistblade Arne", "Ninja", "Veilrunner", "", "Weekly Store", [1, 2, 3, 4, 5],
     ["Mist Step", "Crescent Kick", "Smoke Veil"], False, False),
    ("Moonkick Solveig", "Ninja", "Falling Moon", "", "Event Store: Frostfall", [3, 4, 5],
     ["Crescent Kick", "Ghost Leap", "Shadow Stars"], False, False),
    ("Starthrower Ebbe", "Ninja", "Shadow Volley", "Night Watch", "Weekly Store", [2, 3, 4, 5],
     ["Shadow Stars", "Smoke Veil", "Mist Step"], False, False),
    ("Thunderfoot Geir", "Ninja", "Thundercrash", "", "", [1, 2, 3, 4],
     ["Ghost Leap", "Crescent Kick", "Tide Strike"], False, False),
    ("Smokeweaver Inga", "Ninja", "Choking Smoke", "Night Watch", "Event Store: Lantern Festival", [4, 5],
     ["Smoke Veil", "Shadow Stars", "Ghost Leap"], False, True),
    ("Bladedancer Rolf", "Ninja", "Edge Dancer", "Blades of the Fjord", "Weekly Store", [2, 3, 4, 5],
     ["Tide Strike", "Crescent Kick", "Mist Step"], False, False),
    ("Reaper Hjalmar", "Ninja", "Reaper's Due", "", "Quest: The Gravekeeper", [3, 4, 5],
     ["Ghost Leap", "Smoke Veil", "Tide Strike"], False, False),
    ("Swiftwind Lykke", "Ninja", "Edge Dancer", "", "Weekly Store", [1, 2, 3, 4, 5],
     ["Mist Step", "Shadow Stars", "Crescent Kick"], False, False),
    # Differs from the hero above only by the hyphen.
    ("Swift-Wind Lykke", "Ninja", "Reapers Due", "", "Event Store: Gale Season", [3, 4, 5],
     ["Tide Strike", "Shadow Stars", "Smoke Veil"], False, False),
    ("The Fjordkeeper", "Ninja", "Undertow", "Blades of the Fjord", "Quest: Song of the Fjord", [5],
     ["Tide Strike", "Ghost Leap", "Mist Step", "Smoke Veil"], True, False),
]

# Names whose plain picture name another record already takes.
_ALTERNATE_PICTURES = {"HammerFall Edda", "Reapers Due"}


def _unique_slug(name):
    return slug(name) + ("-alt" if name in _ALTERNATE_PICTURES else "")


def perk_icon(name):
    return picture("perk-" + _unique_slug(name))


def ability_icon(name):
    return "" if name in _ABILITIES_WITHOUT_ICON else perk_icon(name)


def hero_icon(name):
    return picture("hero-" + _unique_slug(name))


def _build_classes():
    classes = []
    for cls in CLASS_NAMES:
        desc, perks, abilities = _CLASSES[cls]
        classes.append({
            "name": cls,
            "desc": desc,
            "perks": [{"name": n, "desc": d, "energy": "", "cooldown": "", "img": perk_icon(n)} for n, d in perks],
            "abilities": [{"name": n, "desc": d, "energy": e, "cooldown": c, "img": ability_icon(n)}
                          for n, d, e, c in abilities],
        })
    return classes


def _build_perks():
    perks = []
    for cls in CLASS_NAMES:
        for name, linked, std, cmd in _PERKS[cls]:
            perks.append({
                "name": name,
                "img": perk_icon(name),
                "standardDesc": std,
                "commanderDesc": cmd,
                "category": cls + (" Ability" if linked else " Weapon"),
                "linkedAbility": linked,
            })
    return perks


def _build_team_perks():
    return [{"name": n, "img": picture("teamperk-" + slug(n)), "desc": d, "source": s, "linkedAbility": icon}
            for n, icon, d, s in _TEAM_PERKS]


def _build_heroes():
    heroes = []
    for name, cls, perk, team, source, rarities, abilities, unique, matched in _HEROES:
        heroes.append({
            "name": name,
            "img": hero_icon(name),
            "cls": cls,
            "source": source,
            "perk": perk,
            "teamPerk": team,
            "unique": unique,
            "matchedSource": matched,
            "rarities": rarities,
            "abilities": abilities,
        })
    return heroes


def build_heroes():
    return {
        "perks": _build_perks(),
        "classes": _build_classes(),
        "heroes": _build_heroes(),
        "teamPerks": _build_team_perks(),
    }


def build_server_heroes():
    """The server's newer copy: a reworded ability and one more hero."""
    data = copy.deepcopy(build_heroes())
    for cls in data["classes"]:
        for ability in cls["abilities"]:
            if ability["name"] == "War Cry":
                ability["desc"] = ("Shout to boost the fire rate of every ally within 10 tiles by 20% "
                                   "for 12 seconds.")
    data["heroes"].append({
        "name": "Gale Warden Freya", "img": hero_icon("Gale Warden Freya"), "cls": "Outlander",
        "source": "Event Store: Gale Season", "perk": "Long Chain", "teamPerk": "Stormcallers",
        "unique": False, "matchedSource": False, "rarities": [3, 4, 5],
        "abilities": ["Grapple Anchor", "Shard Scanner", "Phase Step"],
    })
    return data
