#!/usr/bin/env python3
"""Writes output/painting/DvSvgAssetData.cpp: the 48 built-in clip-art drawings.

Each drawing is one black path on a 100 x 100 view box, made of absolute
M, L, C, A and z commands. Shapes are unions under the nonzero rule: outer
outlines run clockwise on screen, holes (eyes, spots) counter-clockwise.

    python3 tools/make_clipart.py > output/painting/DvSvgAssetData.cpp
"""
import math

def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s

def pt(p):
    return f(p[0]) + " " + f(p[1])

def area(points):
    a = 0.0
    for i in range(len(points)):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % len(points)]
        a += x1 * y2 - x2 * y1
    return a / 2  # positive: clockwise on screen (y grows downward)

def poly(points, hole=False):
    pts = list(points)
    if (area(pts) > 0) == hole:
        pts.reverse()
    return "M" + pt(pts[0]) + "".join("L" + pt(p) for p in pts[1:]) + "z"

def ellipse(cx, cy, rx, ry, rot=0.0, hole=False):
    a = math.radians(rot)
    p0 = (cx + rx * math.cos(a), cy + rx * math.sin(a))
    p1 = (cx - rx * math.cos(a), cy - rx * math.sin(a))
    sweep = 0 if hole else 1
    arc = "A%s %s %s 0 %d " % (f(rx), f(ry), f(rot), sweep)
    return "M" + pt(p0) + arc + pt(p1) + arc + pt(p0) + "z"

def circle(cx, cy, r, hole=False):
    return ellipse(cx, cy, r, r, 0, hole)

def bar(x1, y1, x2, y2, w, hole=False):
    """A straight stroke of width w as a rectangle."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy) or 1
    ox, oy = -dy / n * w / 2, dx / n * w / 2
    return poly([(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)], hole)

def rect(x, y, w, h, hole=False):
    return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], hole)

def blob(start, segments, hole=False):
    """A closed outline of cubic curves: segments are (c1, c2, end) triples.
    The orientation is judged from the control polygon."""
    pts = [start]
    for c1, c2, e in segments:
        pts += [c1, c2, e]
    if (area(pts) > 0) == hole:
        # Walk the curves backwards.
        ends = [start] + [s[2] for s in segments]
        rev = []
        for i in range(len(segments) - 1, -1, -1):
            c1, c2, _ = segments[i]
            rev.append((c2, c1, ends[i]))
        start, segments = ends[-1], rev
    out = "M" + pt(start)
    for c1, c2, e in segments:
        out += "C" + pt(c1) + " " + pt(c2) + " " + pt(e)
    return out + "z"

def star(cx, cy, r1, r2, n, rot=-90.0, hole=False):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, hole)

def legs(xs, top, bottom, w):
    return "".join(rect(x - w / 2, top, w, bottom - top) for x in xs)

D = {}

D["alligator"] = (ellipse(45, 55, 32, 10) + poly([(70, 50), (97, 54), (97, 58), (70, 62)])
    + poly([(15, 52), (2, 58), (15, 62)]) + legs([25, 35, 55, 65], 58, 72, 5)
    + circle(66, 49, 4) + circle(66, 49, 1.5, True)
    + "".join(poly([(x, 46), (x + 3, 41), (x + 6, 46)]) for x in range(22, 60, 8)))
D["apple"] = (circle(40, 58, 26) + circle(60, 58, 26) + rect(48, 18, 4, 16)
    + ellipse(64, 22, 10, 4, -30) + circle(38, 48, 4, True))
D["banana"] = (blob((10, 40), [((20, 85), (75, 90), (92, 45)), ((80, 70), (30, 75), (10, 40))])
    + rect(88, 38, 6, 10))
D["bee"] = (ellipse(50, 60, 26, 18) + circle(22, 58, 10) + poly([(76, 56), (90, 60), (76, 64)])
    + ellipse(42, 35, 10, 16, -20) + ellipse(60, 35, 10, 16, 20)
    + rect(40, 45, 5, 30, True) + rect(54, 45, 5, 30, True) + circle(19, 55, 2, True)
    + bar(16, 50, 8, 34, 2) + bar(24, 50, 26, 34, 2))
D["bird"] = (ellipse(50, 55, 26, 18) + circle(72, 38, 12) + poly([(82, 34), (96, 38), (82, 42)])
    + poly([(26, 50), (4, 40), (10, 60), (28, 62)]) + ellipse(46, 52, 14, 8, 20, True)
    + circle(75, 35, 2.5, True) + bar(46, 72, 44, 88, 2.5) + bar(56, 72, 58, 88, 2.5))
D["butterfly"] = (ellipse(32, 32, 18, 24, -30) + ellipse(68, 32, 18, 24, 30)
    + ellipse(36, 68, 13, 18, 30) + ellipse(64, 68, 13, 18, -30) + ellipse(50, 52, 4, 30)
    + circle(32, 30, 5, True) + circle(68, 30, 5, True) + bar(50, 24, 40, 6, 2) + bar(50, 24, 60, 6, 2))
D["carrot"] = (blob((35, 30), [((45, 25), (60, 25), (68, 32)), ((60, 55), (40, 80), (20, 95)), ((25, 70), (30, 50), (35, 30))])
    + poly([(50, 28), (40, 4), (54, 22)]) + poly([(56, 28), (62, 2), (62, 26)]) + poly([(60, 30), (80, 10), (66, 32)])
    + bar(38, 45, 50, 48, 2, True) + bar(33, 62, 43, 65, 2, True))
D["cat"] = (circle(50, 32, 18) + poly([(34, 24), (32, 4), (46, 16)]) + poly([(54, 16), (68, 4), (66, 24)])
    + ellipse(50, 68, 22, 26) + blob((70, 80), [((92, 78), (96, 60), (86, 48)), ((90, 62), (86, 74), (70, 86))])
    + circle(43, 30, 3, True) + circle(57, 30, 3, True) + poly([(47, 38), (53, 38), (50, 42)], True))
D["cheese"] = (poly([(8, 70), (92, 40), (92, 85), (8, 85)]) + circle(30, 76, 5, True) + circle(55, 70, 7, True)
    + circle(78, 58, 5, True) + circle(76, 76, 4, True))
D["chicken"] = (circle(45, 60, 26) + circle(68, 30, 14) + circle(62, 14, 5) + circle(70, 13, 5)
    + poly([(80, 28), (94, 32), (80, 36)]) + poly([(70, 42), (74, 52), (66, 44)])
    + bar(40, 84, 38, 96, 3) + bar(52, 84, 54, 96, 3) + circle(72, 27, 2.5, True)
    + ellipse(38, 58, 12, 8, -20, True))
D["corn"] = (ellipse(50, 45, 16, 38) + poly([(34, 60), (20, 98), (50, 86)]) + poly([(66, 60), (80, 98), (50, 86)])
    + "".join(circle(x, y, 2.5, True) for y in range(18, 66, 9) for x in (43, 50, 57)))
D["cow"] = (rect(20, 40, 56, 30) + rect(72, 28, 20, 22) + legs([26, 38, 58, 70], 68, 92, 7)
    + poly([(74, 28), (70, 16), (78, 26)]) + poly([(88, 26), (94, 16), (90, 28)])
    + bar(20, 44, 6, 70, 2.5) + circle(32, 52, 6, True) + circle(56, 58, 7, True) + circle(84, 36, 2.5, True))
D["crab"] = (ellipse(50, 60, 28, 18) + circle(18, 28, 10) + circle(82, 28, 10)
    + poly([(18, 28), (30, 20), (30, 28)], True) + poly([(82, 28), (70, 20), (70, 28)], True)
    + bar(30, 50, 18, 36, 4) + bar(70, 50, 82, 36, 4)
    + "".join(bar(28, 60 + k * 7, 6, 70 + k * 9, 3) + bar(72, 60 + k * 7, 94, 70 + k * 9, 3) for k in range(3))
    + circle(42, 54, 3, True) + circle(58, 54, 3, True))
D["deer"] = (ellipse(44, 58, 28, 14) + bar(64, 50, 74, 28, 8) + ellipse(78, 24, 10, 7, 20)
    + legs([24, 32, 56, 64], 64, 95, 5) + bar(72, 18, 64, 4, 2.5) + bar(68, 10, 60, 8, 2.5)
    + bar(78, 18, 86, 4, 2.5) + bar(82, 10, 90, 8, 2.5) + poly([(16, 52), (8, 46), (18, 58)])
    + circle(80, 22, 2, True))
D["dog"] = (ellipse(45, 58, 26, 14) + circle(74, 38, 13) + ellipse(66, 42, 5, 11, 15)
    + rect(80, 38, 14, 10) + legs([26, 36, 54, 64], 64, 92, 6) + bar(20, 52, 8, 36, 4)
    + circle(78, 34, 2.5, True) + circle(93, 40, 2))
D["dragonfly"] = (ellipse(50, 50, 5, 40) + circle(50, 12, 7) + ellipse(28, 36, 22, 6, -10)
    + ellipse(72, 36, 22, 6, 10) + ellipse(30, 52, 20, 5, 10) + ellipse(70, 52, 20, 5, -10)
    + circle(47, 11, 2, True) + circle(53, 11, 2, True))
D["duck"] = (ellipse(46, 62, 32, 18) + circle(70, 34, 14) + poly([(82, 34), (98, 38), (82, 42)])
    + poly([(14, 58), (4, 46), (18, 52)]) + ellipse(44, 60, 16, 9, -15, True) + circle(73, 31, 2.5, True))
D["egg"] = blob((50, 8), [((80, 8), (86, 60), (82, 74)), ((76, 92), (24, 92), (18, 74)), ((14, 60), (20, 8), (50, 8))])
D["elephant"] = (ellipse(46, 50, 32, 24) + circle(74, 40, 18) + ellipse(62, 40, 12, 18, 10)
    + blob((84, 44), [((96, 56), (94, 78), (86, 90)), ((82, 92), (80, 90), (82, 84)), ((88, 72), (86, 58), (76, 52))])
    + legs([24, 38, 54, 68], 66, 94, 9) + bar(14, 46, 6, 60, 2) + circle(78, 34, 2.5, True)
    + ellipse(60, 42, 6, 11, 10, True))
D["fish"] = (ellipse(46, 50, 32, 20) + poly([(74, 50), (96, 30), (96, 70)]) + poly([(40, 30), (54, 18), (58, 32)])
    + circle(26, 45, 4, True) + bar(40, 38, 40, 62, 2, True))
D["flamingo"] = (ellipse(44, 40, 22, 13, -10) + bar(62, 36, 72, 14, 4) + circle(70, 12, 6)
    + poly([(74, 10), (86, 16), (76, 18)]) + bar(44, 50, 46, 96, 2.5) + bar(46, 74, 58, 64, 2.5)
    + poly([(22, 40), (8, 34), (14, 46)]) + circle(69, 10, 1.5, True) + ellipse(40, 38, 10, 5, -10, True))
D["frog"] = (ellipse(50, 62, 34, 22) + circle(34, 38, 11) + circle(66, 38, 11)
    + circle(34, 38, 5, True) + circle(66, 38, 5, True) + ellipse(18, 82, 16, 6, 15) + ellipse(82, 82, 16, 6, -15)
    + bar(40, 68, 60, 68, 2.5, True))
D["grasshopper"] = (ellipse(46, 56, 30, 9, -8) + circle(80, 48, 8) + bar(58, 52, 82, 30, 4)
    + bar(82, 30, 76, 70, 3) + bar(36, 58, 28, 78, 2.5) + bar(48, 60, 44, 80, 2.5)
    + bar(84, 42, 96, 20, 1.5) + bar(80, 42, 86, 18, 1.5) + circle(82, 46, 2, True))
D["hamburger"] = (blob((10, 40), [((10, 10), (90, 10), (90, 40))]) + rect(8, 44, 84, 12)
    + poly([(6, 58), (94, 58), (88, 66), (80, 60), (72, 66), (64, 60), (56, 66), (48, 60), (40, 66), (32, 60), (24, 66), (16, 60), (10, 66)])
    + blob((10, 70), [((10, 70), (90, 70), (90, 70)), ((90, 88), (10, 88), (10, 70))])
    + circle(35, 25, 1.8, True) + circle(50, 20, 1.8, True) + circle(64, 27, 1.8, True))
D["horse"] = (ellipse(44, 50, 28, 14) + bar(64, 44, 76, 20, 10) + ellipse(82, 20, 12, 7, 30)
    + legs([22, 32, 56, 66], 56, 95, 5) + poly([(16, 46), (6, 72), (12, 72), (20, 52)])
    + poly([(64, 34), (68, 12), (74, 20)]) + circle(80, 16, 2, True))
D["hot-dog"] = (ellipse(50, 40, 46, 9)
    + blob((10, 54), [((10, 54), (90, 54), (90, 54)), ((90, 80), (10, 80), (10, 54))])
    + poly([(20, 40), (28, 35), (36, 40), (44, 35), (52, 40), (60, 35), (68, 40), (76, 35), (80, 38), (76, 38), (68, 43), (60, 38), (52, 43), (44, 38), (36, 43), (28, 38), (20, 43)], True))
D["hummingbird"] = (ellipse(44, 54, 22, 11, 25) + circle(64, 34, 9) + bar(70, 30, 98, 22, 2)
    + poly([(40, 46), (20, 10), (54, 44)]) + poly([(26, 64), (10, 90), (20, 90), (32, 70)])
    + circle(66, 31, 2, True))
D["kangaroo"] = (ellipse(48, 56, 16, 24, 15) + circle(62, 24, 9) + poly([(58, 18), (54, 4), (62, 14)])
    + poly([(64, 16), (68, 2), (70, 16)]) + poly([(68, 24), (80, 28), (68, 32)])
    + blob((36, 70), [((20, 86), (10, 94), (2, 98)), ((14, 96), (26, 90), (42, 80))])
    + poly([(44, 74), (50, 94), (70, 96), (70, 92), (56, 88), (54, 72)]) + bar(56, 44, 66, 54, 3)
    + circle(64, 22, 1.8, True))
D["leaf"] = (blob((10, 90), [((10, 40), (40, 10), (90, 10)), ((90, 60), (60, 90), (10, 90))])
    + bar(22, 78, 78, 22, 2, True) + bar(40, 60, 40, 40, 1.5, True) + bar(55, 45, 68, 45, 1.5, True)
    + bar(4, 96, 16, 84, 4))
D["milk-bottle"] = (poly([(38, 4), (62, 4), (62, 20), (74, 36), (74, 96), (26, 96), (26, 36), (38, 20)])
    + rect(34, 48, 32, 26, True) + rect(36, 8, 28, 4, True))
D["mosquito"] = (ellipse(50, 56, 6, 24) + circle(50, 28, 6) + bar(50, 22, 50, 4, 1.5)
    + ellipse(34, 44, 16, 5, 30) + ellipse(66, 44, 16, 5, -30)
    + "".join(bar(50, 52 + k * 6, 18, 70 + k * 12, 1.5) + bar(50, 52 + k * 6, 82, 70 + k * 12, 1.5) for k in range(3))
    + circle(48, 27, 1.5, True))
D["octopus"] = (ellipse(50, 34, 28, 26)
    + "".join(blob((22 + k * 8, 50), [((18 + k * 8, 70), (30 + k * 8, 80), (20 + k * 8, 96)), ((28 + k * 8, 94), (34 + k * 8, 74), (28 + k * 8, 50))]) for k in range(8))
    + circle(40, 32, 5, True) + circle(60, 32, 5, True))
D["orange"] = (circle(50, 56, 38) + rect(48, 10, 4, 10) + ellipse(62, 14, 10, 4, -25)
    + "".join(circle(50 + 24 * math.cos(a), 56 + 24 * math.sin(a), 1.8, True) for a in [k * math.pi / 4 for k in range(8)]))
D["owl"] = (ellipse(50, 56, 30, 38) + poly([(24, 30), (22, 8), (40, 22)]) + poly([(60, 22), (78, 8), (76, 30)])
    + circle(38, 40, 10, True) + circle(62, 40, 10, True) + circle(38, 40, 4) + circle(62, 40, 4)
    + poly([(46, 50), (54, 50), (50, 60)], True) + poly([(36, 94), (42, 100), (48, 94)]) + poly([(52, 94), (58, 100), (64, 94)]))
D["penguin"] = (ellipse(50, 54, 26, 40) + ellipse(50, 62, 16, 28, 0, True) + circle(43, 28, 3, True)
    + circle(57, 28, 3, True) + poly([(46, 34), (54, 34), (50, 42)]) + ellipse(38, 94, 10, 4) + ellipse(62, 94, 10, 4)
    + ellipse(22, 56, 6, 18, 15) + ellipse(78, 56, 6, 18, -15))
D["pig"] = (ellipse(46, 56, 30, 20) + circle(76, 46, 14) + ellipse(88, 48, 6, 8) + poly([(68, 34), (70, 24), (78, 32)])
    + legs([28, 38, 54, 64], 70, 90, 7) + circle(86, 46, 1.5, True) + circle(90, 50, 1.5, True)
    + circle(76, 42, 2.5, True) + bar(16, 52, 6, 44, 2.5))
D["pineapple"] = (ellipse(50, 64, 24, 32)
    + "".join(poly([(x, y - 4), (x + 4, y), (x, y + 4), (x - 4, y)], True) for y in range(46, 90, 10) for x in ((40, 50, 60) if y % 20 == 6 else (45, 55)))
    + poly([(50, 36), (36, 4), (48, 24)]) + poly([(50, 34), (50, 2), (56, 24)]) + poly([(52, 36), (68, 6), (60, 28)]))
D["pizza"] = (poly([(10, 14), (90, 14), (50, 96)]) + rect(8, 6, 84, 10) + circle(36, 30, 6, True)
    + circle(62, 32, 6, True) + circle(50, 54, 6, True) + circle(50, 76, 3, True))
D["rabbit"] = (ellipse(46, 66, 26, 22) + circle(70, 40, 13) + ellipse(64, 19, 5, 16, -10) + ellipse(78, 19, 5, 16, 10)
    + circle(20, 62, 7) + ellipse(58, 88, 12, 4) + circle(74, 38, 2.2, True) + ellipse(64, 19, 2, 10, -10, True))
D["sandwich"] = (poly([(6, 80), (94, 80), (50, 10)]) + rect(4, 82, 92, 10)
    + poly([(16, 66), (84, 66), (80, 72), (70, 68), (60, 72), (50, 68), (40, 72), (30, 68), (20, 72)], True))
D["seahorse"] = (blob((50, 10), [((70, 10), (72, 30), (60, 40)), ((72, 52), (72, 74), (54, 82)),
        ((46, 86), (44, 96), (56, 96)), ((50, 100), (36, 96), (40, 84)), ((48, 72), (54, 60), (44, 46)),
        ((38, 40), (36, 28), (30, 28)), ((30, 22), (36, 20), (40, 22)), ((40, 14), (44, 10), (50, 10))])
    + poly([(32, 24), (12, 24), (12, 30), (32, 30)]) + circle(50, 20, 3, True)
    + poly([(62, 44), (74, 40), (70, 52)]))
D["sheep"] = ("".join(circle(30 + 14 * k, 44, 12) for k in range(4)) + "".join(circle(30 + 14 * k, 62, 12) for k in range(4))
    + ellipse(84, 44, 10, 12) + legs([32, 44, 60, 72], 66, 94, 5) + circle(86, 42, 2, True))
D["spider"] = (circle(50, 62, 20) + circle(50, 36, 11)
    + "".join(bar(50, 58, x, y, 3) for x, y in [(6, 30), (4, 56), (6, 80), (16, 96), (94, 30), (96, 56), (94, 80), (84, 96)])
    + circle(46, 34, 2.2, True) + circle(54, 34, 2.2, True))
D["starfish"] = star(50, 54, 46, 20, 5) + circle(50, 54, 5, True)
D["taco"] = (blob((6, 78), [((6, 20), (94, 20), (94, 78))])
    + poly([(12, 60), (18, 40), (26, 52), (34, 32), (42, 46), (50, 28), (58, 46), (66, 32), (74, 52), (82, 40), (88, 60)])
    + bar(20, 70, 80, 70, 3, True))
D["turtle"] = (blob((12, 66), [((12, 20), (80, 20), (80, 66))]) + circle(86, 56, 10) + legs([24, 66], 62, 82, 10)
    + poly([(12, 62), (2, 70), (14, 68)]) + circle(46, 48, 8, True) + circle(26, 56, 5, True) + circle(66, 56, 5, True)
    + circle(89, 53, 2, True))
D["watermelon"] = (blob((6, 40), [((6, 96), (94, 96), (94, 40))])
    + blob((14, 42), [((14, 42), (86, 42), (86, 42)), ((86, 84), (14, 84), (14, 42))], True)
    + blob((18, 44), [((18, 44), (82, 44), (82, 44)), ((82, 80), (18, 80), (18, 44))])
    + "".join(ellipse(x, y, 2, 3.5, 0, True) for x, y in [(30, 54), (44, 60), (56, 60), (70, 54), (50, 70), (38, 68), (62, 68)]))
D["whale"] = (blob((8, 56), [((8, 30), (60, 24), (76, 48)), ((82, 40), (92, 30), (96, 34)), ((90, 44), (88, 56), (80, 58)),
        ((70, 76), (30, 80), (8, 56))])
    + bar(30, 34, 24, 16, 3) + bar(30, 34, 38, 18, 3) + circle(24, 52, 3, True) + bar(14, 62, 40, 64, 2, True))

STEMS = sorted(D)
assert len(STEMS) == 48, len(STEMS)
WITH_DECLARATION = set(STEMS[::5][:9])

def source(stem):
    head = '<?xml version="1.0" encoding="UTF-8"?>' if stem in WITH_DECLARATION else ""
    return (head + '<svg xmlns="http://www.w3.org/2000/svg" fill="#000000" viewBox="0 0 100 100" '
            'width="100px" height="100px"><path d="' + D[stem] + '"/></svg>')

def main():
    out = []
    out.append("// Generated by tools/make_clipart.py; edit the script, not this file.")
    out.append('#include "output/painting/DvSvgAssets.h"')
    out.append("")
    out.append("namespace {")
    out.append("")
    for i, stem in enumerate(STEMS):
        s = source(stem)
        out.append("char const kSvg%d[] = // %s" % (i, stem))
        for k in range(0, len(s), 100):
            out.append('    "' + s[k:k + 100].replace("\\", "\\\\").replace('"', '\\"') + '"')
        out[-1] += ";"
    out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("DvSvgAsset const dv_SvgAssets[] = {")
    for i, stem in enumerate(STEMS):
        out.append('    {"%s", QRectF(0, 0, 100, 100), kSvg%d, int(sizeof(kSvg%d) - 1)},' % (stem, i, i))
    out.append("};")
    out.append("int const dv_SvgAssetCount = int(sizeof(dv_SvgAssets) / sizeof(dv_SvgAssets[0]));")
    print("\n".join(out))

main()
