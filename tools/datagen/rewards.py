"""Collection-book level rewards ("Data/cbrewards") and login rewards ("Data/dailyrewards")."""

CB_LEVELS = 500
DAILY_DAYS = 336


def _tier(level):
    """1 for the first hundred levels, up to 5 for the last hundred."""
    return min(5, 1 + (level - 1) // 100)


def _cb_regular(level, tier):
    step = level % 10
    n = tier
    if step == 1:
        return "Survivor XP x%d" % (2000 * n), "Experience"
    if step == 2:
        return "Upgrade Llama", "Llama"
    if step == 3:
        return "Hero XP x%d" % (2500 * n), "Experience"
    if step == 4:
        shards = ["Pure Drop of Rain x%d", "Lightning in a Bottle x%d", "Eye of the Storm x%d", "Storm Shard x%d"]
        return shards[(level // 10) % 4] % (3 * n), "Evolution Materials"
    if step == 5:
        perk = ["Uncommon PERK-UP", "Rare PERK-UP", "Epic PERK-UP", "Legendary PERK-UP", "Legendary PERK-UP"]
        return "%s x%d" % (perk[tier - 1], 20 + 5 * n), "Perk Materials"
    if step == 6:
        return "Schematic XP x%d" % (2000 * n), "Experience"
    if step == 7:
        flux = ["Rare Flux", "Rare Flux", "Epic Flux", "Epic Flux", "Legendary Flux"]
        return "%s x%d" % (flux[tier - 1], 2 + n), "Flux"
    if step == 8:
        rarity = ["Rare", "Epic", "Epic", "Legendary", "Legendary"][tier - 1]
        return "Survivor (%s)" % rarity, "Survivor"
    element = ["RE-PERK x%d", "FIRE-UP x%d", "FROST-UP x%d", "AMP-UP x%d"][(level // 10) % 4]
    return element % (10 * n), "Perk Materials"


def _cb_quarter(level, tier):
    """Levels 25, 75, 125...: mostly lead manuals, between them the rarer packs and a banner that
    has no reward icon of its own."""
    kind = (level // 50) % 5
    if kind == 1:
        return "Trap Pack (%d Schematics)" % (1 + tier), "Pack"
    if kind == 3:
        return "Weapon Upgrade Kit x%d" % tier, "Upgrade"
    if kind == 4:
        return "Banner: Collector's Crest %d" % tier, "Banner"
    return "Lead Manual: %s Lead Survivor" % ["Rare", "Epic", "Epic", "Legendary", "Legendary"][tier - 1], "Manual"


def build_cb_rewards(heroes, weapons, traps, defenders):
    legendary_heroes = [h["name"] + " (" + h["cls"] + ")" for h in heroes["heroes"]
                        if 4 in h["rarities"] and not h["unique"]]
    legendary_weapons = [w["name"] for w in weapons if w["rarity"] == "Legendary"]
    legendary_traps = [t["title"] for t in traps if any(v["rarity"] == "Legendary" for v in t["versions"])]
    defender_kinds = [d["category"] for d in defenders]
    milestones = 0
    records = []
    for level in range(1, CB_LEVELS + 1):
        tier = _tier(level)
        if level % 10 == 0:
            kind = milestones % 8
            milestones += 1
            if level % 100 == 0:
                reward, rtype = "Legendary Hero: " + legendary_heroes[(level // 100) % len(legendary_heroes)], "Hero"
            elif kind == 0:
                reward, rtype = "Skill Points x%d" % (10 * tier), "Skill Points"
            elif kind == 1:
                reward, rtype = "Schematic: " + legendary_weapons[milestones % len(legendary_weapons)], "Schematic"
            elif kind == 2:
                reward, rtype = "Legendary Lantern Llama", "Llama"
            elif kind == 3:
                reward, rtype = "Weapons Pack (%d Schematics)" % (2 + tier), "Pack"
            elif kind == 4:
                reward, rtype = "Traps Pack (%d Schematics)" % (2 + tier), "Pack"
            elif kind == 5:
                reward, rtype = "Defender: Legendary %s Defender" % defender_kinds[milestones % len(defender_kinds)], "Defender"
            elif kind == 6:
                reward, rtype = "Schematic: " + legendary_traps[milestones % len(legendary_traps)] + " Trap", "Schematic"
            else:
                reward, rtype = "%d vBucks" % (50 * tier), "Currency"
        elif level % 25 == 0:
            reward, rtype = _cb_quarter(level, tier)
        else:
            reward, rtype = _cb_regular(level, tier)
        records.append({"reward": reward, "rewardType": rtype, "level": level})
    return records


def _daily(day, heroes, weapons, legendary_heroes):
    """One login day. Days 7, 14... give vBucks and every 28th day a hero or a schematic; the other
    six days of a week rotate through pools, so the year covers every kind of login reward."""
    week = (day - 1) // 7
    d = (day - 1) % 7 + 1
    if day % 28 == 0:
        month = day // 28
        if month % 2:
            return "Hero: " + heroes[month % len(heroes)]
        return "Schematic: " + weapons[month % len(weapons)]
    if d == 7:
        return "%d vBucks" % (50 if week % 2 == 0 else 80)
    pools = [
        ["%d Gold" % (100 + 50 * (week % 4)), "Survivor XP x%d" % (1000 + 250 * (week % 4)),
         "Hero XP x%d" % (1000 + 250 * (week % 4)), "Schematic XP x%d" % (1000 + 250 * (week % 4))],
        ["Upgrade Llama", "Upgrade Llama", "Skill Points x%d" % (1 + week % 3),
         "Legendary Hero: " + legendary_heroes[week % len(legendary_heroes)]],
        ["Team XP Boost x%d" % (1 + week % 3), "XP Boost x%d" % (2 + week % 3)],
        ["Storm Shard x%d" % (4 + week % 5), "Eye of the Storm x%d" % (2 + week % 3),
         "Pure Drop of Rain x%d" % (2 + week % 3), "Lightning in a Bottle x%d" % (2 + week % 3)],
        ["Traps Pack", "Weapons Pack", "Trap: Epic Floor Caltrops", "Weapon Designs x%d" % (1 + week % 2),
         "Banner: Daily Devotion"],
        ["People Manual", "Rare Pistol: Harbour Handcannon", "Survivor (Epic)",
         "Defender: Epic Assault Defender", "Recruit People x%d" % (2 + week % 3)],
    ]
    pool = pools[d - 1]
    return pool[(week // (1 if d == 3 else 2)) % len(pool)]


def build_daily_rewards(heroes, weapons):
    hero_names = [h["name"] for h in heroes["heroes"] if not h["unique"]]
    legendary = [h["name"] + " (" + h["cls"] + ")" for h in heroes["heroes"] if 4 in h["rarities"] and not h["unique"]]
    weapon_names = [w["name"] for w in weapons if w["rarity"] in ("Epic", "Legendary") and not w["unique"]]
    return [{"reward": _daily(day, hero_names, weapon_names, legendary), "day": day} for day in range(1, DAILY_DAYS + 1)]
