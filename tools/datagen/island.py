"""The Battle Royale island: its coast, terrain, roads and named places, in map pixels (0 to 2048
each way, measured from the picture's lower-left corner, the way map markers are placed).

The layout is data so that the map picture (drawn by the art generator from the manifest), the
marker layers, the landing locations and the battle-pass guides all agree on where things are."""

import math

from common import rng

SIZE = 2048
CENTRE = (1024, 1024)

# The version of the map picture the app ships, and of the newer one the content server announces.
SHIPPED_MAP_VERSION = 28
SERVER_MAP_VERSION = 29

# Named places and their centres.
PLACES = {
    "Gullwing Harbor": (1520, 610), "Saltmarsh Mills": (1180, 420), "Frostvein Quarry": (520, 1620),
    "Ravenrock Keep": (880, 1180), "Driftwood Docks": (1760, 1040), "Thornwood": (420, 920),
    "Cinder Hollow": (1240, 1500), "Northern Skerries": (1020, 1880), "Lantern Row": (1350, 880),
    "Mossy Mire": (640, 520), "Old Lighthouse": (1840, 1640), "Brinewater Bay": (1600, 270),
    "Kelp Forest Cove": (300, 1300), "Hearthstone Village": (1060, 760), "Rune Circle": (760, 1440),
    "Sunken Chapel": (880, 330), "Gale Point": (220, 640), "Copperjack Mine": (1500, 1800),
    "Puffin Rock": (1880, 1320), "Amber Fields": (1320, 1160), "Ironbark Lumberyard": (620, 1060),
    "Stormwatch Tower": (1660, 1420),
}

# Places that only the newer map has (a new landmark of the season's second half).
SERVER_PLACES = {"Tidebreak Crater": (1060, 1300)}

# Terrain blobs: kind, centre, radius. The painter fills each kind in its own colour.
_TERRAIN = [
    ("mountain", (560, 1640), 230), ("mountain", (820, 1760), 170), ("mountain", (1480, 1820), 180),
    ("snow", (600, 1690), 120), ("snow", (1500, 1850), 90),
    ("forest", (430, 930), 210), ("forest", (620, 1090), 150), ("forest", (300, 1180), 120),
    ("forest", (1180, 1680), 130), ("forest", (1700, 1200), 120),
    ("marsh", (650, 500), 170), ("marsh", (900, 420), 110),
    ("field", (1330, 1160), 160), ("field", (1100, 960), 120), ("field", (1560, 860), 110),
    ("ash", (1240, 1500), 120),
]
_LAKES = [((980, 1420), 70), ((1420, 1320), 55), ((380, 760), 45)]
_RIVERS = [
    [(560, 1500), (640, 1380), (720, 1270), (760, 1120), (820, 980), (960, 880), (1120, 760), (1200, 600),
     (1190, 420), (1230, 220)],
    [(1500, 1700), (1540, 1560), (1600, 1440), (1700, 1300), (1800, 1160), (1900, 1080), (1990, 1040)],
]
_ISLETS = [((1960, 1880), 50), ((130, 1580), 45), ((1880, 180), 40), ((180, 260), 55)]


def _coast(places):
    """The coastline as a closed polygon: a wobbly circle, pushed out wherever a place would sit too
    close to the sea."""
    r = rng("island-coast")
    harmonics = [(k, r.uniform(0.02, 0.07) / (1 + k * 0.15), r.uniform(0, 2 * math.pi)) for k in range(2, 12)]
    points = []
    steps = 240
    cx, cy = CENTRE
    for i in range(steps):
        angle = 2 * math.pi * i / steps
        radius = 860 * (1 + sum(a * math.sin(k * angle + phase) for k, a, phase in harmonics))
        for x, y in places.values():
            d = math.hypot(x - cx, y - cy)
            towards = math.atan2(y - cy, x - cx)
            gap = abs((angle - towards + math.pi) % (2 * math.pi) - math.pi)
            if gap < 0.35:
                radius = max(radius, (d + 110) * (1 - gap * 0.5))
        radius = min(radius, 990)
        points.append([round(cx + radius * math.cos(angle)), round(cy + radius * math.sin(angle))])
    return points


def _blob(centre, radius, topic, steps=48):
    r = rng("island-blob-" + topic)
    harmonics = [(k, r.uniform(0.05, 0.16), r.uniform(0, 2 * math.pi)) for k in range(2, 6)]
    cx, cy = centre
    out = []
    for i in range(steps):
        angle = 2 * math.pi * i / steps
        rad = radius * (1 + sum(a * math.sin(k * angle + p) for k, a, p in harmonics))
        out.append([round(cx + rad * math.cos(angle)), round(cy + rad * math.sin(angle))])
    return out


def _roads(places):
    """The road network: a minimum spanning tree over the places, so every place is reachable and
    no two roads run side by side."""
    names = list(places)
    joined = [names[0]]  # a list, not a set: the order of the search must not depend on hashing
    roads = []
    while len(joined) < len(names):
        best = None
        for a in joined:
            for b in names:
                if b in joined:
                    continue
                d = math.dist(places[a], places[b])
                if best is None or d < best[0]:
                    best = (d, a, b)
        _, a, b = best
        joined.append(b)
        (ax, ay), (bx, by) = places[a], places[b]
        # A gentle bend half-way, always to the same side of the direction of travel.
        mx, my = (ax + bx) / 2, (ay + by) / 2
        nx, ny = -(by - ay), bx - ax
        length = math.hypot(nx, ny) or 1
        bend = 0.12 * math.dist((ax, ay), (bx, by))
        roads.append([[ax, ay], [round(mx + nx / length * bend), round(my + ny / length * bend)], [bx, by]])
    return roads


def places(server=False):
    out = dict(PLACES)
    if server:
        out.update(SERVER_PLACES)
    return out


def layout(server=False):
    """The whole map as plain data: what the art generator draws."""
    named = places(server)
    terrain = [{"kind": kind, "points": _blob(c, rad, "%s-%d" % (kind, i))} for i, (kind, c, rad) in enumerate(_TERRAIN)]
    if server:
        terrain.append({"kind": "crater", "points": _blob(SERVER_PLACES["Tidebreak Crater"], 110, "crater")})
    return {
        "version": SERVER_MAP_VERSION if server else SHIPPED_MAP_VERSION,
        "coast": _coast(PLACES),
        "islets": [_blob(c, rad, "islet-%d" % i, 20) for i, (c, rad) in enumerate(_ISLETS)],
        "terrain": terrain,
        "lakes": [_blob(c, rad, "lake-%d" % i, 28) for i, (c, rad) in enumerate(_LAKES)],
        "rivers": [[list(p) for p in river] for river in _RIVERS],
        "roads": _roads(named),
        "places": [{"name": n, "x": x, "y": y} for n, (x, y) in named.items()],
    }


def inside(point, polygon):
    """Even-odd test of a point against a closed polygon."""
    x, y = point
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def on_land(point, data):
    """True for a point on the main island, clear of its lakes."""
    return inside(point, data["coast"]) and not any(inside(point, lake) for lake in data["lakes"])


def random_land_points(count, topic, data, margin=40):
    """`count` reproducible points on land, at least `margin` pixels from the coast's bounding box."""
    r = rng(topic)
    out = []
    while len(out) < count:
        p = (r.randint(margin, SIZE - margin), r.randint(margin, SIZE - margin))
        if on_land(p, data):
            out.append(p)
    return out
