"""Video links of cosmetics: the emote set "youtube" and the ten per-type "-yt" sets.

Every entry names a cosmetic of the catalogue by its clean name (the key the app looks videos up
by), so a video always belongs to an item that exists."""

from common import clean_name, rng, video_id

# set name -> the cosmetic types whose items it covers (the app maps "umbrella" to "glider" and "pet"
# to "backpack"; "other" serves every type as the fallback list)
VIDEO_SETS = {
    "backbling-yt": ("backpack", ["backpack", "pet"], 26),
    "glider-yt": ("glider", ["glider", "umbrella"], 20),
    "leaks-yt": ("leaks", None, 0),
    "outfit-yt": ("outfit", ["outfit"], 46),
    "pickaxe-yt": ("pickaxe", ["pickaxe"], 24),
    "trail-yt": ("skydive", ["skydive"], 10),
    "wrap-yt": ("wrap", ["wrap"], 14),
    "music-yt": ("music", ["music"], 10),
    "other-yt": ("other", ["toy", "emoji", "loading", "bundle", "lego-outfit", "guitar", "drums",
                           "jam-tracks", "car-body", "spray"], 24),
    "showcase-yt": ("showcase", ["outfit"], 18),
}

VIDEO_TITLES = ["Showcase", "In-game gameplay", "All styles", "With music", "Close-up", "Slow motion"]


def _pick(items, count, r):
    """An evenly spread, reproducible choice of `count` distinct names from `items`."""
    names = []
    for item in items:
        key = clean_name(item["name"])
        if key not in names:
            names.append(key)
    if len(names) <= count:
        return names
    return sorted(r.sample(names, count), key=names.index)


def build_emote_videos(catalogue):
    r = rng("videos-youtube")
    emotes = [c for c in catalogue if c["type"] == "emote"]
    shown = {clean_name(c["name"]): c["name"] for c in emotes}
    records = []
    for name in _pick(emotes, 30, r):
        n = r.choice([1, 1, 2, 3])
        vids = [{"title": "%s - %s" % (shown[name], VIDEO_TITLES[i]), "ytid": video_id("emote", name, str(i))}
                for i in range(n)]
        records.append({"name": name, "vids": vids})
    return records


def _simple(names, set_name):
    return [{"name": n, "vid": video_id(set_name, n)} for n in names]


def build_video_set(set_name, catalogue, upcoming):
    _, types, count = VIDEO_SETS[set_name]
    r = rng("videos-" + set_name)
    if types is None:
        with_video = [u for i, u in enumerate(upcoming["upcoming"]) if _leak_has_video(i, u)]
        return _simple(_pick(with_video, len(with_video), r), set_name)
    items = [c for c in catalogue if c["type"] in types]
    if set_name == "showcase-yt":
        # Showcases exist for outfits with and without a video of their own.
        items = items[::-1]
    return _simple(_pick(items, count, r), set_name)


def _leak_has_video(index, item):
    """Chooses which upcoming items have a leak video. The lookup is by name, so an outfit and its
    Lego version share one; a Lego outfit listed before its outfit then also shows on its own."""
    if item["name"] == "Kelpie Rider":
        return False
    return index % 3 != 2


def build_server_outfit_videos(shipped, new_outfit_names):
    """The server's newer outfit list: the shipped entries plus the outfits that only the server has."""
    known = {e["name"] for e in shipped}
    extra = [clean_name(n) for n in new_outfit_names if clean_name(n) not in known]
    return shipped + _simple(extra, "outfit-yt")
