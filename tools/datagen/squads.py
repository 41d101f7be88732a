"""Lead-survivor groups ("Data/mythicleads") and defenders ("Data/defenders")."""

from common import picture, slug

PERSONALITIES = ["Bold", "Calm", "Cunning", "Devout", "Fierce", "Jovial", "Stoic", "Wry"]

# category (plural job name), leaders (name, personality); at most three leaders a group, the
# slots of the mythic-lead panel.
_LEAD_GROUPS = [
    ("Doctors", [("Healer Aud", "Calm"), ("Dr. Ragna Holm", "Devout"), ("Sister Liv", "Jovial")]),
    ("Marksmen", [("Eagle-Eye Thrand", "Stoic"), ("Bjorg the Patient", "Calm"), ("Ol' Mads", "Wry")]),
    ("Engineers", [("Gearwise Hedda", "Cunning"), ("Boiler Bo", "Jovial"), ("Rivet Runa", "Bold")]),
    ("Scouts", [("Fleetfoot Una", "Bold"), ("Lookout Kol", "Stoic"), ("Trailfinder Eira", "Cunning")]),
    ("Smiths", [("Anvil Arnbjorg", "Fierce"), ("Hearthmaster Gudrun", "Devout"), ("Bellows Brand", "Wry")]),
    ("Wardens", [("Captain Vigdis", "Bold"), ("Shieldwife Tyra", "Fierce"), ("Old Gunnar", "Stoic")]),
    ("Tinkers", [("Clockwork Kaja", "Cunning"), ("Ottar Fiddlewright", "Jovial"), ("Sprocket Sif", "Calm")]),
    ("Brawlers", [("Knuckles Halla", "Fierce"), ("Big Steinar", "Wry")]),
    ("Navigators", [("Starwatch Solveig", "Calm"), ("Compass Knut", "Stoic"), ("Mistrunner Ylva", "Bold")]),
    ("Herbalists", [("Mossgatherer Frida", "Devout"), ("Nettle Nils", "Wry"), ("Grandmother Hel", "Calm")]),
    ("Shipwrights", [("Keelwright Orm", "Stoic"), ("Tarpot Tove", "Jovial"), ("Mastmaker Leif", "Fierce")]),
    ("Skalds", [("Silvertongue Sigrun", "Jovial"), ("Harpstring Hakon", "Devout"), ("Saga Sten", "Cunning")]),
]

# category, rarities (Common 0 to Legendary 4): one group per defender kind
_DEFENDERS = [
    ("Pistol", [0, 1, 2, 3, 4]),
    ("Dual Pistol", [2, 3, 4]),
    ("Hand Cannon", [1, 2, 3, 4]),
    ("Flare Pistol", [1, 2, 3]),
    ("Assault", [0, 1, 2, 3, 4]),
    ("Burst Assault", [1, 2, 3, 4]),
    ("Lever Rifle", [2, 3, 4]),
    ("SMG", [0, 1, 2, 3, 4]),
    ("Heavy SMG", [2, 3, 4]),
    ("Shotgun", [1, 2, 3, 4]),
    ("Double Shotgun", [2, 3, 4]),
    ("Tactical Shotgun", [1, 2, 3, 4]),
    ("Sniper", [1, 2, 3, 4]),
    ("Hunting Sniper", [2, 3, 4]),
    ("Crossbow", [1, 2, 3]),
    ("Harpoon", [2, 3, 4]),
    ("Grenadier", [3, 4]),
    ("Melee", [0, 1, 2, 3, 4]),
    ("Axe Melee", [1, 2, 3, 4]),
    ("Spear Melee", [1, 2, 3, 4]),
    ("Scythe Melee", [2, 3, 4]),
    ("Club Melee", [0, 1, 2, 3]),
    ("Hammer Melee", [2, 3, 4]),
    ("Shieldbearer", [3, 4]),
]


def job_icon(category):
    return picture("job-" + slug(category))


def personality_icon(personality):
    return picture("personality-" + slug(personality))


def defender_icon(category):
    return picture("defender-" + slug(category))


def build_mythic_leads():
    return [{
        "img": job_icon(category),
        "category": category,
        "leaders": [{"name": n, "personality": personality_icon(p)} for n, p in leaders],
    } for category, leaders in _LEAD_GROUPS]


def build_defenders():
    return [{"img": defender_icon(c), "category": c, "rarities": r} for c, r in _DEFENDERS]
