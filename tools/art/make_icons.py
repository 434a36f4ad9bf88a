#!/usr/bin/env python3
"""Draws the composite icons: buffs, rewards, buy types, earnings tiers, technology badges and
effect sprites.

Where an icon is built from a drawing we already have (coin, diamond, heart, box, t-shirt...), the
drawing is read from assets/Sprites and placed with a transform, so a change to the coin shows up
in every icon that holds one once this script is run again. Everything is 128x128 with the ink
outline of icons (6); gradients are named after the palette.

Run from the repository root:
    python3 tools/art/make_icons.py
"""

import math
import pathlib
import re
import sys

SPRITES = pathlib.Path("assets/Sprites")
INK = "#5A2D22"

PALETTE = {
    "cream": ("#FFFDF5", "#FFE9C2"),
    "wood": ("#F4BC78", "#DB9250"),
    "cocoa": ("#95573A", "#6B3826"),
    "coral": ("#FF8570", "#EB4B4B"),
    "teal": ("#55CDBB", "#26A099"),
    "dough": ("#FFD68A", "#E9A04E"),
    "green": ("#A2E555", "#54B836"),
    "orange": ("#FFC247", "#FF8E24"),
    "blue": ("#7AD6FF", "#389FEE"),
    "gold": ("#FFEB70", "#FFB627"),
    "grape": ("#CBAEFF", "#946CE6"),
    "pink": ("#FFBBD0", "#FF7FA8"),
    "silver": ("#F4F7FA", "#B4C0CC"),
    "bronze": ("#F6BE8A", "#C47A45"),
    "ruby": ("#FF8A96", "#D6304A"),
    "sky": ("#C9F0FF", "#7AD6FF"),
    "steel": ("#9EAEC0", "#6B7C90"),
    "night": ("#6F7BD8", "#3E4AA8"),
}


class Icon:
    """One drawing under construction: collects gradients it uses and its body."""

    def __init__(self, size=128, stroke=6):
        self.size = size
        self.stroke = stroke
        self.grads = {}
        self.body = []

    def grad(self, name, top=None, bottom=None):
        if name not in self.grads:
            self.grads[name] = (top, bottom) if top else PALETTE[name]
        return f"url(#{name})"

    def add(self, text):
        for name in re.findall(r"url\(#([\w-]+)\)", text):
            if name in PALETTE:
                self.grad(name)
        self.body.append(text)

    def embed(self, sprite, transform):
        """Places the drawing of another sprite (its ink group and its gradients)."""
        text = (SPRITES / sprite).read_text(encoding="utf-8")
        for gid, top, bottom in re.findall(
            r'<linearGradient id="([\w-]+)"[^>]*><stop offset="0" stop-color="(#\w+)"/>'
            r'<stop offset="1" stop-color="(#\w+)"/>',
            text,
        ):
            self.grads.setdefault(gid, (top, bottom))
        match = re.search(r"(<g stroke=.*</g>)\s*</svg>", text, re.S)
        inner = match.group(1)
        self.body.append(f'<g transform="{transform}">{inner}</g>')

    def svg(self):
        defs = "".join(
            f'    <linearGradient id="{n}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{t}"/><stop offset="1" stop-color="{b}"/></linearGradient>\n'
            for n, (t, b) in self.grads.items()
        )
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.size}" height="{self.size}" '
            f'viewBox="0 0 {self.size} {self.size}">\n'
        )
        if defs:
            head += f"  <defs>\n{defs}  </defs>\n"
        body = "".join(f"    {line}\n" for line in self.body)
        return (
            head + f'  <g stroke="{INK}" stroke-width="{self.stroke}" stroke-linejoin="round" '
            f'stroke-linecap="round">\n{body}  </g>\n</svg>\n'
        )


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def sparkle(cx, cy, r, fill="#FFE45C", sw=3):
    k = r * 0.16
    return (
        f'<path d="M{cx} {cy - r}Q{cx + k:.1f} {cy - k:.1f} {cx + r} {cy}Q{cx + k:.1f} {cy + k:.1f} '
        f'{cx} {cy + r}Q{cx - k:.1f} {cy + k:.1f} {cx - r} {cy}Q{cx - k:.1f} {cy - k:.1f} {cx} {cy - r}Z" '
        f'fill="{fill}" stroke-width="{sw}"/>'
    )


def highlight(d, width=5, opacity=0.75):
    return f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{width}" opacity="{opacity}"/>'


def coin_side(cx, cy, rx=30, ry=10, h=10):
    """One coin seen from the side, for stacks."""
    return (
        f'<path d="M{cx - rx} {cy}V{cy + h}A{rx} {ry} 0 0 0 {cx + rx} {cy + h}V{cy}Z" fill="#E8931C"/>'
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#gold)"/>'
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.6:.0f}" ry="{ry * 0.55:.1f}" fill="none" '
        f'stroke="#E8931C" stroke-width="3"/>'
    )


def coin_stack(icon, cx, base, count, rx=30):
    for i in range(count):
        icon.add(coin_side(cx, base - i * 14, rx=rx, ry=rx / 3, h=10))


def up_arrow(icon, x, y, scale=1.0, fill="green"):
    icon.add(
        f'<g transform="translate({x} {y}) scale({scale})">'
        f'<path d="M0 -30L24 -4H11V26Q11 30 7 30H-7Q-11 30 -11 26V-4H-24Z" fill="url(#{fill})"/>'
        f'{highlight("M-4 -16L-10 -9", 4)}</g>'
    )


def write(folder, name, icon):
    path = SPRITES / folder / f"{name}.svg"
    path.write_text(icon.svg(), encoding="utf-8")
    return path


# ---- buffs ---------------------------------------------------------------------------------


def buff_icons():
    out = {}
    i = Icon()  # 1 earnings: coin stack with a rising arrow
    coin_stack(i, 50, 98, 4, rx=32)
    up_arrow(i, 96, 52, 1.0)
    i.add(sparkle(22, 26, 10))
    out["buff-1"] = i

    i = Icon()  # 2 charm: a magnet that pulls hearts in
    i.add(
        '<path d="M24 22H50V66Q50 80 64 80Q78 80 78 66V22H104V66Q104 108 64 108Q24 108 24 66Z" '
        'fill="url(#coral)"/>'
    )
    i.add('<rect x="24" y="18" width="26" height="20" rx="4" fill="url(#silver)"/>')
    i.add('<rect x="78" y="18" width="26" height="20" rx="4" fill="url(#silver)"/>')
    i.add('<path d="M96 70Q94 100 64 104Q86 94 90 70Z" fill="#A3262F" stroke="none" opacity="0.3"/>')
    i.add(highlight("M33 50V70Q34 82 42 90", 5))
    i.add(
        '<path d="M64 58C54 51 51 46 52 42C53 36 61 35 64 41C67 35 75 36 76 42C77 46 74 51 64 58Z" '
        'fill="url(#pink)" stroke-width="4"/>'
    )
    i.add(
        '<path d="M112 14C106 10 104 7 105 5C106 1 111 1 112 4C113 1 118 1 119 5C120 7 118 10 112 14Z" '
        'fill="url(#pink)" stroke-width="3"/>'
    )
    i.add('<path d="M8 44l8 4M6 60h9M10 76l8 -3" fill="none" stroke="#FF7FA8" stroke-width="4"/>')
    out["buff-2"] = i

    i = Icon()  # 3 auto-merge: the two turning arrows around a snack that merges by itself
    i.embed("Icons/icon-auto-merge.svg", "translate(64 64) scale(0.96) translate(-64 -64)")
    i.add('<circle cx="64" cy="64" r="17" fill="url(#pink)"/>')
    i.add(sparkle(64, 64, 10, "#FFFFFF", 0))
    out["buff-3"] = i

    i = Icon()  # 4 rush after three link wins: lightning with three win stars
    i.add('<circle cx="64" cy="60" r="50" fill="url(#grape)"/>')
    i.add('<path d="M108 66Q100 108 64 110Q96 94 102 64Z" fill="#3A1A5A" stroke="none" opacity="0.3"/>')
    i.embed("Icons/icon-speed.svg", "translate(64 58) scale(0.72) translate(-64 -64)")
    for x in (36, 64, 92):
        i.add(f'<polygon points="{star_points(x, 112, 12, 5.5)}" fill="url(#gold)" stroke-width="4"/>')
    i.add(highlight("M26 48Q30 30 46 20", 5))
    out["buff-4"] = i

    i = Icon()  # 5 heart: the link bonus
    i.embed("Icons/icon-heart.svg", "translate(60 66) scale(0.86) translate(-64 -64)")
    i.add(
        '<path d="M104 40C94 33 91 28 92 24C93 17 102 16 104 23C106 16 115 17 116 24C117 28 114 33 104 40Z" '
        'fill="url(#pink)" stroke-width="4"/>'
    )
    i.add(sparkle(22, 20, 11))
    out["buff-5"] = i

    i = Icon()  # 6 advance shelf: the crowned shelf
    i.add('<rect x="14" y="56" width="100" height="56" rx="8" fill="url(#wood)" stroke-width="5"/>')
    i.add('<rect x="22" y="64" width="84" height="32" rx="5" fill="#B8743E" stroke="none" opacity="0.55"/>')
    i.add('<circle cx="44" cy="84" r="11" fill="url(#pink)" stroke-width="4"/>')
    i.add(f'<polygon points="{star_points(84, 84, 13, 6)}" fill="url(#grape)" stroke-width="4"/>')
    i.add('<rect x="8" y="96" width="112" height="18" rx="6" fill="url(#gold)" stroke-width="5"/>')
    i.add(
        '<path d="M34 50L28 14L48 30L64 8L80 30L100 14L94 50Q64 58 34 50Z" fill="url(#gold)"/>'
    )
    i.add('<circle cx="64" cy="36" r="6" fill="#EB4B4B" stroke-width="4"/>')
    i.add(highlight("M38 40L35 26", 4))
    out["buff-6"] = i
    return out


# ---- rewards and buy types -----------------------------------------------------------------


def coin_pile():
    i = Icon()
    i.embed("Icons/coin.svg", "translate(6 46) scale(0.6)")
    i.embed("Icons/coin.svg", "translate(46 48) scale(0.6)")
    i.embed("Icons/coin.svg", "translate(24 8) scale(0.66)")
    return i


def diamond_pile():
    i = Icon()
    i.embed("Icons/diamond.svg", "translate(56 54) scale(0.56)")
    i.embed("Icons/diamond.svg", "translate(4 56) scale(0.5)")
    i.embed("Icons/diamond.svg", "translate(22 8) scale(0.74)")
    return i


def table_slot():
    i = Icon()
    i.add('<rect x="10" y="22" width="108" height="92" rx="22" fill="#1C837F" stroke-width="6"/>')
    i.add('<rect x="14" y="26" width="100" height="78" rx="19" fill="url(#teal)" stroke="none"/>')
    i.add('<circle cx="64" cy="62" r="28" fill="none" stroke="#7EE0CF" stroke-width="6"/>')
    i.add('<circle cx="100" cy="28" r="22" fill="url(#green)"/>')
    i.add('<path d="M100 17V39M89 28H111" fill="none" stroke="#FFFFFF" stroke-width="7"/>')
    i.add(highlight("M24 44Q26 34 36 32", 5))
    return i


def shelf_slot():
    i = Icon()
    i.add('<path d="M14 34H114L106 16H22Z" fill="url(#teal)" stroke-width="5"/>')
    i.add('<path d="M34 16L30 34M54 16L52 34M74 16L76 34M94 16L98 34" fill="none" stroke="#FFFDF5" stroke-width="7"/>')
    i.add('<rect x="18" y="34" width="92" height="60" rx="6" fill="url(#wood)" stroke-width="5"/>')
    i.add('<rect x="26" y="42" width="76" height="40" rx="5" fill="#B8743E" stroke="none" opacity="0.5"/>')
    i.add('<rect x="10" y="92" width="108" height="20" rx="7" fill="url(#wood)" stroke-width="5"/>')
    i.add('<circle cx="100" cy="92" r="22" fill="url(#green)"/>')
    i.add('<path d="M100 81V103M89 92H111" fill="none" stroke="#FFFFFF" stroke-width="7"/>')
    i.add(highlight("M18 100H40", 4))
    return i


def buff_star():
    i = Icon()
    i.add('<circle cx="64" cy="64" r="52" fill="url(#grape)"/>')
    i.add('<path d="M112 70Q104 114 64 116Q100 98 106 66Z" fill="#3A1A5A" stroke="none" opacity="0.3"/>')
    i.add(f'<polygon points="{star_points(64, 60, 34, 15)}" fill="url(#gold)"/>')
    up_arrow(i, 96, 92, 0.55)
    i.add(highlight("M28 46Q34 28 50 20", 6))
    return i


def ad_video():
    i = Icon()
    i.add('<rect x="10" y="24" width="108" height="80" rx="18" fill="url(#blue)"/>')
    i.add('<path d="M116 60V86Q116 102 100 102H60Q100 94 108 62Z" fill="#1D6FB8" stroke="none" opacity="0.3"/>')
    i.add('<path d="M52 44L88 64L52 84Z" fill="#FFFFFF" stroke-width="5"/>')
    i.add('<path d="M30 24L40 10M98 24L88 10" fill="none" stroke-width="6"/>')
    i.add(highlight("M22 52Q22 38 34 34", 6))
    return i


def guide_ticket():
    i = Icon()
    i.add(
        '<path d="M10 38Q10 30 18 30H110Q118 30 118 38V50Q106 54 106 64Q106 74 118 78V90Q118 98 110 98H18'
        'Q10 98 10 90V78Q22 74 22 64Q22 54 10 50Z" fill="url(#green)"/>'
    )
    i.add('<path d="M86 36V92" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-dasharray="6 8"/>')
    i.add(f'<polygon points="{star_points(52, 64, 22, 10)}" fill="url(#gold)" stroke-width="5"/>')
    i.add(highlight("M22 42H48", 5))
    return i


def reward_and_buy_icons():
    out = {}
    out["reward-glod"] = coin_pile()
    out["reward-dimond"] = diamond_pile()
    i = Icon()
    i.embed("Elements/box-0.svg", "translate(4 4) scale(0.47)")
    out["reward-box"] = i
    i = Icon()
    i.embed("Elements/snack-cupcake.svg", "translate(6 4) scale(0.46)")
    i.add(sparkle(108, 24, 12))
    out["reward-element"] = i
    out["reward-buff"] = buff_star()
    out["reward-tableslot"] = table_slot()
    out["reward-shelfslot"] = shelf_slot()
    i = Icon()
    i.embed("Icons/icon-skins.svg", "translate(64 64) scale(0.92) translate(-64 -64)")
    i.add(sparkle(108, 18, 11))
    out["reward-avatar"] = i

    i = Icon()
    i.embed("Icons/coin.svg", "translate(0 0)")
    out["buy-glod"] = i
    i = Icon()
    i.embed("Icons/diamond.svg", "translate(0 0)")
    out["buy-dimond"] = i
    out["buy-adreward"] = ad_video()
    out["buy-guide"] = guide_ticket()
    return out


def earnings_icons():
    out = {}
    i = Icon()  # 1: one coin and a small arrow
    i.embed("Icons/coin.svg", "translate(10 26) scale(0.72)")
    up_arrow(i, 98, 44, 0.7)
    out["earnings-1"] = i
    i = Icon()  # 2: two coins
    i.embed("Icons/coin.svg", "translate(36 42) scale(0.62)")
    i.embed("Icons/coin.svg", "translate(4 18) scale(0.62)")
    up_arrow(i, 100, 40, 0.8)
    out["earnings-2"] = i
    i = Icon()  # 3: a stack of coins
    coin_stack(i, 48, 100, 5, rx=32)
    up_arrow(i, 98, 46, 0.95)
    out["earnings-3"] = i
    i = Icon()  # 4: two stacks, the big arrow and a sparkle
    coin_stack(i, 32, 100, 3, rx=26)
    coin_stack(i, 68, 104, 6, rx=28)
    up_arrow(i, 104, 42, 1.05, "orange")
    i.add(sparkle(22, 22, 12))
    i.add(sparkle(62, 14, 8, "#FFFFFF"))
    out["earnings-4"] = i
    return out


# ---- technology badges ----------------------------------------------------------------------

# rim, face and ribbon by level: bronze, silver, gold, then ruby, grape, night-blue, with more
# ornament (scallops, ribbon tails, wings, crown) as the level grows
TIERS = [
    ("bronze", "cream", None, 0),
    ("bronze", "cream", "coral", 0),
    ("silver", "sky", "blue", 1),
    ("silver", "sky", "blue", 1),
    ("gold", "cream", "coral", 1),
    ("gold", "grape", "coral", 2),
    ("ruby", "gold", "grape", 2),
    ("gold", "night", "grape", 3),
]


def scalloped(cx, cy, r, bumps, depth):
    d = ""
    for k in range(bumps + 1):
        a = 2 * math.pi * k / bumps - math.pi / 2
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        if k == 0:
            d = f"M{x:.1f} {y:.1f}"
        else:
            am = 2 * math.pi * (k - 0.5) / bumps - math.pi / 2
            qx, qy = cx + (r + depth) * math.cos(am), cy + (r + depth) * math.sin(am)
            d += f"Q{qx:.1f} {qy:.1f} {x:.1f} {y:.1f}"
    return d + "Z"


def emblem_earnings(i):
    i.embed("Icons/coin.svg", "translate(64 62) scale(0.36) translate(-64 -64)")
    up_arrow(i, 84, 56, 0.46)


def emblem_discount(i):
    i.add(
        '<path d="M44 50L62 36H86V60L68 78Q64 82 60 78L44 62Q40 56 44 50Z" fill="url(#coral)" '
        'stroke-width="5" transform="rotate(-10 64 58)"/>'
    )
    i.add('<circle cx="77" cy="45" r="4" fill="#FFF6E0" stroke-width="3"/>')
    i.add('<circle cx="55" cy="54" r="3.5" fill="#FFFFFF" stroke="none"/>')
    i.add('<circle cx="67" cy="66" r="3.5" fill="#FFFFFF" stroke="none"/>')
    i.add('<path d="M54 66L68 52" fill="none" stroke="#FFFFFF" stroke-width="4"/>')


def badge(level, emblem):
    rim, face, ribbon, deco = TIERS[level - 1]
    i = Icon()
    cx, cy = 64, 60
    if level >= 7:  # wings
        for m in ("", "matrix(-1 0 0 1 128 0)"):
            i.add(
                f'<g transform="{m}"><path d="M36 38Q16 30 4 10Q6 36 20 44Q6 46 4 58Q16 64 28 60Q16 68 18 78Q32 78 40 66Z" '
                f'fill="url(#{"gold" if level == 8 else "silver"})" stroke-width="5"/></g>'
            )
    if ribbon:
        i.add(
            f'<path d="M44 84L34 120L48 112L56 124L62 92Z" fill="url(#{ribbon})" stroke-width="5"/>'
        )
        i.add(
            f'<path d="M84 84L94 120L80 112L72 124L66 92Z" fill="url(#{ribbon})" stroke-width="5"/>'
        )
    if deco == 0:
        i.add(f'<circle cx="{cx}" cy="{cy}" r="44" fill="url(#{rim})"/>')
    else:
        bumps = 12 if deco == 1 else 16
        i.add(f'<path d="{scalloped(cx, cy, 42, bumps, 9)}" fill="url(#{rim})"/>')
    i.add(f'<circle cx="{cx}" cy="{cy}" r="31" fill="url(#{face})" stroke-width="5"/>')
    i.add(
        f'<path d="M{cx + 30} {cy + 8}Q{cx + 22} {cy + 30} {cx} {cy + 31}Q{cx + 20} {cy + 20} '
        f'{cx + 26} {cy - 2}Z" fill="{INK}" stroke="none" opacity="0.15"/>'
    )
    emblem(i)
    if level == 8:
        i.add('<path d="M44 22L40 2L54 12L64 0L74 12L88 2L84 22Q64 28 44 22Z" fill="url(#gold)" stroke-width="5"/>')
        i.add('<circle cx="64" cy="14" r="4" fill="#EB4B4B" stroke-width="3"/>')
    # pips: one or two stars for the two levels of each tier
    pips = 2 - level % 2
    xs = [64] if pips == 1 else [54, 74]
    for x in xs:
        i.add(f'<polygon points="{star_points(x, 104, 9, 4)}" fill="url(#gold)" stroke-width="3.5"/>')
    i.add(highlight(f"M{cx - 32} {cy - 8}Q{cx - 28} {cy - 28} {cx - 12} {cy - 36}", 5))
    if level >= 5:
        i.add(sparkle(110, 20, 9))
    return i


# ---- effects --------------------------------------------------------------------------------


def effect_icons():
    out = {}
    i = Icon()
    i.embed("Icons/sparkle.svg", "translate(0 0)")
    out["sparkle"] = i
    i = Icon()
    i.add(f'<polygon points="{star_points(64, 66, 56, 26)}" fill="url(#gold)"/>')
    i.add(f'<polygon points="{star_points(64, 66, 30, 14)}" fill="#FFF6B8" stroke="none"/>')
    i.add(highlight("M42 54L56 42", 6))
    out["star"] = i
    i = Icon()
    i.embed("Icons/coin.svg", "translate(0 0)")
    out["coin"] = i
    confetti = [
        ("coral", '<rect x="40" y="22" width="48" height="84" rx="12" fill="url(#coral)" transform="rotate(24 64 64)"/>'),
        ("blue", '<rect x="40" y="22" width="48" height="84" rx="12" fill="url(#blue)" transform="rotate(-30 64 64)"/>'),
        ("green", '<path d="M18 86Q34 40 64 64T110 42" fill="none" stroke="#5A2D22" stroke-width="30"/>'
                  '<path d="M18 86Q34 40 64 64T110 42" fill="none" stroke="#8AD64A" stroke-width="18"/>'),
        ("gold", '<circle cx="64" cy="64" r="36" fill="url(#gold)"/>'),
        ("pink", f'<polygon points="{star_points(64, 68, 50, 22)}" fill="url(#pink)"/>'),
        ("grape", '<path d="M64 14L108 96H20Z" fill="url(#grape)"/>'),
    ]
    for n, (_, shape) in enumerate(confetti, start=1):
        i = Icon()
        i.add(shape)
        out[f"confetti-{n}"] = i
    i = Icon()
    i.add('<circle cx="64" cy="64" r="52" fill="none" stroke="#FFE45C" stroke-width="12"/>')
    i.add('<circle cx="64" cy="64" r="52" fill="none" stroke="#FFFFFF" stroke-width="4"/>')
    out["ring"] = i
    i = Icon()
    for r, op in ((62, 0.12), (52, 0.16), (42, 0.2), (32, 0.26), (22, 0.34)):
        i.add(f'<circle cx="64" cy="64" r="{r}" fill="#FFF3A8" stroke="none" opacity="{op}"/>')
    i.add('<circle cx="64" cy="64" r="12" fill="#FFFFFF" stroke="none" opacity="0.6"/>')
    out["glow-disc"] = i
    i = Icon()
    i.add(
        '<path d="M30 96Q8 96 10 76Q12 60 30 60Q30 36 54 34Q72 24 86 40Q110 38 112 62Q122 74 114 88'
        'Q108 98 92 96Z" fill="url(#cream)"/>'
    )
    i.add('<path d="M40 74Q44 64 54 62M76 52Q84 48 92 54" fill="none" stroke="#EBCB92" stroke-width="5"/>')
    out["puff"] = i
    i = Icon()
    i.embed("Icons/icon-heart.svg", "translate(0 0)")
    out["heart"] = i
    return out


def main():
    written = []
    for name, icon in {**buff_icons(), **reward_and_buy_icons(), **earnings_icons()}.items():
        written.append(write("Icons", name, icon))
    for level in range(1, 9):
        written.append(write("Technology", f"tech-earnings-{level}", badge(level, emblem_earnings)))
        written.append(write("Technology", f"tech-discount-{level}", badge(level, emblem_discount)))
    for name, icon in effect_icons().items():
        written.append(write("Effects", name, icon))
    print(f"wrote {len(written)} icons")
    return 0


if __name__ == "__main__":
    sys.exit(main())
