#!/usr/bin/env python3
"""Draws the giant brush's three characters as stroke strips for the content pack.

Each character is a list of strokes (polylines in a unit square, y down, in writing order). The
output, content/bundles/effect/dadaobi/<name>.sprite, is a strip of square cells side by side:
cell k shows the strokes written by the k-th of the brush's steps, so a material that shows cell
"frame" reveals the character stroke by stroke. Run it again after editing a stroke.
"""
import math
import os

CELL = 60
WIDTH = 0.085  # stroke thickness, a share of the cell
INK = "#1b1b22f0"
EDGE = "#1b1b2270"

CHARACTERS = {
    # 灭: the cover, the fire's two dots, its left and right falling strokes.
    "mie": (6, [
        [(0.12, 0.14), (0.88, 0.14)],
        [(0.28, 0.42), (0.36, 0.56)],
        [(0.74, 0.38), (0.64, 0.54)],
        [(0.50, 0.26), (0.50, 0.60), (0.38, 0.78), (0.16, 0.92)],
        [(0.50, 0.62), (0.68, 0.80), (0.88, 0.92)],
    ]),
    # 定: the roof (dot, side, hooked top), then 正 with its long sweep.
    "ding": (10, [
        [(0.50, 0.04), (0.53, 0.14)],
        [(0.14, 0.20), (0.12, 0.32)],
        [(0.14, 0.20), (0.86, 0.20), (0.82, 0.30)],
        [(0.26, 0.42), (0.74, 0.42)],
        [(0.50, 0.42), (0.50, 0.84)],
        [(0.50, 0.62), (0.72, 0.62)],
        [(0.30, 0.56), (0.30, 0.80), (0.14, 0.94)],
        [(0.30, 0.82), (0.60, 0.90), (0.92, 0.93)],
    ]),
    # 静: 青 on the left (its three bars and stem, then 月), 争 on the right.
    "jing": (17, [
        [(0.06, 0.12), (0.42, 0.12)],
        [(0.24, 0.04), (0.24, 0.36)],
        [(0.08, 0.24), (0.40, 0.24)],
        [(0.05, 0.36), (0.44, 0.36)],
        [(0.12, 0.46), (0.12, 0.82), (0.08, 0.94)],
        [(0.12, 0.46), (0.38, 0.46), (0.38, 0.92), (0.32, 0.88)],
        [(0.12, 0.60), (0.38, 0.60)],
        [(0.12, 0.72), (0.38, 0.72)],
        [(0.62, 0.04), (0.52, 0.18)],
        [(0.58, 0.12), (0.80, 0.12), (0.70, 0.24)],
        [(0.50, 0.30), (0.90, 0.30), (0.90, 0.62)],
        [(0.52, 0.46), (0.94, 0.46)],
        [(0.50, 0.62), (0.90, 0.62)],
        [(0.72, 0.20), (0.72, 0.90), (0.64, 0.84)],
    ]),
}


def distance_to_segment(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def cell_pixels(strokes):
    """The colour of each pixel of one cell: ink inside a stroke, a soft edge around it."""
    pixels = [[None] * CELL for _ in range(CELL)]
    for y in range(CELL):
        for x in range(CELL):
            px, py = (x + 0.5) / CELL, (y + 0.5) / CELL
            d = min((distance_to_segment(px, py, line[i], line[i + 1])
                     for line in strokes for i in range(len(line) - 1)), default=9.0)
            if d <= WIDTH / 2:
                pixels[y][x] = INK
            elif d <= WIDTH / 2 + 1.0 / CELL:
                pixels[y][x] = EDGE
    return pixels


def main():
    out_dir = os.path.join(os.path.dirname(__file__), "..", "content", "bundles", "effect", "dadaobi")
    for name, (cells, strokes) in CHARACTERS.items():
        lines = [f"# The brush's character '{name}': {cells} cells of {CELL} px, cell k showing the",
                 "# strokes written by then. Drawn by scripts/draw-brush-characters.py; edit the strokes",
                 "# there.",
                 f"size {cells * CELL} {CELL}",
                 "fill #00000000"]
        for k in range(1, cells + 1):
            shown = strokes[:math.ceil(k * len(strokes) / cells)]
            pixels = cell_pixels(shown)
            for y in range(CELL):
                x = 0
                while x < CELL:
                    colour = pixels[y][x]
                    run = 1
                    while x + run < CELL and pixels[y][x + run] == colour:
                        run += 1
                    if colour is not None:
                        # Rows are written bottom up: the writing surface's texture rises along
                        # the ground away from the camera, so the character reads upright.
                        lines.append(f"rect {(k - 1) * CELL + x} {CELL - 1 - y} {run} 1 {colour}")
                    x += run
        with open(os.path.join(out_dir, f"{name}.sprite"), "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
