"""The enemy reference ("monsters") and the mission-icon table ("missionicons")."""

from common import picture, slug

# The monster picture is looked up by the title with its blanks removed, so titles use letters only.
_MONSTERS = [
    ("Murkling", "Common",
     "The most common Hollow. Murklings crawl out of the storm fog in packs and claw at anything "
     "between them and the objective.",
     "Slow, weak alone, dangerous in numbers.", "Fire"),
    ("Fog Hound", "Common",
     "A lean, four-legged Hollow that runs ahead of the pack. Fog Hounds go for defenders first "
     "and retreat when hurt.",
     "Very fast, low health.", "Water"),
    ("Brine Lobber", "Uncommon",
     "Stays behind the pack and throws balls of stinging brine over walls. Brine damages structures "
     "and slows defenders caught in it.",
     "Ranged, fragile, hides behind cover.", "Nature"),
    ("Gravel Brute", "Uncommon",
     "A hulking Hollow covered in stone. It charges in a straight line and smashes walls, traps and "
     "defenders alike.",
     "Heavy armour on the front; hit it from the side.", "Fire"),
    ("Ash Wisp", "Uncommon",
     "A floating ember that drifts towards the objective and bursts into flames next to it. "
     "Shoot it before it arrives.",
     "Flies over traps, explodes on death.", "Water"),
    ("Thornback", "Rare",
     "Covered in barbed spines. Melee attacks against it cost health, and it fires spines when it is "
     "hit from behind.",
     "Punishes melee; use ranged weapons.", "Fire"),
    ("Bellow Drudge", "Rare",
     "A bloated Hollow that screams when it sees a defender, calling every Hollow nearby to its position.",
     "Silence it first to keep the pack spread out.", "Nature"),
    ("Lantern Eater", "Rare",
     "Feeds on light. It drains the energy of defenders near it and puts out lanterns, traps and turrets.",
     "Drains energy; keep it away from zappers.", "Nature"),
    ("Riftcaller", "Epic",
     "A robed Hollow that opens small storm rifts. New Murklings keep coming until the Riftcaller falls.",
     "Summons enemies; top priority target.", "Water"),
    ("Shard Warden", "Epic",
     "Guards storm shards. Its crystal shell reflects energy attacks, but it shatters under heavy impact.",
     "Immune to energy; weak to impact.", "Fire"),
    ("Ember Gnasher", "Epic",
     "A burning, dog-sized Hollow that chews through traps. Traps it damages stay on fire for a while.",
     "Targets traps; place walls in front of them.", "Water"),
    ("Tide Colossus", "Legendary",
     "A towering Hollow of wet stone and kelp, seen during storm missions. Each stomp sends a wave "
     "that knocks back defenders.",
     "Mini-boss; very high health, slow.", "Nature"),
]


def _monster_text(rank, desc, note, weakness):
    return "Threat: %s\n%s\n\nTip: %s\nElemental weakness: %s" % (rank, desc, note, weakness)


def monster_icon(title):
    return picture(title.replace(" ", ""))


def build_monsters():
    return [{"title": title, "text": _monster_text(rank, desc, note, weak)}
            for title, rank, desc, note, weak in _MONSTERS]


# Mission types as the mission feed spells them; each has a "(group)" variant.
MISSION_TYPES = [
    "Ride the Lightning",
    "Retrieve the Data",
    "Fight the Storm",
    "Hold the Beacon",
    "Rescue the Lanternkeepers",
    "Mend the Wardstones",
    "Clear the Hollows",
    "Escort the Caravan",
    "Silence the Rift",
    "Deliver the Ember",
    "Relight the Lighthouse",
    "Hunt the Colossus",
]
SERVER_MISSION_TYPE = "Chart the Fjord"


def mission_icon(mission_type):
    return picture("mission-" + slug(mission_type))


def _icons(types):
    records = []
    for t in types:
        records.append({"name": t, "icon": mission_icon(t)})
        records.append({"name": t + " (group)", "icon": mission_icon(t + " group")})
    return records


def build_mission_icons():
    return _icons(MISSION_TYPES)


def build_server_mission_icons():
    return _icons(MISSION_TYPES + [SERVER_MISSION_TYPE])
