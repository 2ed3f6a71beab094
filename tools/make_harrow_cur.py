#!/usr/bin/env python3
"""Writes Input/harrow.cur, the hand pointer shown over the program's buttons and lists.

The cursor is drawn below as a 32 x 32 picture: '#' is the black outline, every pixel enclosed by it is white,
and everything reachable from the border without crossing the outline stays transparent. The hot spot is the
tip of the index finger. The file is a Windows cursor (.cur) with one 32-bit image and its AND mask, which both
Windows and Qt's ICO image plugin read.

Usage: python3 tools/make_harrow_cur.py [output file]   (default: Input/harrow.cur beside this folder; --help
prints the usage, and a bad argument prints it with exit code 2)
"""

import argparse
import struct
from pathlib import Path

PICTURE = """
.....##.........................
....#..#........................
....#..#........................
....#..#........................
....#..#........................
....#..###......................
....#..#..###...................
....#..#..#..##.................
....#..#..#..#.#................
.##.#..#..#..#..#...............
#..##........#..#...............
#...#...........#...............
.#..............#...............
..#.............#...............
..#.............#...............
...#...........#................
...#...........#................
....#..........#................
....#.........#.................
.....#........#.................
.....#........#.................
.....##########.................
................................
................................
................................
................................
................................
................................
................................
................................
................................
................................
"""

HOTSPOT = (5, 0)
SIZE = 32


def parse_picture():
    rows = [line for line in PICTURE.strip("\n").split("\n")]
    if len(rows) != SIZE or any(len(r) != SIZE for r in rows):
        raise SystemExit("the picture must be 32 rows of 32 characters")
    return rows


def outside_pixels(rows):
    """Pixels reachable from the border through non-outline pixels (4-neighbourhood)."""
    outside = set()
    stack = [(x, y) for x in range(SIZE) for y in (0, SIZE - 1)] + [(x, y) for y in range(SIZE) for x in (0, SIZE - 1)]
    while stack:
        x, y = stack.pop()
        if not (0 <= x < SIZE and 0 <= y < SIZE) or (x, y) in outside or rows[y][x] == "#":
            continue
        outside.add((x, y))
        stack.extend([(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)])
    return outside


def cursor_bytes():
    rows = parse_picture()
    outside = outside_pixels(rows)

    # Bitmaps are stored bottom-up: the last picture row comes first.
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):
        mask_row = 0
        for x in range(SIZE):
            if rows[y][x] == "#":
                colour += bytes((0, 0, 0, 255))  # B, G, R, A
            elif (x, y) in outside:
                colour += bytes((0, 0, 0, 0))
                mask_row |= 1 << (SIZE - 1 - x)  # AND mask bit set: the screen shows through
            else:
                colour += bytes((255, 255, 255, 255))
        mask += struct.pack(">I", mask_row)  # 32 pixels = 4 bytes, already a multiple of 4

    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # header size
        SIZE,  # width
        SIZE * 2,  # height: colour image and AND mask together
        1,  # planes
        32,  # bits per pixel
        0,  # no compression
        len(colour) + len(mask),
        0,
        0,
        0,
        0,
    )
    image = header + bytes(colour) + bytes(mask)

    directory = struct.pack("<HHH", 0, 2, 1)  # reserved, type 2 = cursor, one image
    entry = struct.pack(
        "<BBBBHHII",
        SIZE,  # width
        SIZE,  # height
        0,  # no palette
        0,  # reserved
        HOTSPOT[0],
        HOTSPOT[1],
        len(image),
        6 + 16,  # the image follows the directory and its one entry
    )
    return directory + entry + image


def main():
    default = Path(__file__).resolve().parent.parent / "Input" / "harrow.cur"
    parser = argparse.ArgumentParser(
        prog="python3 tools/make_harrow_cur.py",
        description="Writes the hand cursor harrow.cur (a Windows .cur file) that the program shows over its "
        "buttons and lists.",
    )
    parser.add_argument(
        "output", nargs="?", type=Path, default=default, help=f"the file to write (default: {default})"
    )
    # A bad argument gets the usage and exit code 2 from argparse; nothing is written then.
    target = parser.parse_args().output
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(cursor_bytes())
    print(f"wrote {target}")


if __name__ == "__main__":
    main()
