"""The picture manifest: for each shipped picture folder, the picture names that the data sets refer
to, with hints (kind, rarity, class...) for drawing a fitting placeholder."""

from common import RARITIES
from generic import LOCAL_RARITIES
from heroes import CLASS_NAMES
from monsters import monster_icon
import island
from common import CDN_BASE
from pvp import bp_item_icons, guide_spots
from squads import PERSONALITIES, personality_icon
from weapons import CATEGORIES

# Pictures that the app's own tables name in the shared folder.
REWARD_ICONS = ["VBucks", "Survivor", "Leader", "Defender", "MiniLlama", "Heroes", "PureDropOfRain",
                "EyeOfTheStorm", "LightningInABottle", "StormShard", "PerkUp-Legendary", "PerkUp-Epic",
                "PerkUp-Rare", "PerkUp-Uncommon", "PerkUp-Generic", "Schematic", "HeroXP", "SurvivorXP",
                "SchematicXP", "Transform", "PerkUp-Water", "PerkUp-Nature", "PerkUp-Fire"]
BOOK_ICONS = ["LlamaIcon", "SkillPoint", "heroes", "PeopleManual", "traps", "Weapons", "Flux-Legendary",
              "Flux-Epic", "Flux-Rare", "Gold", "xpboostgift", "xpboost", "people"]
PLACEHOLDERS = ["NA", "unknown", "loading"]
CURRENCY_ICONS = ["vbucks", "icon_vip", "icon_fip"]
DEBUG_TOPIC_ICON = "SupportIcon"
TRAP_TYPES = ["Wall", "Ceiling", "Floor"]


class Manifest:
    def __init__(self):
        self.folders = {}

    def add(self, folder, name, kind, server_only=False, **hints):
        """Lists a picture; one that only the server's newer data names is marked so, since the app
        downloads it instead of finding it shipped."""
        entries = self.folders.setdefault(folder, {})
        entry = entries.get(name)
        if entry is None:
            entry = entries[name] = {"name": name, "kind": kind}
            entry.update(hints)
            if server_only:
                entry["serverOnly"] = True
        elif not server_only:
            entry.pop("serverOnly", None)

    def names(self, folder):
        return set(self.folders.get(folder, {}))

    def to_json(self):
        return {folder: [entries[n] for n in sorted(entries)] for folder, entries in sorted(self.folders.items())}


def _rarity_name(n):
    return RARITIES[n].lower()


def _add_heroes(m, heroes, server_only=False):
    extra = {"server_only": server_only}
    for h in heroes["heroes"]:
        m.add("Images/Heroes/", h["img"], h["cls"].lower(), rarity=_rarity_name(max(h["rarities"])), **extra)
    for p in heroes["perks"]:
        m.add("Images/PerkIcons/", p["img"], "hero perk", category=p["category"], **extra)
    for c in heroes["classes"]:
        for p in c["perks"]:
            m.add("Images/PerkIcons/", p["img"], "class perk", cls=c["name"].lower(), **extra)
        for a in c["abilities"]:
            if a["img"]:
                m.add("Images/PerkIcons/", a["img"], "ability", cls=c["name"].lower(), **extra)
    for t in heroes["teamPerks"]:
        m.add("Images/PerkIcons/", t["img"], "team perk", **extra)


def _add_traps(m, traps, server_only=False):
    extra = {"server_only": server_only}
    for t in traps:
        kind = t["type"].lower() if t["type"] in ("Wall", "Ceiling") else "floor"
        m.add("Images/Traps/", t["img"], kind + " trap", rarity=t["versions"][-1]["rarity"].lower(), **extra)


def cdn_folder_and_name(address):
    """The manifest folder ("cdn/guides/season-7/") and picture name of a remote picture address."""
    if not address.startswith(CDN_BASE + "/") or not address.endswith(".png"):
        raise ValueError("not a remote picture address: %r" % address)
    path = address[len(CDN_BASE) + 1:-len(".png")]
    folder, _, name = path.rpartition("/")
    return "cdn/" + folder + "/", name


def _add_map(m, d, server):
    """The island picture (shipped, and the newer one the server announces) and the battle-pass
    guides, which show where on the island each section's challenges happen."""
    m.add("Images/Map/", MAP_PICTURE, "map", **island.layout())
    folder, name = cdn_folder_and_name(island_map_address())
    m.add(folder, name, "map", **island.layout(server=True))
    outline = island.layout()["coast"][::3]
    for bp, places in ((d["bpdata"], island.places()), (server["bpdata"], island.places(server=True))):
        for section in bp["sections"]:
            if not section["guide"]:
                continue
            folder, name = cdn_folder_and_name(section["guide"])
            m.add(folder, name, "bp guide", title=section["name"], reward=section["reward"],
                  season=bp["season"], challenges=[c["description"] for c in section["challenges"]],
                  spots=guide_spots(section, places), coast=outline)


# The shipped map picture, "Images/Map/" + this name.
MAP_PICTURE = "island"


def island_map_address():
    """Where the content server keeps the newer map picture; the master descriptor announces it."""
    return "%s/map/island-v%d.png" % (CDN_BASE, island.SERVER_MAP_VERSION)


def _add_news(m, news_doc):
    from news import CHANNELS
    for member, (channel, _) in CHANNELS.items():
        for video in news_doc[member]:
            folder, name = cdn_folder_and_name(video["thumb"])
            m.add(folder, name, "video thumbnail", title=video["title"], channel=channel)


# Contact icons that are banners rather than squares, by icon name: (width, height). The app
# widens such a contact's button by the whole number of times the icon is wider than high.
WIDE_CONTACTS = {"forum": (600, 200)}


def _add_served_social(m, shipped, served):
    """Icons that only the served apps-and-contacts list names: the app downloads them from the
    content server's "app-data/" folder, beside the list."""
    shipped_icons = {entry["icon"] for entry in shipped["apps"] + shipped["contacts"]}
    for app in served["apps"]:
        if app["icon"] not in shipped_icons:
            m.add("app-data/", app["icon"], "app", color="#" + app["color"], title=app["name"])
    for contact in served["contacts"]:
        if contact["icon"] not in shipped_icons:
            hints = {"title": contact["icon"].replace("-", " ").title()}
            if contact["icon"] in WIDE_CONTACTS:
                hints["width"], hints["height"] = WIDE_CONTACTS[contact["icon"]]
            m.add("app-data/", contact["icon"], "contact", **hints)


def build_manifest(d, server, news_doc, served_social):
    """`d` holds the shipped records by set name, `server` the server's newer copies, `news_doc`
    the served news document, `served_social` the served apps-and-contacts list."""
    m = Manifest()
    _add_news(m, news_doc)
    _add_served_social(m, d["qorvudev"], served_social)
    m.add("Images/Heroes/", "NA", "placeholder")
    _add_heroes(m, d["heroesv2"])
    _add_heroes(m, server["heroesv2"], server_only=True)
    _add_traps(m, d["traps"])
    _add_traps(m, server["traps"], server_only=True)
    for t in d["monsters"]:
        threat = t["text"].split("\n")[0].split(": ")[1].lower()
        m.add("Images/Monsters/", monster_icon(t["title"]), "monster", rarity=threat)
    for r in d["resources"]:
        m.add("Images/Resources/", r["img"], "resource", rarity=r["rarity"].lower())
    for entry in d["missionicons"]:
        m.add("Images/Missions/", entry["icon"], "mission", group="(group)" in entry["name"])
    for entry in server["missionicons"]:
        m.add("Images/Missions/", entry["icon"], "mission", group="(group)" in entry["name"], server_only=True)
    for weapon_types, only in ((d["pvpweps"], False), (server["pvpweps"], True)):
        for wtype in weapon_types:
            for w in wtype["weapons"]:
                m.add("Images/pvpweps/", w["img"], "pvp weapon", category=wtype["name"], server_only=only)
    for it in d["pvpitems"]:
        m.add("Images/BR/", it["img"], "pvp item", rarity=it["rarity"])
    for bp, only in ((d["bpdata"], False), (server["bpdata"], True)):
        for icon in bp_item_icons(bp):
            m.add("Images/BP/", icon, "battle pass item", type=icon.split("_")[1], server_only=only)
    _add_map(m, d, server)
    for app in d["qorvudev"]["apps"]:
        m.add("Images/ContactApps/", app["icon"], "app", color="#" + app["color"])
    for contact in d["qorvudev"]["contacts"]:
        m.add("Images/ContactApps/", contact["icon"], "contact")

    for name in PLACEHOLDERS:
        m.add("Images/Shared/", name, "placeholder")
    for name in REWARD_ICONS + BOOK_ICONS:
        m.add("Images/Shared/", name, "reward")
    for name in CURRENCY_ICONS:
        m.add("Images/Shared/", name, "currency")
    for cls in CLASS_NAMES:
        m.add("Images/Shared/", "Hero-" + cls, "hero class", cls=cls.lower())
    for kind in TRAP_TYPES:
        m.add("Images/Shared/", "Trap-" + kind, "trap type", type=kind.lower())
    topics = d["topics"]
    for group in ("llamaTopics", "lowAlertTopics", "highAlertTopics", "stormTopics", "groupTopics"):
        for t in topics[group]:
            m.add("Images/Shared/", t["icon"], "topic")
    m.add("Images/Shared/", DEBUG_TOPIC_ICON, "topic")
    for layer in d["mapmarkers"]:
        m.add("Images/Shared/", layer["icon"], "map marker")
        for group in layer["markers"]:
            m.add("Images/Shared/", group["icon"], "map marker")
    for rarity in LOCAL_RARITIES:
        m.add("Images/UI/", "rarity-" + rarity, "rarity card", rarity=rarity)

    for category in CATEGORIES:
        m.add("Images/ItemTypes/", category, "weapon category", category=category)
    for w in d["stw_weapons"]:
        if w["ammoType"]:
            m.add("Images/Ammo/", w["ammoType"], "ammo")
    for group in d["mythicleads"]:
        m.add("Images/Jobs/", group["img"], "job", category=group["category"])
        for lead in group["leaders"]:
            m.add("Images/Personalities/", lead["personality"], "personality")
    for personality in PERSONALITIES:
        m.add("Images/Personalities/", personality_icon(personality), "personality")
    for group in d["defenders"]:
        m.add("Images/Defenders/", group["img"], "defender", category=group["category"])
    return m
