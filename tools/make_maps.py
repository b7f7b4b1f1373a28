#!/usr/bin/env python3
"""Builds the map files that ship beside the game, and the map list.

Each map starts from a land mask (hand-drawn rows, or a union of noisy
ellipses and land bridges) and is cut into territories by growing them from
seeds, so that they come out contiguous and of similar size. Everything is
seeded, so a run always writes the same files.

    python3 tools/make_maps.py                 # rewrite assets/maps/*.map
    python3 tools/make_maps.py --preview DIR   # also draw one PNG per map
    python3 tools/make_maps.py --check         # only compare with the files

A map is 30 lines of 40 characters: "0" is water, every other character
names a territory. The letters are given in reading order (A is the first
territory met, then B, ...), which is also the order in which the game
numbers the territories.
"""

import argparse
import heapq
import math
import os
import random
import string
import struct
import sys
import zlib

W, H = 40, 30
LABELS = string.ascii_uppercase + string.ascii_lowercase
MIN_TERRITORIES, MAX_TERRITORIES = 21, 38
MIN_TILES = 8          # a territory must hold its resource, items and room to spare
SMALLEST_SEA = 60      # smaller water bodies would trap the boats built on them


# ---------------------------------------------------------------- land masks

def ascii_mask(rows):
    """'#' is land, anything else water."""
    assert len(rows) == H, f"{len(rows)} rows"
    for y, row in enumerate(rows):
        assert len(row) == W, f"row {y} has {len(row)} characters"
    return [[c == "#" for c in row] for row in rows]


def noisy_radius(seed, amp):
    rng = random.Random(seed)
    waves = [(rng.uniform(0.4, 1.0), rng.randint(2, 6), rng.uniform(0, 2 * math.pi))
             for _ in range(3)]
    total = sum(a for a, _, _ in waves)

    def radius(angle):
        return 1.0 + amp * sum(a * math.sin(f * angle + p) for a, f, p in waves) / total
    return radius


def shape_mask(shapes, seed):
    """Shapes, applied in order:
    ("land", cx, cy, rx, ry, amp)   noisy ellipse of land
    ("sea", cx, cy, rx, ry, amp)    noisy ellipse of water
    ("bridge", x0, y0, x1, y1)      a 4-connected path of land one tile wide
    ("strait", x0, y0, x1, y1)      the same path in water
    ("tile", x, y, land)            one tile
    """
    grid = [[False] * W for _ in range(H)]
    for n, shape in enumerate(shapes):
        kind = shape[0]
        if kind in ("land", "sea"):
            _, cx, cy, rx, ry, amp = shape
            radius = noisy_radius(seed * 1000 + n, amp)
            for y in range(H):
                for x in range(W):
                    dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                    if math.hypot(dx, dy) < radius(math.atan2(dy, dx)):
                        grid[y][x] = kind == "land"
        elif kind in ("bridge", "strait"):
            _, x0, y0, x1, y1 = shape
            for x, y in path_cells(x0, y0, x1, y1):
                grid[y][x] = kind == "bridge"
        elif kind == "tile":
            _, x, y, land = shape
            grid[y][x] = land
        else:
            raise ValueError(kind)
    return grid


def path_cells(x0, y0, x1, y1):
    """Cells of a straight line, stepping one axis at a time so that
    consecutive cells share an edge."""
    cells = [(x0, y0)]
    x, y = x0, y0
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(1, steps + 1):
        tx = round(x0 + (x1 - x0) * i / steps)
        ty = round(y0 + (y1 - y0) * i / steps)
        if tx != x:
            x = tx
            cells.append((x, y))
        if ty != y:
            y = ty
            cells.append((x, y))
    return cells


def mirror_x(grid):
    """Point symmetry: the right half is the left half turned half round."""
    out = [row[:] for row in grid]
    for y in range(H):
        for x in range(W // 2, W):
            out[y][x] = grid[H - 1 - y][W - 1 - x]
    return out


def mirror_xy(grid):
    """Four-fold symmetry from the top-left quarter."""
    out = [row[:] for row in grid]
    for y in range(H):
        for x in range(W):
            sx = x if x < W // 2 else W - 1 - x
            sy = y if y < H // 2 else H - 1 - y
            out[y][x] = grid[sy][sx]
    return out


# ---------------------------------------------------------------- territories

def neighbours(x, y):
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        nx, ny = x + dx, y + dy
        if 0 <= nx < W and 0 <= ny < H:
            yield nx, ny


def components(cells):
    cells = set(cells)
    seen, parts = set(), []
    for start in sorted(cells, key=lambda c: (c[1], c[0])):
        if start in seen:
            continue
        part, todo = [], [start]
        seen.add(start)
        while todo:
            c = todo.pop()
            part.append(c)
            for n in neighbours(*c):
                if n in cells and n not in seen:
                    seen.add(n)
                    todo.append(n)
        parts.append(part)
    return parts


def grow(cells, seeds, rng):
    """Grows one region from every seed; the smallest region that can still
    grow takes the free neighbour nearest its seed."""
    cells = set(cells)
    owner = {}
    heaps = [[] for _ in seeds]
    sizes = [0] * len(seeds)

    def claim(i, c):
        owner[c] = i
        sizes[i] += 1
        sx, sy = seeds[i]
        for n in neighbours(*c):
            if n in cells and n not in owner:
                d = (n[0] - sx) ** 2 + (n[1] - sy) ** 2
                heapq.heappush(heaps[i], (d + rng.random() * 1.5, n))

    for i, s in enumerate(seeds):
        claim(i, s)
    while len(owner) < len(cells):
        for i in sorted(range(len(seeds)), key=lambda i: (sizes[i], i)):
            while heaps[i] and heaps[i][0][1] in owner:
                heapq.heappop(heaps[i])
            if heaps[i]:
                claim(i, heapq.heappop(heaps[i])[1])
                break
        else:
            raise RuntimeError("cells out of reach of every seed")
    regions = [[] for _ in seeds]
    for c, i in owner.items():
        regions[i].append(c)
    return regions


def partition(cells, k, rng, rounds=12):
    """Cuts a connected piece of land into k contiguous regions of similar size."""
    cells = sorted(cells, key=lambda c: (c[1], c[0]))
    if k == 1:
        return [cells]
    seeds = [rng.choice(cells)]
    while len(seeds) < k:
        seeds.append(max(cells, key=lambda c: (min((c[0] - s[0]) ** 2 + (c[1] - s[1]) ** 2
                                                   for s in seeds), rng.random())))
    best, best_score = None, None
    for _ in range(rounds):
        regions = grow(cells, seeds, rng)
        sizes = [len(r) for r in regions]
        score = max(sizes) - min(sizes)
        if best is None or score < best_score:
            best, best_score = regions, score
        seeds = []
        for r in regions:
            mx = sum(c[0] for c in r) / len(r)
            my = sum(c[1] for c in r) / len(r)
            seeds.append(min(r, key=lambda c: ((c[0] - mx) ** 2 + (c[1] - my) ** 2, c[1], c[0])))
    return best


def split_counts(sizes, total):
    """Territories per piece of land, in proportion to its size, at least one each."""
    land = sum(sizes)
    exact = [s * total / land for s in sizes]
    counts = [max(1, int(e)) for e in exact]
    while sum(counts) < total:
        i = max(range(len(sizes)), key=lambda i: exact[i] - counts[i])
        counts[i] += 1
    while sum(counts) > total:
        i = max((i for i in range(len(sizes)) if counts[i] > 1),
                key=lambda i: counts[i] - exact[i])
        counts[i] -= 1
    return counts


def territories_of(grid, total, seed, cells=None):
    """Region list for the land of grid (or only the given cells)."""
    rng = random.Random(seed)
    if cells is None:
        cells = [(x, y) for y in range(H) for x in range(W) if grid[y][x]]
    parts = components(cells)
    counts = split_counts([len(p) for p in parts], total)
    regions = []
    for part, k in zip(parts, counts):
        regions += partition(part, k, rng)
    return regions


def symmetric_territories(grid, total, seed, symmetry):
    """Cuts one half (or quarter) and copies the cut to the mirrored parts."""
    if symmetry == "x":
        half = [(x, y) for y in range(H) for x in range(W // 2) if grid[y][x]]
        regions = territories_of(grid, total // 2, seed, half)
        return regions + [[(W - 1 - x, H - 1 - y) for x, y in r] for r in regions]
    quarter = [(x, y) for y in range(H // 2) for x in range(W // 2) if grid[y][x]]
    regions = territories_of(grid, total // 4, seed, quarter)
    out = []
    for fx in (False, True):
        for fy in (False, True):
            out += [[(W - 1 - x if fx else x, H - 1 - y if fy else y) for x, y in r]
                    for r in regions]
    return out


def label(regions):
    """Map rows; letters follow the reading order of each territory's first tile."""
    first = sorted(range(len(regions)), key=lambda i: min((c[1], c[0]) for c in regions[i]))
    rows = [["0"] * W for _ in range(H)]
    for n, i in enumerate(first):
        for x, y in regions[i]:
            rows[y][x] = LABELS[n]
    return ["".join(r) for r in rows]


# ---------------------------------------------------------------- the maps

ISTHMUS = [
    "..#######.........................####..",
    ".##########.....................#######.",
    ".############................##########.",
    "##############..............###########.",
    "###############.............############",
    ".###############...........#############",
    ".###############..##.......#############",
    "..#############..####......############.",
    "...############..####.......###########.",
    "..##############..##.......############.",
    ".################.........#############.",
    ".#################........############..",
    "##################........###########...",
    "################.####.....###########...",
    "###############.....####..############..",
    "##############.........#################",
    ".############...........################",
    ".###########.............###############",
    "..##########..............#############.",
    "..###########.............#############.",
    ".#############.....##.....############..",
    ".##############...####....###########...",
    "..#############...#####....##########...",
    "..############.....###.....###########..",
    "...##########..............##########...",
    "...#########..............###########...",
    "....########.............###########....",
    ".....######..............##########.....",
    "......####...............#########......",
    ".......##.................#######.......",
]

MAPS = []


def fill_small_seas(grid):
    """Water cut off in a small pocket (often against the map's edge) would
    trap any boat built there, so it becomes land."""
    water = [(x, y) for y in range(H) for x in range(W) if not grid[y][x]]
    out = [row[:] for row in grid]
    for part in components(water):
        if len(part) < SMALLEST_SEA:
            for x, y in part:
                out[y][x] = True
    return out


def drop_specks(grid):
    """Land too small to make a territory of goes under water."""
    land = [(x, y) for y in range(H) for x in range(W) if grid[y][x]]
    out = [row[:] for row in grid]
    for part in components(land):
        if len(part) < MIN_TILES:
            for x, y in part:
                out[y][x] = False
    return out


def add_map(name, grid, total, seed, symmetry=None, all_water_rows=()):
    grid = fill_small_seas(drop_specks(grid))
    MAPS.append(dict(name=name, grid=grid, total=total, seed=seed,
                     symmetry=symmetry, all_water_rows=tuple(all_water_rows)))


# The home country: one great land with an inland gulf, and islands off its
# coasts.
add_map("Velmaran", shape_mask([
    ("land", 16, 14, 14, 12, 0.25),
    ("land", 10, 2, 6, 2.5, 0.2),
    ("land", 14, 27, 7, 2.5, 0.2),
    ("sea", 19, 16, 4, 3, 0.2),
    ("land", 35, 7, 4, 5.5, 0.2),
    ("land", 34, 23, 4.5, 4, 0.2),
    ("land", 3.5, 27.5, 3, 2.5, 0.1),
    ("strait", 19, 16, 39, 16),
    ("strait", 6, 29, 39, 29),
], 6), 38, 61)

# Two continents joined by a winding neck of land, with an island in each
# of the two seas the neck divides.
add_map("Isthmus", ascii_mask(ISTHMUS), 30, 11)

# An archipelago: no two islands touch, so every attack beyond one's own
# island needs a boat.
add_map("Shoals", shape_mask([
    ("land", 5, 3, 5, 3.5, 0.2),
    ("land", 16, 2.5, 3.5, 2.5, 0.2),
    ("land", 28, 3, 5, 3.5, 0.2),
    ("land", 37, 8, 3, 5, 0.2),
    ("land", 6, 11, 4, 3, 0.2),
    ("land", 18, 9.5, 5, 3.5, 0.25),
    ("land", 30, 13.5, 4.5, 3, 0.2),
    ("land", 3, 18.5, 3.5, 4, 0.2),
    ("land", 15, 16.5, 5, 3, 0.2),
    ("land", 24.5, 20, 3, 2.5, 0.15),
    ("land", 35, 21, 4.5, 3.5, 0.2),
    ("land", 11, 24, 4.5, 3, 0.2),
    ("land", 24, 26.5, 5, 3.5, 0.2),
    ("land", 3, 28, 3, 2.5, 0.15),
    ("land", 36, 28.5, 4, 2.5, 0.15),
], 2), 26, 21)

# North and south realms; only one row of the strait between them is open
# sea from edge to edge.
add_map("Riftsea", shape_mask([
    ("land", 20, 5.5, 19, 7.5, 0.2),
    ("land", 20, 24.5, 19, 7.5, 0.2),
    ("sea", 8, 12.5, 2.5, 3.5, 0.15),
    ("sea", 27, 12, 2, 3, 0.15),
    ("sea", 15, 18, 2.5, 3.5, 0.15),
    ("sea", 34, 18.5, 3, 3, 0.15),
    ("land", 3, 12.5, 3, 2.5, 0.1),
    ("land", 20, 13.5, 4, 1.5, 0.1),
    ("land", 7.5, 16.5, 3.5, 1.5, 0.1),
    ("land", 27, 17, 3, 1.5, 0.1),
    ("strait", 0, 15, 39, 15),
], 3), 32, 31, all_water_rows=(15,))

# Two realms turned half round onto each other, for two players.
add_map("Twinvale", mirror_x(shape_mask([
    ("land", 9, 11, 8, 10, 0.2),
    ("land", 4, 2, 4, 3, 0.1),
    ("land", 16, 17, 3, 2.5, 0.1),
    ("bridge", 16, 17, 20, 13),
    ("sea", 11, 12, 2.5, 2, 0.1),
    ("land", 6, 26, 4, 3, 0.2),
], 4)), 22, 41, symmetry="x")

# Four corner realms, joined in pairs across the top and the bottom, round
# an island in the middle of the sea that every realm can reach only by boat.
add_map("Fourwind", mirror_xy(shape_mask([
    ("land", 9.5, 6.5, 8, 5.5, 0.15),
    ("land", 16, 1.5, 5, 2, 0.1),
    ("land", 20, 15, 6, 4, 0.0),
    ("land", 3.5, 11, 2, 2, 0.1),
], 5)), 36, 51, symmetry="xy")

# ---------------------------------------------------------------- checks

def check(name, rows, expect_water_rows):
    problems = []
    ids = {c for row in rows for c in row if c != "0"}
    if not MIN_TERRITORIES <= len(ids) <= MAX_TERRITORIES:
        problems.append(f"{len(ids)} territories")
    sizes = {c: sum(row.count(c) for row in rows) for c in ids}
    for c, n in sizes.items():
        if n < MIN_TILES:
            problems.append(f"territory {c} has {n} tiles")
        cells = [(x, y) for y in range(H) for x in range(W) if rows[y][x] == c]
        if len(components(cells)) != 1:
            problems.append(f"territory {c} is in pieces")
    water_rows = tuple(y for y, row in enumerate(rows) if set(row) == {"0"})
    if water_rows != tuple(expect_water_rows):
        problems.append(f"all-water rows {water_rows}")
    water = [(x, y) for y in range(H) for x in range(W) if rows[y][x] == "0"]
    seas = sorted(len(p) for p in components(water))
    if seas and seas[0] < SMALLEST_SEA:
        problems.append(f"seas of {seas}")
    for message in problems:
        print(f"{name}: {message}", file=sys.stderr)
    return not problems, sizes, seas


# ---------------------------------------------------------------- previews

def write_png(path, width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixel(x, y))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def colour_of(c):
    import colorsys
    i = LABELS.index(c)
    r, g, b = colorsys.hsv_to_rgb((i * 0.618034) % 1.0, 0.35 + 0.3 * (i % 3) / 2, 0.95 - 0.2 * (i % 2))
    return int(r * 255), int(g * 255), int(b * 255)


def preview(path, rows, scale=16):
    def pixel(px, py):
        x, y = px // scale, py // scale
        c = rows[y][x]
        if c == "0":
            return (40, 70, 140)
        ix, iy = px % scale, py % scale
        edge = ((ix == 0 and x > 0 and rows[y][x - 1] != c) or
                (ix == scale - 1 and x < W - 1 and rows[y][x + 1] != c) or
                (iy == 0 and y > 0 and rows[y - 1][x] != c) or
                (iy == scale - 1 and y < H - 1 and rows[y + 1][x] != c))
        return (20, 20, 20) if edge else colour_of(c)
    write_png(path, W * scale, H * scale, pixel)


# ---------------------------------------------------------------- main

def build(m):
    if m["symmetry"]:
        regions = symmetric_territories(m["grid"], m["total"], m["seed"], m["symmetry"])
    else:
        regions = territories_of(m["grid"], m["total"], m["seed"])
    return label(regions)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "maps"))
    parser.add_argument("--preview", help="folder for PNG previews")
    parser.add_argument("--check", action="store_true",
                        help="fail when a map file differs from what would be written")
    args = parser.parse_args()

    ok = True
    for m in MAPS:
        rows = build(m)
        good, sizes, seas = check(m["name"], rows, m["all_water_rows"])
        ok &= good
        counts = sorted(sizes.values())
        print(f"{m['name']:10} {len(sizes):2} territories, tiles {counts[0]}..{counts[-1]}"
              f" (median {counts[len(counts) // 2]}), seas {seas}")
        text = "".join(r + "\n" for r in rows)
        path = os.path.join(args.out, m["name"] + ".map")
        if args.check:
            with open(path) as f:
                if f.read() != text:
                    print(f"{path} is out of date", file=sys.stderr)
                    ok = False
        else:
            with open(path, "w", newline="\n") as f:
                f.write(text)
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            preview(os.path.join(args.preview, m["name"] + ".png"), rows)
    listing = "".join(m["name"] + "," for m in MAPS) + "\n"
    list_path = os.path.join(args.out, "mapFiles.map")
    if args.check:
        with open(list_path) as f:
            ok &= f.read() == listing
    else:
        with open(list_path, "w", newline="\n") as f:
            f.write(listing)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
