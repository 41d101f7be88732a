"""Sets loaded at start-up besides the language lists: rarity colours, push topics, supporter names,
and the apps-and-contacts list."""

from common import SOCIAL_SHIPPED_VERSION

# The rarities whose card ships with the app, and the colour of each.
LOCAL_RARITIES = ["uncommon", "common", "rare", "epic", "legendary", "mythic", "marvel", "dc", "dark", "lava",
                  "frozen", "star_wars", "slurp", "icon_series", "shadow", "exotic", "gaming_legends"]

COLORS = [
    ("common", "#8c9499"),
    ("uncommon", "#5fa82b"),
    ("rare", "#2f8fe0"),
    ("epic", "#9a42d6"),
    ("legendary", "#e58a2b"),
    ("mythic", "#f2c53d"),
    ("exotic", "#3fd8e8"),
    ("dark", "#7b2bd1"),
    ("lava", "#d9542b"),
    ("frozen", "#8fd3f5"),
    ("slurp", "#18c7b4"),
    ("shadow", "#4a4a5e"),
    ("icon_series", "#2fb4c9"),
    ("gaming_legends", "#5b4fd8"),
    ("marvel", "#c1272d"),
    ("dc", "#2c5fbd"),
    ("star_wars", "#2a2a2a"),
]


def build_colors():
    return [{"rarity": k, "color": c} for k, c in COLORS]


def _topic(topic, title, icon):
    return {"topic": topic, "title": title, "icon": icon}


def build_topics():
    return {
        "llamaTopics": [
            _topic("LlamaDaily", "Daily Llama offer", "LlamaIcon"),
            _topic("LlamaEvent", "Event Llamas in the store", "MiniLlama"),
        ],
        "lowAlertTopics": [
            _topic("AlertEpicPerkUp", "Epic PERK-UP alerts", "PerkUp-Epic"),
            _topic("AlertRePerk", "RE-PERK! alerts", "PerkUp-Generic"),
            _topic("AlertTransform", "Transform Key alerts", "Transform"),
            _topic("AlertEpicSurvivor", "Epic survivor alerts", "Survivor"),
        ],
        "highAlertTopics": [
            _topic("AlertVBucks", "V-Bucks alerts", "VBucks"),
            _topic("AlertLegendaryPerkUp", "Legendary PERK-UP alerts", "PerkUp-Legendary"),
            _topic("AlertLegendaryHero", "Legendary hero alerts", "Heroes"),
            _topic("AlertMythicSurvivor", "Mythic lead survivor alerts", "Leader"),
            _topic("AlertLegendarySchematic", "Legendary schematic alerts", "Schematic"),
        ],
        "stormTopics": [
            _topic("StormFire", "Fire storm missions", "PerkUp-Fire"),
            _topic("StormWater", "Frost storm missions", "PerkUp-Water"),
            _topic("StormNature", "Amp storm missions", "PerkUp-Nature"),
        ],
        "groupTopics": [
            _topic("GroupVBucks", "Group missions with V-Bucks", "VBucks"),
            _topic("GroupEyeOfTheStorm", "Group missions with Eye of the Storm", "EyeOfTheStorm"),
            _topic("GroupLightning", "Group missions with Lightning in a Bottle", "LightningInABottle"),
        ],
    }


MCREDITS = ["Brannhild", "TidewatchTove", "SirGullsworth", "EmberKnut", "LanternLass", "Quarrymaster",
            "FjordFox", "NorthwindNils", "SkerrySkald", "PuffinPatrol42"]
SERVER_MCREDITS_EXTRA = ["GaleRider"]

PATREONS = ["Astrid_Plays", "BeaconBob", "CinderCat", "DriftwoodDan", "EchoOfTheFjord", "FrostyFinn",
            "GullWhisperer", "HarbourHilde", "IronbarkIvar", "JarlJonna", "KelpKing", "LighthouseLeif",
            "MistyMaja", "NightWatchNora", "OarsmanOlle", "PineTreePetra", "RuneReader", "SaltySigge",
            "TinkerTyra", "UlfTheBuilder", "ValkyrieVera", "WavecrestWilma", "YlvaYeets", "ZeroStormZeke"]
SERVER_PATREONS_EXTRA = ["AmberAnvil", "BrinewaterBirk"]


def build_patreon(names):
    return [{"text": n, "icon": "", "color": "", "tcolor": ""} for n in names]


def build_social():
    def app(icon, name, color, desc, highlighted, contexts, ios, android):
        links = []
        if ios:
            links.append({"platform": "ios", "link": "https://store.skarveld.example/ios/" + icon})
        if android:
            links.append({"platform": "android", "link": "https://store.skarveld.example/android/" + icon})
        return {"icon": icon, "name": name, "color": color, "description": desc, "highlighted": highlighted,
                "contexts": contexts, "links": links}

    return {
        "version": SOCIAL_SHIPPED_VERSION,
        "apps": [
            app("skarveld-lantern", "Skarveld Lantern", "fae469",
                "Missions, heroes, weapons, cosmetics and more for Skarveld.", True, ["skarveld"], True, True),
            app("skarveld-emotes", "Skarveld Emotes", "14c1fa",
                "Every emote of Skarveld with its video, ready to share.", True, ["skarveld"], True, True),
            app("skarveld-pixels", "Skarveld Pixels", "e58a2b",
                "Pixel-art templates of your favourite Skarveld outfits.", False, ["skarveld", "game"], True, True),
            app("lantern-quiz", "Lantern Quiz", "9a42d6",
                "How well do you know the island? A trivia game for Skarveld fans.", False, ["skarveld", "game"],
                False, True),
            app("tidewatch", "Tidewatch", "2f8fe0",
                "Tide tables and weather for sailors, from the same small studio.", False, ["tools"], True, False),
        ],
        "contacts": [
            {"icon": "chat", "link": "https://chat.skarveld.example/lantern"},
            {"icon": "video-channel", "link": "https://video.skarveld.example/channel/lantern"},
            {"icon": "social", "link": "https://social.skarveld.example/@lantern"},
            {"icon": "website", "link": "https://lantern.skarveld.example"},
            {"icon": "email", "link": "email"},
        ],
    }
