#!/usr/bin/env python3
"""Draws the shop's pictures: rival storefronts, album photos, guide portraits, the intro comic
and the loading screen. Scenes reuse the hand-drawn customers and furniture by placing them.

    python3 tools/art/world/scenes.py
"""
import math
import os
import re

INK = "#5A2D22"
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "Sprites")

GRADS = {}


def G(gid, top, bottom):
    GRADS[gid] = (top, bottom)
    return f"url(#{gid})"


for name, top, bottom in (
        ("cream", "#FFFDF5", "#FFE9C2"), ("wood", "#F4BC78", "#DB9250"), ("cocoa", "#95573A", "#6B3826"),
        ("coral", "#FF8570", "#EB4B4B"), ("teal", "#55CDBB", "#26A099"), ("green", "#A2E555", "#54B836"),
        ("orange", "#FFC247", "#FF8E24"), ("blue", "#7AD6FF", "#389FEE"), ("gold", "#FFEB70", "#FFB627"),
        ("grape", "#CBAEFF", "#946CE6"), ("dough", "#FFD68A", "#E9A04E"), ("pink", "#FFBBD0", "#FF7FA8"),
        ("sky", "#8FD8FF", "#E2F8FF"), ("dusk", "#2A2F66", "#5B4FA8"), ("wall", "#BDEEDA", "#A4E3CC"),
        ("grass", "#B8EC7A", "#7CCB4E"), ("choco", "#A8643E", "#6B3826"), ("mint", "#C8F2DF", "#8FD9BC"),
        ("hamster", "#FFD79A", "#F2A65A"), ("penguin", "#6B7BB0", "#3E4A7E"), ("glow", "#FFF6C8", "#FFC24A"),
        ("room", "#3B3F80", "#23265A"), ("sunset", "#FFD9A0", "#FFB0A0"), ("road", "#E6D2B0", "#D4BC94")):
    G(name, top, bottom)

SPR = {}


def load(folder, name):
    key = name
    if key in SPR:
        return SPR[key]
    text = open(os.path.join(SPRITES, folder, name + ".svg"), encoding="utf-8").read()
    for gid, top, bottom in re.findall(
            r'<linearGradient id="([^"]+)"[^>]*><stop offset="0" stop-color="([^"]+)"/>'
            r'<stop offset="1" stop-color="([^"]+)"/>', text):
        GRADS.setdefault(gid, (top, bottom))
    body = text.split("</defs>", 1)[1].rsplit("</svg>", 1)[0].strip()
    SPR[key] = strip_ids(body)
    return SPR[key]


def strip_ids(body):
    """Part ids mark moving parts of a sprite; inside a still picture they would only repeat."""
    return re.sub(r' id="[^"]+"', "", body)


def register(name, body):
    SPR[name] = strip_ids(body)


def place(name, x, y, s=1.0, flip=False, folder="Customers", feet=(102, 228)):
    """Places a 200x240 figure with its feet at (x, y); furniture uses feet=(0, 0) as top left."""
    body = SPR.get(name) or load(folder, name)
    fx, fy = feet
    if flip:
        return (f'<g transform="translate({x + fx * s:.1f} {y - fy * s:.1f}) scale({-s} {s})">'
                f'{body}</g>')
    return f'<g transform="translate({x - fx * s:.1f} {y - fy * s:.1f}) scale({s})">{body}</g>'


def furniture(name, x, y, s=1.0, flip=False):
    return place(name, x, y, s, flip, folder="Shop", feet=(0, 0))


class Doc:
    def __init__(self, w, h):
        self.w, self.h, self.parts = w, h, []

    def add(self, *parts):
        self.parts.extend(parts)

    def write(self, folder, name):
        body = "\n    ".join(self.parts)
        used = sorted(set(re.findall(r"url\(#([^)]+)\)", body)))
        defs = "\n    ".join(
            f'<linearGradient id="{g}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color='
            f'"{GRADS[g][0]}"/><stop offset="1" stop-color="{GRADS[g][1]}"/></linearGradient>'
            for g in used)
        out = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
               f'viewBox="0 0 {self.w} {self.h}">\n  <defs>\n    {defs}\n  </defs>\n'
               f'  <g stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">'
               f'\n    {body}\n  </g>\n</svg>\n')
        path = os.path.join(SPRITES, folder)
        os.makedirs(path, exist_ok=True)
        with open(os.path.join(path, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(out)


def star(cx, cy, r, inner=0.45, n=5):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(-90 + i * 180 / n)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(pts)


def sparkle(x, y, r, fill="#FFFFFF"):
    return (f'<path d="M{x} {y - r}Q{x + r * 0.15} {y - r * 0.15} {x + r} {y}Q{x + r * 0.15} '
            f'{y + r * 0.15} {x} {y + r}Q{x - r * 0.15} {y + r * 0.15} {x - r} {y}Q{x - r * 0.15} '
            f'{y - r * 0.15} {x} {y - r}Z" fill="{fill}" stroke-width="3"/>')


def hi(d, w=5, op=0.75):
    """The white highlight stroke."""
    return f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{w}" opacity="{op}"/>'


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" stroke="none" opacity="0.2"/>'


def awning(x, y, w, n, a, b, drop=36, sw=5):
    """A scalloped awning of n stripes from (x, y), w wide."""
    step = w / n
    out = []
    for i in range(n):
        x0 = x + i * step
        out.append(f'<path d="M{x0:.1f} {y}H{x0 + step:.1f}V{y + drop}Q{x0 + step:.1f} '
                   f'{y + drop + step * 0.5:.1f} {x0 + step / 2:.1f} {y + drop + step * 0.5:.1f}'
                   f'T{x0:.1f} {y + drop}Z" fill="{a if i % 2 == 0 else b}" stroke="none"/>')
    d = f"M{x} {y}H{x + w}V{y + drop}"
    for i in range(n - 1, -1, -1):
        x0 = x + i * step
        d += (f"Q{x0 + step:.1f} {y + drop + step * 0.5:.1f} {x0 + step / 2:.1f} "
              f"{y + drop + step * 0.5:.1f}T{x0:.1f} {y + drop}")
    d += "Z"
    out.append(f'<path d="{d}" fill="{INK}" stroke="none" opacity="0.08"/>')
    out.append(f'<path d="{d}" fill="none" stroke-width="{sw}"/>')
    out.append(hi(f"M{x + 10} {y + 8}H{x + w * 0.4:.0f}", 4))
    return out


def window(x, y, w, h, frame="url(#cream)", glass="url(#sky)", night=False):
    g = "url(#glow)" if night else glass
    out = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="12" fill="{frame}"/>',
           f'<rect x="{x + 9}" y="{y + 9}" width="{w - 18}" height="{h - 18}" rx="7" fill="{g}" '
           'stroke-width="4"/>',
           f'<path d="M{x + w / 2} {y + 9}V{y + h - 9}M{x + 9} {y + h / 2}H{x + w - 9}" fill="none" '
           'stroke-width="4"/>']
    if not night:
        out.append(hi(f"M{x + 18} {y + h / 2 - 8}L{x + w / 2 - 10} {y + 18}", 5, 0.8))
    return out


def door(x, y, w, h, fill="url(#coral)", night=False):
    return [f'<path d="M{x} {y + h}V{y + w / 2}Q{x} {y} {x + w / 2} {y}T{x + w} {y + w / 2}V{y + h}Z" '
            f'fill="{fill}"/>',
            f'<path d="M{x + 12} {y + h * 0.55}V{y + w / 2}Q{x + 12} {y + 12} {x + w / 2} {y + 12}'
            f'T{x + w - 12} {y + w / 2}V{y + h * 0.55}Z" fill="{"url(#glow)" if night else "url(#sky)"}" '
            'stroke-width="4"/>',
            f'<circle cx="{x + w - 14}" cy="{y + h * 0.68}" r="5" fill="url(#gold)" stroke-width="3"/>']


# ---- sign icons --------------------------------------------------------------------------------

def icon(kind, cx, cy, s=1.0):
    g = f'<g transform="translate({cx} {cy}) scale({s})">'
    if kind == "bread":
        b = ('<path d="M-30 10Q-34 -18 0 -20Q34 -18 30 10Q28 16 0 16Q-28 16 -30 10Z" fill="url(#dough)"/>'
             '<path d="M8 14Q26 12 28 -2Q32 12 24 15Z" fill="#B8722E" stroke="none" opacity="0.5"/>'
             '<path d="M-16 -10L-10 4M-2 -12L4 4M12 -10L16 2" fill="none" stroke="#B8722E" '
             'stroke-width="4"/>' + hi("M-22 -6Q-18 -14 -8 -16", 4))
    elif kind == "tea":
        b = ('<path d="M22 -6Q36 -6 34 4Q32 12 20 10" fill="none" stroke-width="6"/>'
             '<path d="M-26 -12H26L20 14Q18 20 10 20H-10Q-18 20 -20 14Z" fill="url(#cream)"/>'
             '<path d="M-26 -12H26" fill="none" stroke="#26A099" stroke-width="6"/>'
             '<path d="M-8 -20Q-12 -28 -6 -34M6 -20Q2 -28 8 -34" fill="none" stroke="#FFFFFF" '
             'stroke-width="4" opacity="0.9"/>'
             '<path d="M-6 2Q0 -6 6 2Q0 10 -6 2Z" fill="url(#green)" stroke-width="3"/>')
    elif kind == "lolly":
        b = ('<path d="M0 8V40" fill="none" stroke-width="8"/><path d="M0 8V40" fill="none" '
             'stroke="#FFFFFF" stroke-width="3"/>'
             '<circle cy="-8" r="22" fill="url(#pink)"/>'
             '<path d="M0 -8m-14 0a14 14 0 1 1 14 14a8 8 0 1 1 -6 -10" fill="none" stroke="#FFFFFF" '
             'stroke-width="5"/>' + hi("M-14 -20Q-8 -28 2 -28", 4))
    elif kind == "cone":
        b = ('<path d="M-18 0L0 40L18 0Z" fill="url(#dough)"/>'
             '<path d="M-10 8L6 24M4 4L12 12M-4 20L4 28" fill="none" stroke="#B8722E" stroke-width="3"/>'
             '<circle cy="-10" r="20" fill="url(#pink)"/>'
             '<circle cx="0" cy="-32" r="6" fill="url(#coral)" stroke-width="3.5"/>'
             + hi("M-12 -18Q-8 -26 0 -26", 4))
    elif kind == "donut":
        b = ('<circle r="28" fill="url(#dough)"/>'
             '<path d="M-24 -6Q-26 -24 0 -26Q26 -24 24 -6Q20 4 12 0Q4 8 -6 2Q-16 8 -24 -6Z" '
             'fill="url(#pink)" stroke-width="4"/>'
             '<circle r="9" fill="#FFF6E0"/>'
             '<path d="M-14 -14l4 -3M10 -16l4 2M14 -4l3 3M-8 -22l3 1" fill="none" stroke="#FFFFFF" '
             'stroke-width="3.5"/>')
    elif kind == "juice":
        b = ('<path d="M4 -28L12 -40H20" fill="none" stroke-width="5"/>'
             '<path d="M-20 -24H20L14 28Q13 32 8 32H-8Q-13 32 -14 28Z" fill="url(#orange)"/>'
             '<path d="M-20 -24H20" fill="none" stroke-width="6"/>'
             '<circle cx="-16" cy="-26" r="12" fill="url(#gold)" stroke-width="4"/>'
             '<path d="M-16 -26l0 -8M-16 -26l7 4M-16 -26l-7 4" fill="none" stroke="#E8931C" '
             'stroke-width="2.5"/>' + hi("M-12 -14L-8 20", 4))
    elif kind == "choco":
        b = ('<rect x="-26" y="-20" width="52" height="40" rx="6" fill="url(#choco)"/>'
             '<path d="M-26 -4H26M-26 8H26M-9 -20V20M9 -20V20" fill="none" stroke="#4A2418" '
             'stroke-width="3"/>'
             '<path d="M-30 20L-30 -2L-14 20Z" fill="url(#gold)" stroke-width="4"/>'
             + hi("M-20 -14H-4", 4))
    elif kind == "cake":
        b = ('<path d="M-28 4H28V24Q28 28 24 28H-24Q-28 28 -28 24Z" fill="url(#cream)"/>'
             '<path d="M-28 4Q-28 -16 0 -16Q28 -16 28 4Q22 12 14 4Q6 12 0 4Q-8 12 -14 4Q-22 12 -28 4Z" '
             'fill="url(#pink)"/>'
             '<circle cy="-22" r="7" fill="url(#coral)" stroke-width="3.5"/>'
             '<path d="M-28 16H28" fill="none" stroke="#FF7FA8" stroke-width="4"/>'
             + hi("M-18 -8Q-10 -14 0 -14", 4))
    else:  # crown
        b = ('<path d="M-28 18L-32 -14L-14 0L0 -22L14 0L32 -14L28 18Z" fill="url(#gold)"/>'
             '<circle cy="6" r="6" fill="url(#coral)" stroke-width="3"/>'
             '<circle cx="-32" cy="-14" r="5" fill="url(#cream)" stroke-width="3"/>'
             '<circle cx="32" cy="-14" r="5" fill="url(#cream)" stroke-width="3"/>'
             '<circle cy="-22" r="5" fill="url(#cream)" stroke-width="3"/>'
             + hi("M-22 10L-24 -4", 4))
    return g + b + "</g>"


def sign_board(cx, y, w, h, fill, icon_kind, s=1.0):
    return [f'<rect x="{cx - w / 2}" y="{y}" width="{w}" height="{h}" rx="{h / 3:.0f}" fill="{fill}"/>',
            f'<rect x="{cx - w / 2 + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="{h / 4:.0f}" '
            'fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>',
            icon(icon_kind, cx, y + h / 2, s)]


# ---- owner and helper: two friendly animals of the same build as the customers ----------------

HEAD = "M100 54C142 54 166 80 168 112C170 142 140 156 100 156S30 142 32 112C34 80 58 54 100 54Z"
HEAD_SHADE = ('<path d="M33 122Q42 156 100 156Q160 156 168 116Q150 146 100 146Q54 146 33 122Z" '
              'fill="#8A4030" stroke="none" opacity="0.13"/>')
CHEEKS = ('<ellipse cx="56" cy="128" rx="12" ry="8" fill="#FF7F8E" stroke="none" opacity="0.6"/>'
          '<ellipse cx="146" cy="128" rx="12" ry="8" fill="#FF7F8E" stroke="none" opacity="0.6"/>')
EYES = ('<ellipse cx="74" cy="106" rx="8" ry="10" fill="#40201A" stroke="none"/>'
        '<circle cx="71.5" cy="102" r="3.2" fill="#FFFFFF" stroke="none"/>'
        '<ellipse cx="130" cy="106" rx="8" ry="10" fill="#40201A" stroke="none"/>'
        '<circle cx="127.5" cy="102" r="3.2" fill="#FFFFFF" stroke="none"/>')
LEGS = ('<ellipse cx="102" cy="228" rx="54" ry="10" fill="#5A2D22" stroke="none" opacity="0.2"/>'
        '<g id="leg-back"><path d="M72 202V220Q72 229 84 229T96 220V202Z" fill="{c}"/></g>'
        '<g id="leg-front"><path d="M104 202V218Q104 227 117 227T128 218V202Z" fill="{c}"/></g>')
TORSO = "M74 146H126Q140 170 140 198Q138 212 100 212Q62 212 60 198Q60 170 74 146Z"

OWNER = (
    '<g stroke="#5A2D22" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">'
    + LEGS.format(c="url(#hamster)") +
    '<g id="body"><ellipse cx="60" cy="178" rx="11" ry="19" fill="url(#hamster)" transform="rotate(28 60 178)"/>'
    f'<path d="{TORSO}" fill="url(#cream)"/>'
    '<path d="M80 160H120L126 206Q112 212 100 212Q88 212 74 206Z" fill="url(#coral)" stroke-width="5"/>'
    '<path d="M84 160L78 148M116 160L122 148" fill="none" stroke="#EB4B4B" stroke-width="5"/>'
    f'<polygon points="{star(100, 184, 9)}" fill="#FFE45C" stroke="none"/></g>'
    '<g id="arm"><ellipse cx="140" cy="176" rx="11" ry="19" fill="url(#hamster)" transform="rotate(-28 140 176)"/></g>'
    '<g id="head">'
    '<circle cx="52" cy="68" r="18" fill="url(#hamster)"/><circle cx="53" cy="69" r="9" fill="#FFB0C4" stroke="none"/>'
    '<circle cx="148" cy="68" r="18" fill="url(#hamster)"/><circle cx="147" cy="69" r="9" fill="#FFB0C4" stroke="none"/>'
    f'<path d="{HEAD}" fill="url(#hamster)" stroke="none"/>' + HEAD_SHADE +
    '<path d="M33 116Q52 98 78 118Q100 104 122 118Q148 98 167 116Q166 156 100 156Q34 156 33 116Z" fill="#FFF5E2" stroke="none"/>'
    '<path d="M100 58Q96 74 100 88Q104 74 100 58Z" fill="#FFF5E2" stroke="none"/>'
    f'<path d="{HEAD}" fill="none"/>' + EYES + CHEEKS +
    '<path d="M95 117H109Q109 123 102 124Q95 123 95 117Z" fill="#F0708A" stroke="#F0708A" stroke-width="2"/>'
    '<path d="M90 128Q96 135 102 126Q108 135 114 128" fill="none" stroke-width="3.5"/>'
    '<path d="M96 132H108V140Q102 143 96 140Z" fill="#FFFFFF" stroke-width="2.5"/>'
    '<path d="M62 62Q100 30 138 62L132 72Q100 52 68 72Z" fill="url(#teal)" stroke-width="5"/>'
    '<path d="M134 66Q150 60 156 70Q150 76 140 74Z" fill="url(#teal)" stroke-width="4"/>'
    '<circle cx="84" cy="58" r="3" fill="#FFFFFF" stroke="none"/><circle cx="104" cy="52" r="3" fill="#FFFFFF" stroke="none"/>'
    '<circle cx="122" cy="58" r="3" fill="#FFFFFF" stroke="none"/>'
    '<path d="M54 88Q60 78 70 74" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.5"/>'
    '</g></g>')

HELPER = (
    '<g stroke="#5A2D22" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">'
    + LEGS.format(c="url(#orange)") +
    '<g id="body"><ellipse cx="58" cy="180" rx="10" ry="22" fill="url(#penguin)" transform="rotate(20 58 180)"/>'
    f'<path d="{TORSO}" fill="url(#penguin)"/>'
    '<path d="M100 156Q124 160 126 186Q124 208 100 210Q76 208 74 186Q76 160 100 156Z" fill="url(#cream)" stroke="none"/></g>'
    '<g id="arm"><ellipse cx="142" cy="174" rx="10" ry="22" fill="url(#penguin)" transform="rotate(-30 142 174)"/></g>'
    '<g id="head">'
    f'<path d="{HEAD}" fill="url(#penguin)" stroke="none"/>' + HEAD_SHADE +
    '<path d="M100 78Q120 66 140 80Q160 100 150 130Q136 154 100 154Q64 154 50 130Q40 100 60 80Q80 66 100 78Z" fill="#FFFFFF" stroke="none"/>'
    f'<path d="{HEAD}" fill="none"/>' + EYES + CHEEKS +
    '<path d="M88 118Q102 110 116 118Q112 130 102 132Q92 130 88 118Z" fill="url(#orange)" stroke-width="4"/>'
    '<path d="M92 124H112" fill="none" stroke-width="3"/>'
    '<path d="M64 148Q100 166 136 148L140 160Q100 180 60 160Z" fill="url(#green)" stroke-width="5"/>'
    '<path d="M122 160L132 186L144 180L134 156Z" fill="url(#green)" stroke-width="4.5"/>'
    '<path d="M100 54Q94 40 102 32Q104 44 112 46Q104 50 100 54Z" fill="url(#penguin)" stroke-width="4"/>'
    '<path d="M58 84Q66 70 80 64" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.45"/>'
    '</g></g>')

register("owner", OWNER)
register("helper", HELPER)


# ---- rival shops -------------------------------------------------------------------------------

def card_bg(d, w, h, sky="url(#sky)", ground="url(#grass)"):
    d.add(f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="36" fill="{sky}"/>',
          f'<path d="M9 {h - 86}H{w - 9}V{h - 42}Q{w - 9} {h - 9} {w - 42} {h - 9}H42Q9 {h - 9} 9 {h - 42}Z" '
          f'fill="{ground}" stroke="none"/>',
          f'<path d="M9 {h - 86}H{w - 9}" fill="none" stroke-width="4"/>',
          f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="36" fill="none" stroke-width="6"/>')


def cloud(x, y, s=1.0, fill="#FFFFFF"):
    return (f'<path d="M{x} {y}q{-4 * s:.0f} {-16 * s:.0f} {12 * s:.0f} {-18 * s:.0f}q{6 * s:.0f} '
            f'{-16 * s:.0f} {24 * s:.0f} {-10 * s:.0f}q{18 * s:.0f} {-4 * s:.0f} {20 * s:.0f} '
            f'{12 * s:.0f}q{12 * s:.0f} {4 * s:.0f} {4 * s:.0f} {16 * s:.0f}Z" fill="{fill}" stroke="none" '
            'opacity="0.9"/>')


def shop_body(d, x, y, w, h, wall, roof_a, roof_b, door_fill, icon_kind, sign_fill, night=False):
    d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="{wall}"/>',
          f'<path d="{f"M{x + w - 40} {y + h - 4}H{x + w - 8}V{y + 30}Q{x + w - 14} {y + h - 30} {x + w - 40} {y + h - 4}Z"}" '
          'fill="#5A2D22" stroke="none" opacity="0.15"/>')
    d.add(*door(x + 22, y + h - 140, 80, 140, door_fill, night))
    d.add(*window(x + 124, y + h - 124, w - 150, 90, night=night))
    d.add(*awning(x - 14, y + 30, w + 28, 7, roof_a, roof_b))
    d.add(*sign_board(x + w / 2, y - 64, 170, 84, sign_fill, icon_kind, 1.0))


def rival(n):
    d = Doc(400, 400)
    if n == 1:  # bakery: a brick-red cottage, a loaf on the sign and a chimney
        card_bg(d, 400, 400)
        d.add(cloud(60, 80), cloud(290, 60, 0.8))
        d.add('<rect x="276" y="74" width="30" height="60" rx="4" fill="url(#choco)"/>',
              '<circle cx="300" cy="56" r="10" fill="#FFFFFF" stroke="none" opacity="0.8"/>'
              '<circle cx="312" cy="40" r="7" fill="#FFFFFF" stroke="none" opacity="0.6"/>')
        d.add('<path d="M60 150L200 70L340 150Z" fill="url(#choco)"/>', hi("M90 140L190 84", 5))
        shop_body(d, 70, 150, 260, 170, "url(#dough)", "url(#coral)", "url(#cream)", "url(#wood)",
                  "bread", "url(#cream)")
        d.add(shadow(200, 328, 150, 8))
    elif n == 2:  # tea house: a curved green roof over a mint wall
        card_bg(d, 400, 400, ground="url(#grass)")
        d.add(cloud(300, 90, 0.9))
        d.add('<path d="M40 168Q80 160 110 120L200 84L290 120Q320 160 360 168Q340 176 300 172H100Q60 176 40 168Z" '
              'fill="url(#teal)"/>', '<path d="M120 136H280" fill="none" stroke="#1F7F78" stroke-width="4"/>',
              hi("M80 160Q110 146 130 124", 5))
        shop_body(d, 80, 176, 240, 144, "url(#mint)", "url(#teal)", "url(#cream)", "url(#wood)",
                  "tea", "url(#cream)")
        for x in (96, 304):
            d.add(f'<path d="M{x} 176V196" fill="none" stroke-width="3"/>',
                  f'<ellipse cx="{x}" cy="208" rx="12" ry="14" fill="url(#coral)" stroke-width="4"/>')
    elif n == 3:  # candy stall: a striped cart on wheels
        card_bg(d, 400, 400, sky="url(#sunset)")
        d.add(cloud(70, 90, 0.9))
        d.add('<path d="M92 118V250M308 118V250" fill="none" stroke-width="10"/>',
              '<path d="M92 118V250M308 118V250" fill="none" stroke="#FFFFFF" stroke-width="4"/>')
        d.add(*awning(70, 96, 260, 8, "url(#pink)", "url(#cream)", 30))
        d.add('<rect x="70" y="230" width="260" height="80" rx="14" fill="url(#pink)"/>')
        for i in range(6):
            d.add(f'<rect x="{88 + i * 40}" y="236" width="18" height="68" fill="#FFFFFF" stroke="none" opacity="0.7"/>')
        d.add('<rect x="70" y="230" width="260" height="80" rx="14" fill="none"/>')
        for x, c in ((130, "url(#pink)"), (200, "url(#grape)"), (270, "url(#gold)")):
            d.add(f'<path d="M{x} 230V190" fill="none" stroke-width="6"/>',
                  f'<circle cx="{x}" cy="178" r="22" fill="{c}"/>',
                  f'<path d="M{x - 12} 178a12 12 0 1 1 12 12" fill="none" stroke="#FFFFFF" stroke-width="5"/>')
        d.add(icon("lolly", 200, 60, 0.9))
        for x in (116, 284):
            d.add(f'<circle cx="{x}" cy="318" r="22" fill="url(#cocoa)"/>',
                  f'<circle cx="{x}" cy="318" r="8" fill="url(#gold)" stroke-width="4"/>')
    elif n == 4:  # ice-cream truck
        card_bg(d, 400, 400, ground="url(#road)")
        d.add(cloud(80, 80), cloud(290, 100, 0.7))
        d.add(shadow(200, 322, 160, 9))
        d.add('<path d="M40 300V170Q40 150 60 150H270L330 200Q356 206 356 230V300Z" fill="url(#blue)"/>',
              '<path d="M280 160L320 200H280Z" fill="url(#sky)" stroke-width="4"/>',
              '<rect x="70" y="176" width="170" height="70" rx="10" fill="url(#cream)"/>',
              '<path d="M40 262H356" fill="none" stroke="#FFFFFF" stroke-width="10"/>',
              '<path d="M40 262H356" fill="none" stroke="#FF7FA8" stroke-width="4"/>',
              hi("M56 170Q56 160 70 160H140", 5))
        d.add(*awning(60, 164, 190, 6, "url(#pink)", "url(#cream)", 12, 4))
        d.add('<path d="M40 300V170Q40 150 60 150H270L330 200Q356 206 356 230V300Z" fill="none"/>')
        d.add(icon("cone", 150, 100, 1.3))
        d.add('<path d="M140 146V136M160 146V136" fill="none" stroke-width="5"/>')
        for x in (100, 300):
            d.add(f'<circle cx="{x}" cy="304" r="28" fill="url(#cocoa)"/>',
                  f'<circle cx="{x}" cy="304" r="11" fill="url(#cream)" stroke-width="4"/>')
    elif n == 5:  # donut shop: a giant donut on a flat roof
        card_bg(d, 400, 400)
        d.add(cloud(300, 70, 0.8))
        d.add('<path d="M176 150V126M224 150V126" fill="none" stroke-width="8"/>')
        d.add(icon("donut", 200, 86, 2.0))
        d.add('<rect x="60" y="176" width="280" height="144" rx="10" fill="url(#cream)"/>')
        d.add(*door(82, 180, 80, 140, "url(#pink)"))
        d.add(*window(184, 196, 130, 90))
        d.add(*awning(46, 160, 308, 7, "url(#orange)", "url(#cream)", 24))
    elif n == 6:  # juice bar: a kiosk shaped like an orange slice
        card_bg(d, 400, 400, sky="url(#sky)")
        d.add('<path d="M60 200A140 140 0 0 1 340 200Z" fill="url(#orange)"/>',
              '<path d="M82 200A118 118 0 0 1 318 200Z" fill="url(#gold)" stroke-width="4"/>')
        for a in range(0, 181, 36):
            r = math.radians(180 + a)
            d.add(f'<path d="M200 200L{200 + 110 * math.cos(r):.0f} {200 + 110 * math.sin(r):.0f}" '
                  'fill="none" stroke="#FFF6E0" stroke-width="6"/>')
        d.add('<circle cx="200" cy="200" r="12" fill="#FFF6E0"/>', hi("M96 168Q120 110 180 92", 6))
        d.add('<rect x="70" y="200" width="260" height="120" rx="12" fill="url(#cream)"/>',
              '<rect x="90" y="220" width="220" height="50" rx="10" fill="url(#sky)" stroke-width="4"/>',
              '<rect x="60" y="270" width="280" height="26" rx="10" fill="url(#orange)"/>')
        for x in (120, 170, 230, 280):
            d.add(icon("juice", x, 238, 0.45))
        d.add(shadow(200, 326, 150, 8))
    elif n == 7:  # chocolate boutique: cocoa walls, gold trim, arched windows
        card_bg(d, 400, 400, sky="url(#sunset)")
        d.add('<path d="M70 120Q70 90 100 90H300Q330 90 330 120V320H70Z" fill="url(#choco)"/>',
              '<path d="M70 120H330" fill="none" stroke="#FFB627" stroke-width="8"/>')
        for x in (90, 250):
            d.add(f'<path d="M{x} 300V190Q{x} 150 {x + 30} 150T{x + 60} 190V300Z" fill="url(#glow)" stroke-width="5"/>',
                  f'<path d="M{x + 30} 152V300" fill="none" stroke-width="4"/>')
        d.add(*door(170, 180, 60, 140, "url(#gold)"))
        d.add(*sign_board(200, 40, 150, 74, "url(#gold)", "choco", 0.8))
        d.add(hi("M84 110Q90 100 110 100", 5), shadow(200, 328, 150, 8))
    elif n == 8:  # patisserie: a tiered cake of a building
        card_bg(d, 400, 400)
        d.add(cloud(60, 70, 0.8))
        for y, w, c in ((220, 280, "url(#pink)"), (150, 210, "url(#cream)"), (90, 140, "url(#pink)")):
            d.add(f'<rect x="{200 - w / 2}" y="{y}" width="{w}" height="{(320 - y) if y == 220 else 70}" rx="14" fill="{c}"/>',
                  f'<path d="M{200 - w / 2} {y + 4}' + "".join(
                      f'Q{200 - w / 2 + (i + 0.5) * w / 6:.0f} {y + 26} {200 - w / 2 + (i + 1) * w / 6:.0f} {y + 4}'
                      for i in range(6)) + f'V{y}H{200 - w / 2}Z" fill="#FFFFFF" stroke-width="4"/>')
        d.add(*door(170, 240, 60, 80, "url(#coral)"))
        d.add(*window(86, 246, 64, 54), *window(250, 246, 64, 54))
        d.add('<circle cx="200" cy="70" r="18" fill="url(#coral)"/>',
              '<path d="M200 52Q206 40 216 40" fill="none" stroke="#3D9432" stroke-width="5"/>',
              hi("M190 62Q194 56 200 56", 4))
        d.add(icon("cake", 200, 186, 0.8), shadow(200, 328, 150, 8))
    else:  # the grand candy palace under the evening sky
        card_bg(d, 400, 400, sky="url(#dusk)", ground="url(#grape)")
        for x, y in ((60, 60), (330, 80), (280, 40), (100, 130)):
            d.add(f'<polygon points="{star(x, y, 7)}" fill="#FFE28A" stroke="none"/>')
        for x in (70, 290):
            d.add(f'<rect x="{x}" y="150" width="40" height="170" rx="6" fill="url(#pink)"/>',
                  f'<path d="M{x - 8} 150L{x + 20} 100L{x + 48} 150Z" fill="url(#grape)"/>',
                  f'<rect x="{x + 10}" y="180" width="20" height="30" rx="10" fill="url(#glow)" stroke-width="4"/>')
        d.add('<rect x="110" y="170" width="180" height="150" rx="8" fill="url(#cream)"/>',
              '<path d="M100 176L200 110L300 176Z" fill="url(#grape)"/>')
        d.add(*door(170, 220, 60, 100, "url(#coral)", night=True))
        d.add(*window(124, 200, 40, 50, night=True), *window(236, 200, 40, 50, night=True))
        d.add(icon("crown", 200, 90, 1.0), sparkle(340, 150, 12, "#FFF6B8"))
    d.write("Competitor", f"rival-{n}")


# ---- album photos ------------------------------------------------------------------------------

def photo_frame(d, tilt, sky="url(#sky)"):
    d.add(f'<g transform="rotate({tilt} 240 180)">',
          f'<rect x="14" y="12" width="452" height="336" rx="10" fill="{INK}" stroke="none" opacity="0.2"/>',
          '<rect x="8" y="6" width="452" height="336" rx="10" fill="url(#cream)"/>',
          f'<rect x="26" y="24" width="416" height="256" rx="6" fill="{sky}" stroke-width="4"/>')


def shop_front(d, x, y, s=1.0, night=False):
    """A little picture of our own shop: mint wall, coral awning, red door."""
    d.add(f'<g transform="translate({x} {y}) scale({s})">',
          f'<rect x="0" y="40" width="300" height="150" fill="url(#wall)"/>',
          *door(26, 80, 70, 110, "url(#coral)", night),
          *window(120, 88, 150, 70, night=night),
          *awning(-10, 20, 320, 8, "url(#coral)", "url(#cream)", 28),
          '<rect x="-6" y="186" width="312" height="12" rx="5" fill="url(#wood)"/>', '</g>')


def photo(n):
    d = Doc(480, 360)
    if n == 1:  # opening day: the owner cuts the ribbon
        photo_frame(d, -3)
        shop_front(d, 70, 40, 0.9)
        d.add('<path d="M30 244Q240 210 440 244" fill="none" stroke="#EB4B4B" stroke-width="9"/>',
              '<path d="M228 226L210 250L230 246ZM240 226L262 250L242 246Z" fill="url(#coral)" stroke-width="4"/>')
        d.add(place("owner", 300, 278, 0.62), place("customer-bunny", 130, 278, 0.5))
        for x, y, c in ((60, 60, "#FF7FA8"), (120, 44, "#FFE45C"), (380, 52, "#7AD6FF"), (420, 90, "#A2E555")):
            d.add(f'<rect x="{x}" y="{y}" width="10" height="16" rx="3" fill="{c}" stroke="none" transform="rotate(30 {x} {y})"/>')
    elif n == 2:  # the first customer pays at the counter
        photo_frame(d, 2, sky="url(#wall)")
        d.add(furniture("counter", 48, 110, 0.8), place("cashier", 88, 186, 0.5, folder="Shop"),
              place("customer-bunny", 300, 278, 0.78, flip=True))
        d.add(icon("cone", 380, 80, 0.7), '<path d="M220 70q10 -14 20 0q10 -14 20 0q0 14 -20 26q-20 -12 -20 -26Z" fill="url(#coral)" stroke-width="4"/>')
    elif n == 3:  # a busy afternoon: a queue along the runner
        photo_frame(d, -2, sky="url(#wall)")
        d.add('<rect x="26" y="200" width="416" height="80" fill="#FDE4B6" stroke="none"/>',
              '<path d="M26 246H442" fill="none" stroke="#F9B996" stroke-width="40"/>')
        for i, who in enumerate(("customer-bear", "customer-cat", "customer-duck", "customer-panda", "customer-fox")):
            d.add(place(who, 80 + i * 78, 270 - (i % 2) * 8, 0.5))
    elif n == 4:  # new shelves, full of snacks
        photo_frame(d, 3, sky="url(#wall)")
        d.add(furniture("shelf", 40, 40, 0.95), furniture("shelf-super", 236, 24, 0.95))
        for x, k in ((90, "donut"), (150, "cake"), (296, "cone"), (356, "choco")):
            d.add(icon(k, x, 130, 0.7))
        for x, y in ((40, 44), (444, 60), (230, 40)):
            d.add(sparkle(x, y, 12))
    elif n == 5:  # a rainy day: a customer under an umbrella at the door
        photo_frame(d, -4, sky="url(#blue)")
        shop_front(d, 160, 56, 0.85)
        for i in range(14):
            x = 40 + (i * 67) % 400
            y = 40 + (i * 41) % 200
            d.add(f'<path d="M{x} {y}l-6 14" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>')
        d.add(place("customer-duck", 110, 278, 0.6),
              '<path d="M50 136Q110 90 170 136Q150 128 140 136Q120 126 110 136Q100 126 80 136Q70 128 50 136Z" fill="url(#coral)"/>',
              '<path d="M110 136V180" fill="none" stroke-width="5"/>')
    else:  # night lights: the shop glowing under the stars
        photo_frame(d, 2, sky="url(#dusk)")
        shop_front(d, 90, 56, 0.95, night=True)
        for x, y in ((50, 50), (120, 40), (300, 36), (420, 60), (400, 110)):
            d.add(f'<polygon points="{star(x, y, 7)}" fill="#FFE28A" stroke="none"/>')
        d.add('<path d="M400 40A22 22 0 1 0 420 74A17 17 0 1 1 400 40Z" fill="url(#gold)" stroke-width="4"/>',
              place("owner", 80, 278, 0.5))
    d.add("</g>")
    d.write("Photo", f"photo-{n}")


# ---- guide portraits ---------------------------------------------------------------------------

def portrait(name, who, bg):
    d = Doc(320, 320)
    d.add(f'<circle cx="160" cy="160" r="150" fill="{bg}"/>')
    for a in range(0, 360, 30):
        r = math.radians(a)
        d.add(f'<path d="M160 160L{160 + 150 * math.cos(r):.0f} {160 + 150 * math.sin(r):.0f}" fill="none" '
              'stroke="#FFFFFF" stroke-width="14" opacity="0.12"/>')
    # the rim goes under the figure so the head and shoulders pop out of the badge
    d.add('<circle cx="160" cy="160" r="150" fill="none" stroke-width="8"/>')
    d.add(place(who, 160, 336, 1.55))
    d.write("Guide", f"portrait-{name}")


# ---- intro comic -------------------------------------------------------------------------------

def panel(d, bg):
    d.add(f'<rect x="8" y="8" width="1064" height="584" rx="30" fill="{bg}" stroke-width="8"/>')


def comic(n):
    d = Doc(1080, 600)
    if n == 1:  # the owner dreams of a snack shop
        panel(d, "url(#room)")
        d.add('<rect x="40" y="420" width="1000" height="140" rx="20" fill="url(#choco)" stroke="none" opacity="0.5"/>',
              '<path d="M990 60A50 50 0 1 0 1040 136A38 38 0 1 1 990 60Z" fill="url(#gold)"/>')
        for x, y in ((120, 80), (300, 60), (660, 90), (980, 200), (720, 40)):
            d.add(f'<polygon points="{star(x, y, 10)}" fill="#FFE28A" stroke="none"/>')
        d.add('<rect x="80" y="380" width="420" height="120" rx="30" fill="url(#blue)"/>',
              '<rect x="60" y="340" width="60" height="180" rx="20" fill="url(#wood)"/>',
              '<ellipse cx="170" cy="384" rx="60" ry="30" fill="url(#cream)"/>')
        d.add(f'<g transform="translate(190 360) rotate(-90) scale(0.9) translate(-100 -105)">'
              f'{SPR["owner"]}</g>')
        d.add('<path d="M222 318Q360 300 500 340V470Q500 490 480 490H222Q206 400 222 318Z" fill="url(#coral)"/>',
              '<path d="M300 330Q420 320 496 350" fill="none" stroke="#FFF6E0" stroke-width="8"/>',
              hi("M240 336Q260 326 290 324", 6))
        for x, y, r in ((330, 290, 12), (380, 250, 18), (440, 200, 24)):
            d.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"/>')
        d.add('<path d="M500 200Q470 120 560 110Q600 40 700 70Q790 40 830 110Q940 110 920 200Q960 280 860 300Q820 360 700 340Q600 370 560 310Q460 300 500 200Z" fill="#FFFFFF"/>')
        shop_front(d, 560, 110, 0.95)
        d.add(sparkle(600, 90, 16, "#FFF6B8"), sparkle(900, 180, 14, "#FFF6B8"),
              '<path d="M250 300h22l-22 24h22M290 262h16l-16 18h16" fill="none" stroke="#FFFFFF" stroke-width="5"/>')
    elif n == 2:  # opening the door
        panel(d, "url(#sky)")
        d.add(cloud(120, 110, 1.6), cloud(820, 90, 1.3))
        d.add('<rect x="12" y="470" width="1056" height="118" rx="0" fill="url(#road)" stroke="none"/>',
              '<path d="M12 470H1068" fill="none" stroke-width="5"/>')
        d.add('<rect x="240" y="150" width="600" height="320" fill="url(#wall)"/>')
        d.add(*awning(220, 120, 640, 10, "url(#coral)", "url(#cream)", 40))
        d.add(*window(600, 240, 200, 120))
        d.add('<path d="M300 470V290Q300 210 380 210T460 290V470Z" fill="url(#glow)"/>')
        for a in (-60, -35, -10, 15):
            r = math.radians(a - 90)
            d.add(f'<path d="M380 300L{380 + 200 * math.cos(r):.0f} {300 + 200 * math.sin(r):.0f}" fill="none" '
                  'stroke="#FFF6B8" stroke-width="12" opacity="0.5"/>')
        d.add('<path d="M300 470V290Q300 250 320 226L260 250V470Z" fill="url(#coral)"/>',
              place("owner", 420, 476, 1.3), furniture("plant", 860, 340, 0.95))
        d.add(sparkle(520, 200, 18, "#FFF6B8"), sparkle(240, 330, 14, "#FFF6B8"))
    else:  # the first customer
        panel(d, "url(#wall)")
        d.add('<rect x="12" y="430" width="1056" height="158" fill="#FDE4B6" stroke="none"/>',
              '<path d="M12 430H1068" fill="none" stroke-width="5"/>')
        d.add(*window(120, 90, 260, 150), *window(700, 90, 260, 150))
        d.add(place("owner", 230, 470, 1.2), furniture("counter", 140, 290, 1.15))
        d.add(place("customer-bunny", 700, 520, 1.5, flip=True))
        d.add('<path d="M520 140q20 -28 40 0q20 -28 40 0q0 28 -40 52q-40 -24 -40 -52Z" fill="url(#coral)"/>',
              hi("M534 132q6 -8 14 -6", 4), icon("lolly", 870, 300, 1.3),
              sparkle(470, 220, 16, "#FFF6B8"), sparkle(620, 90, 12, "#FFF6B8"))
    d.write("Comic", f"comic-{n}")


# ---- loading screen ----------------------------------------------------------------------------

def loading():
    d = Doc(1080, 1920)
    d.add('<rect x="0" y="0" width="1080" height="1920" fill="url(#sky)" stroke="none"/>')
    for x, y in ((80, 220), (700, 160), (880, 420), (200, 560)):
        d.add(cloud(x, y, 2.4))
    # the shop: a tall front with the awning, door, windows and signboard
    d.add('<rect x="0" y="1560" width="1080" height="360" fill="url(#road)" stroke="none"/>',
          '<path d="M0 1560H1080" fill="none" stroke-width="6"/>',
          '<rect x="110" y="820" width="860" height="740" fill="url(#wall)" stroke-width="8"/>',
          '<path d="M110 820H970V900H110Z" fill="#5A2D22" stroke="none" opacity="0.1"/>')
    d.add(*awning(80, 760, 920, 12, "url(#coral)", "url(#cream)", 70, 7))
    d.add(*door(170, 1180, 260, 380, "url(#coral)"))
    d.add(*window(520, 1050, 380, 240))
    d.add(furniture("signboard", 300, 560, 2.0))
    d.add(furniture("counter", 560, 1330, 1.2), furniture("plant", 40, 1420, 1.4),
          furniture("plant", 920, 1420, 1.4, flip=False))
    d.add(place("customer-bear", 260, 1720, 1.2), place("customer-bunny", 540, 1760, 1.25, flip=True),
          place("customer-cat", 820, 1720, 1.2, flip=True))
    for x, y, k in ((140, 380, "donut"), (940, 300, "cone"), (900, 640, "cake"), (150, 700, "lolly")):
        d.add(icon(k, x, y, 2.0))
    for x, y in ((320, 300), (760, 480), (560, 140), (980, 900), (80, 1000)):
        d.add(sparkle(x, y, 22))
    d.write("Loading", "loading-bg")


def main():
    for n in range(1, 10):
        rival(n)
    for n in range(1, 7):
        photo(n)
    portrait("owner", "owner", "url(#orange)")
    portrait("helper", "helper", "url(#blue)")
    for n in range(1, 4):
        comic(n)
    loading()


if __name__ == "__main__":
    main()
