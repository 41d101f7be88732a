"""The news document the content server serves at "app-data/prod/news.json": articles of the three
shown types (and a few of a type the app skips), the official channel's videos and the two curated
video lists of the video panel. Thumbnails are remote pictures drawn by the art generator."""

from common import CDN_BASE, rng, slug, video_id

UPDATED = "2024-11-22T18:00:00Z"

# (title, message) per type; an empty message shows a row without its message line.
_ANNOUNCEMENTS = [
    ("Season 7: Storm Over the Skerries", "The new season lands with ten weeks of challenges and a changed island."),
    ("Maintenance on Thursday", "Servers go down for two hours at 08:00 UTC for the season update."),
    ("Frostfall Event Extended", ""),
    ("Lantern Festival Returns", "Light the harbour lanterns together and earn the Festival Crest banner."),
    ("Patch 7.10 Notes", "Balance changes to shotguns, a new lever rifle and fixes for squad matchmaking."),
    ("Tidebreak Crater Opens", "Something fell from the storm. The island will not be the same."),
    ("New Ranked Season", ""),
    ("Creator Cup Finals This Weekend", "Watch the best builders of the coast compete for the Cup."),
    ("Save the World: Hearthstone Expansion", "Three new zones, new heroes and a storm shield defence to match."),
    ("Gifting Is Back", "Send cosmetics to friends from the item shop again, starting today."),
    ("Account Security Reminder", "Turn on two-step sign-in to unlock the Guardian emote."),
    ("Holiday Schedule", "Support answers more slowly between the 24th and the 2nd."),
]
_FORUMS = [
    ("Known issues for 7.10", "A running list of what we are fixing, updated daily."),
    ("Feedback: the new lever rifle", ""),
    ("Community spotlight: harbour builds", "Our favourite builds of the week, with a nod to their makers."),
    ("Squad finder thread", "Looking for a squad? Post your region and play times here."),
    ("Bug report: trap placement on slopes", "Traps on steep slopes could float. Fixed in the next patch."),
    ("Developer Q&A recap", "Answers to the top twenty questions from Friday's session."),
    ("Map feedback: Tidebreak Crater", ""),
    ("Save the World: weekly mission rotation", "This week's V-Buck missions and where to find them."),
    ("Creative island of the week", "A lighthouse puzzle map that took its maker three months."),
    ("Accessibility options survey", "Tell us which colour and sound options you use."),
    ("Controller settings guide", "Recommended sensitivity and build-mode settings from the team."),
    ("Patch 7.10 balance discussion", ""),
]
_INSIDER = [
    ("Behind the storm: designing season 7", "How the team built a crater into a finished island."),
    ("The sound of the Skerries", "Our audio designers recorded real waves for the new coast."),
    ("Meet the Skald", ""),
    ("Ten tips for your first Save the World mission", "From building a fort to picking your first hero."),
    ("The history of the Lantern Crest", "Every version of the banner since season one."),
    ("How loot is placed on the island", "Why chests gather around named places and why some do not."),
    ("Pro players pick their favourite weapons", ""),
    ("Making of the Lantern Festival", "Concept art, early builds and what did not make it."),
    ("Fan art gallery: autumn edition", "Twelve pieces from the community that we love."),
    ("The economics of the item shop", "How bundles are priced and why some items return."),
    ("Collection book: a beginner's guide", "What to slot, what to keep and what to recycle."),
    ("Ranked explained", "Divisions, points and how the new season changes them."),
]
# Articles of a type the app does not list.
_OTHER = [("Patch", "Hotfix 7.10.1", "A small fix for the lobby music."),
          ("Survey", "How are we doing?", "")]

_OFFICIAL_VIDEOS = ["Season 7 Cinematic Trailer", "Season 7 Battle Pass Trailer", "Tidebreak Crater Event",
                    "Lantern Festival Trailer", "Patch 7.10 Overview", "Hearthstone Expansion Trailer",
                    "Creator Cup Highlights", "Developer Update: Ranked"]
_BR_VIDEOS = ["Best landing spots of season 7", "All hidden lantern locations", "Lever rifle guide",
              "Week 1 challenges in ten minutes", "Rune stone locations", "Winning in the crater",
              "Top 10 plays of the week", "Fishing spots guide", "How to use the launch plate", "Squad tactics"]
_STW_VIDEOS = ["Hearthstone zone walkthrough", "Best trap tunnels", "Levelling heroes fast", "Storm shield base guide",
               "Weekly V-Buck missions", "Collection book explained", "Survivor squads made simple",
               "Legendary llama opening"]
_EMOTE_VIDEOS = ["Emote compilation", "New emotes of the week", "Lantern Sway in slow motion", "Puffin Waddle"]


def thumb_address(video):
    return "%s/news/thumb-%s.png" % (CDN_BASE, video)


def _date(day):
    return "2024-11-%02d" % day


def _articles():
    r = rng("news-articles")
    out = []
    sources = [("Announcement", _ANNOUNCEMENTS, "https://skarveld.example/news/"),
               ("Forums", _FORUMS, "https://forums.skarveld.example/t/"),
               ("SkarveldInsider", _INSIDER, "https://insider.skarveld.example/articles/")]
    for i in range(12):
        for kind, pool, base in sources:
            title, message = pool[i]
            out.append({"title": title, "message": message, "posted": _date(22 - i), "url": base + slug(title),
                        "type": kind, "gameMode": r.choice(["br", "stw", "both"])})
    for kind, title, message in _OTHER:
        out.append({"title": title, "message": message, "posted": _date(21), "url": "https://skarveld.example/news/" +
                    slug(title), "type": kind, "gameMode": "both"})
    return out


def _videos(titles, channel):
    return [{"title": t, "thumb": thumb_address(video_id("news", channel, t)), "videoId": video_id("news", channel, t),
             "date": _date(22 - i)} for i, t in enumerate(titles)]


CHANNELS = {"officialYT": ("official", _OFFICIAL_VIDEOS), "emotesYT": ("emotes", _EMOTE_VIDEOS),
            "dailyYT": ("br", _BR_VIDEOS), "stwYT": ("stw", _STW_VIDEOS)}


def build_news():
    doc = {"updated": UPDATED, "news": _articles()}
    for member, (channel, titles) in CHANNELS.items():
        doc[member] = _videos(titles, channel)
    return doc
