#!/usr/bin/env python3
"""Writes every shipped data set under resources/Data, the picture manifest, and the content
server's newer copies; then runs the consistency checker.

Run from anywhere: python3 tools/datagen/generate.py"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import check  # noqa: E402
import cosmetics  # noqa: E402
import generic  # noqa: E402
import heroes  # noqa: E402
import island  # noqa: E402
import lang  # noqa: E402
import monsters  # noqa: E402
import news  # noqa: E402
import pvp  # noqa: E402
import resources  # noqa: E402
import rewards  # noqa: E402
import scale  # noqa: E402
import squads  # noqa: E402
import traps  # noqa: E402
import videos  # noqa: E402
import weapons  # noqa: E402
from common import (DATA_DIR, MANIFEST_PATH, PATREON_SERVER_VERSION, PATREON_SHIPPED_VERSION, REPO_ROOT,  # noqa: E402
                    SERVER_DIR, SERVER_VERSION, holder_list, holder_single, write_json)
from manifest import build_manifest, island_map_address  # noqa: E402


def build_records():
    """Every shipped set's records by set name."""
    d = {}
    d["colors"] = generic.build_colors()
    d["topics"] = generic.build_topics()
    d.update(lang.build_language_sets())
    d["mcredits"] = list(generic.MCREDITS)
    d["patreon"] = generic.build_patreon(generic.PATREONS)
    d["cosmetics-major"] = cosmetics.build_major()
    d["cosmetics-minor"] = cosmetics.build_minor(d["cosmetics-major"])
    d["cosmetics-upcoming"] = cosmetics.build_upcoming()
    d["missionicons"] = monsters.build_mission_icons()
    d["heroesv2"] = heroes.build_heroes()
    d["stw_weapons"] = weapons.build_weapons()
    d["monsters"] = monsters.build_monsters()
    d["traps"] = traps.build_traps()
    d["resources"] = resources.build_resources()
    d["mythicleads"] = squads.build_mythic_leads()
    d["defenders"] = squads.build_defenders()
    d["cbrewards"] = rewards.build_cb_rewards(d["heroesv2"], d["stw_weapons"], d["traps"], d["defenders"])
    d["dailyrewards"] = rewards.build_daily_rewards(d["heroesv2"], d["stw_weapons"])
    d["pvpweps"] = pvp.build_pvp_weapons()
    d["bpdata"] = pvp.build_bp()
    d["brtrackables"] = pvp.build_trackables()
    d["pvpitems"] = pvp.build_pvp_items()
    d["maplocations"] = list(pvp.LOCATIONS)
    d["mapmarkers"] = pvp.build_map_markers()
    catalogue = cosmetics.merge(d["cosmetics-major"], d["cosmetics-minor"])
    d["youtube"] = videos.build_emote_videos(catalogue)
    for set_name in videos.VIDEO_SETS:
        d[set_name] = videos.build_video_set(set_name, catalogue, d["cosmetics-upcoming"])
    d["qorvudev"] = generic.build_social()
    d["Migration/weaponmigration"] = weapons.build_weapon_migration(d["stw_weapons"])
    return d


def build_server_records(d):
    """The content server's newer copies, made from the shipped content with a few visible changes."""
    s = {}
    s["traps"] = traps.build_server_traps()
    s["heroesv2"] = heroes.build_server_heroes()
    s["mcredits"] = d["mcredits"] + generic.SERVER_MCREDITS_EXTRA
    s["missionicons"] = monsters.build_server_mission_icons()
    s["pvpweps"] = pvp.build_server_pvp_weapons()
    s["bpdata"] = pvp.build_server_bp()
    s["mapmarkers"] = pvp.build_server_map_markers()
    s["cosmetics-minor"] = cosmetics.build_server_minor(d["cosmetics-minor"])
    s["cosmetics-upcoming"] = cosmetics.build_server_upcoming(d["cosmetics-upcoming"])
    s["outfit-yt"] = videos.build_server_outfit_videos(d["outfit-yt"], cosmetics.server_new_outfit_names())
    s["patreon"] = generic.build_patreon(generic.PATREONS + generic.SERVER_PATREONS_EXTRA)
    return s


SINGLE_SETS = {"topics", "heroesv2", "bpdata"}
BARE_SETS = {"resources", "mythicleads", "defenders", "cbrewards", "dailyrewards", "Migration/weaponmigration"}
DOCUMENT_SETS = {"cosmetics-major", "cosmetics-minor", "cosmetics-upcoming", "qorvudev"}


def document(name, records, version):
    if name in BARE_SETS or name in DOCUMENT_SETS:
        return records
    if name in SINGLE_SETS:
        return holder_single(records, version)
    return holder_list(records, version)


def server_path(name):
    if name == "patreon":
        return SERVER_DIR / "eternals" / "patreon.json"
    if name.endswith("-yt"):
        return SERVER_DIR / "app-data" / "emotes" / (name + ".json")
    return SERVER_DIR / "app-data" / "prod" / (name + ".json")


NEWS_PATH = SERVER_DIR / "app-data" / "prod" / "news.json"
# The served apps-and-contacts list is kept by hand; its icons are drawn from the manifest.
SERVED_SOCIAL_PATH = SERVER_DIR / "app-data" / "qorvudev.json"


def announce(s):
    """Points the served master descriptors (prod and beta alike) at the newer copies and the newer
    map picture, so a client at the shipped versions downloads each of them once."""
    written = []
    for channel in ("prod", "beta"):
        path = SERVER_DIR / "app-data" / channel / "master.json"
        descriptor = json.loads(path.read_text(encoding="utf-8"))
        descriptor["pvpMap"] = {"version": island.SERVER_MAP_VERSION, "url": island_map_address()}
        for entry in descriptor.get("files", []):
            if entry["type"] in s and server_path(entry["type"]).parent.name == "prod":
                entry["version"] = PATREON_SERVER_VERSION if entry["type"] == "patreon" else SERVER_VERSION
        text = json.dumps(descriptor, ensure_ascii=False, indent=2) + "\n"
        if path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")
            written.append(str(path.relative_to(REPO_ROOT)))
    return written


def main():
    d = build_records()
    s = build_server_records(d)
    written = []
    for name, records in d.items():
        version = PATREON_SHIPPED_VERSION if name == "patreon" else 10
        if write_json(DATA_DIR / name, document(name, records, version)):
            written.append("resources/Data/" + name)
    versions = []
    for name, records in s.items():
        version = PATREON_SERVER_VERSION if name == "patreon" else SERVER_VERSION
        path = server_path(name)
        if write_json(path, document(name, records, version)):
            written.append(str(path.relative_to(REPO_ROOT)))
        versions.append("%s %d" % (name, version))
    versions_path = SERVER_DIR / "versions.txt"
    text = "\n".join(versions) + "\n"
    if not versions_path.exists() or versions_path.read_text(encoding="utf-8") != text:
        versions_path.parent.mkdir(parents=True, exist_ok=True)
        versions_path.write_text(text, encoding="utf-8")
        written.append(str(versions_path.relative_to(REPO_ROOT)))
    written += announce(s)
    news_doc = news.build_news()
    if write_json(NEWS_PATH, news_doc):
        written.append(str(NEWS_PATH.relative_to(REPO_ROOT)))
    if scale.write_scale():
        written.append(str(scale.SCALE_PATH.relative_to(REPO_ROOT)) + " (not committed)")
    served_social = json.loads(SERVED_SOCIAL_PATH.read_text(encoding="utf-8"))
    if write_json(MANIFEST_PATH, build_manifest(d, s, news_doc, served_social).to_json()):
        written.append(str(MANIFEST_PATH.relative_to(REPO_ROOT)))
    print("generate: %d sets shipped, %d server copies, %d files changed" % (len(d), len(s), len(written)))
    for path in written:
        print("  wrote " + path)
    return check.main()


if __name__ == "__main__":
    sys.exit(main())
