"""Lead-survivor groups ("Data/mythicleads") and defenders ("Data/defenders")."""

from common import picture, slug

PERSONALITIES = ["Bold", "Calm", "Cunning", "Devout", "Fierce", "Jovial", "Stoic", "Wry"]

# category (plural job name), leaders (name, personality)
_LEAD_GROUPS = [
    ("Doctors", [("Healer Aud", "Calm"), ("Dr. Ragna Holm", "Devout")]),
    ("Marksmen", [("Eagle-Eye Thrand", "Stoic"), ("Bjorg the Patient", "Calm"), ("Ol' Mads", "Wry")]),
    ("Engineers", [("Gearwise Hedda", "Cunning"), ("Boiler Bo", "Jovial")]),
    ("Scouts", [("Fleetfoot Una", "Bold"), ("Lookout Kol", "Stoic")]),
    ("Smiths", [("Anvil Arnbjorg", "Fierce"), ("Hearthmaster Gudrun", "Devout")]),
    ("Wardens", [("Captain Vigdis", "Bold"), ("Shieldwife Tyra", "Fierce")]),
    ("Tinkers", [("Clockwork Kaja", "Cunning"), ("Ottar Fiddlewright", "Jovial")]),
    ("Brawlers", [("Knuckles Halla", "Fierce"), ("Big Steinar", "Wry")]),
]

# category, rarities
_DEFENDERS = [
    ("Pistol", [0, 1, 2, 3, 4]),
    ("Assault", [0, 1, 2, 3, 4]),
    ("Shotgun", [1, 2, 3, 4]),
    ("Sniper", [1, 2, 3, 4]),
    ("Melee", [0, 1, 2, 3, 4]),
    ("Harpoon", [2, 3, 4]),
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
