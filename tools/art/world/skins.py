#!/usr/bin/env python3
"""Draws the shop's 45 skins: five kinds x nine themes.

Each kind has one base drawing (shelf, table, floor tile, runner, potted decoration); each theme
brings its own palette, a small motif sprinkled as a pattern and a hand-drawn ornament.

    python3 tools/art/world/skins.py            # writes assets/Sprites/Avatar/<Kind>_<n>.svg
"""
import math
import os

INK = "#5A2D22"
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "assets", "Sprites", "Avatar")

# Per theme: frame, canopy stripes a/b, niche, ledge, cloth, floor tiles and grout, runner layers,
# pot, motif colour and the shade colour used for the hard crescent.
THEMES = [
    dict(name="sunny", frame=("#F4BC78", "#DB9250"), line="#B26A38", a=("#55CDBB", "#26A099"),
         b=("#FFFDF5", "#FFE9C2"), niche=("#F2CF98", "#FFF4DA"), ledge="#FFDDA6",
         cloth=("#55CDBB", "#26A099"), tiles=("#FDE4B6", "#F8D7A2", "#F0C88F"),
         run=("#E8A878", "#F9B996", "#FFEBD0"), pot=("#FF8570", "#EB4B4B"), motif="#FFE45C",
         leg=("#C47C44", "#9E5A32")),
    dict(name="mint", frame=("#C8F2DF", "#8FD9BC"), line="#4FAE8C", a=("#7FE0C0", "#36B894"),
         b=("#FFFFFF", "#E4FBF1"), niche=("#D2F2E4", "#F5FFFA"), ledge="#E6FFF3",
         cloth=("#9BE8CC", "#55C7A0"), tiles=("#E6F8EF", "#D3F1E2", "#B4E0C9"),
         run=("#7FCBA9", "#B5EAD1", "#F2FFF8"), pot=("#55CDBB", "#26A099"), motif="#3DAE84",
         leg=("#6CC3A0", "#3F9C7B")),
    dict(name="berry", frame=("#FF9EB5", "#E8607F"), line="#B83A5A", a=("#FF5C7A", "#D42A4A"),
         b=("#FFF0F3", "#FFD3DD"), niche=("#FFD3DE", "#FFF3F6"), ledge="#FFE1E8",
         cloth=("#FF8FAB", "#E5577C"), tiles=("#FFE8EE", "#FBD6DF", "#EFB3C3"),
         run=("#D9506F", "#F58AA2", "#FFE6EC"), pot=("#FF5C7A", "#D42A4A"), motif="#FFF6E0",
         leg=("#C4506C", "#99324D")),
    dict(name="ocean", frame=("#7AD6FF", "#389FEE"), line="#1E6FB8", a=("#3C8CE0", "#1D5FB5"),
         b=("#FFFFFF", "#E0F3FF"), niche=("#C8EDFF", "#F2FBFF"), ledge="#E0F6FF",
         cloth=("#58BDF2", "#2585D6"), tiles=("#E2F4FC", "#CDE9F6", "#A6D3E8"),
         run=("#3A8ED4", "#7AC4F0", "#EAF8FF"), pot=("#7AD6FF", "#389FEE"), motif="#FFFFFF",
         leg=("#3A7FC4", "#235C9C")),
    dict(name="candy-stripe", frame=("#FFBBD0", "#FF7FA8"), line="#D94F7E",
         a=("#FF6F9A", "#E94A7A"), b=("#FFFFFF", "#FFEFF5"), niche=("#FFE6EF", "#FFFFFF"),
         ledge="#FFF3F7", cloth=("#FFF7FA", "#FFE0EC"), tiles=("#FFF2F6", "#FFE0EA", "#F5BCD0"),
         run=("#E85A8A", "#FF8FB0", "#FFE3EE"), pot=("#FFBBD0", "#FF7FA8"), motif="#FF6F9A",
         leg=("#E0628F", "#B8416C")),
    dict(name="forest", frame=("#C47C44", "#9E5A32"), line="#6B3826", a=("#7CC653", "#3F9A36"),
         b=("#EAF7D2", "#C8E6A0"), niche=("#E4CFA6", "#F8EDD4"), ledge="#E8C99A",
         cloth=("#6DBA50", "#3A8A3A"), tiles=("#E3CFA2", "#D6BE8C", "#B89C6A"),
         run=("#5A9A3E", "#8CC66A", "#E6F4D2"), pot=("#C47C44", "#9E5A32"), motif="#2F7A30",
         leg=("#8A5030", "#6B3826")),
    dict(name="golden", frame=("#FFEB70", "#FFB627"), line="#D08A10", a=("#FFD34A", "#F0A020"),
         b=("#FFFDF0", "#FFF0C0"), niche=("#FFF1C0", "#FFFCEB"), ledge="#FFF4C2",
         cloth=("#E85A4E", "#B8352F"), tiles=("#FFF3C8", "#F9E4A4", "#E2C36C"),
         run=("#C8942A", "#FFD24E", "#C8403A"), pot=("#FFEB70", "#FFB627"), motif="#FFE45C",
         leg=("#E09A20", "#B87410")),
    dict(name="sakura", frame=("#FFE3EC", "#F9BCCD"), line="#D98AA3", a=("#FFB3C8", "#F58AAA"),
         b=("#FFFFFF", "#FFF2F6"), niche=("#FFEFF4", "#FFFFFF"), ledge="#FFF3F7",
         cloth=("#FFE0EA", "#F9B8CB"), tiles=("#FFF3F6", "#FCE4EB", "#EFC4D1"),
         run=("#E99AB2", "#FFCAD8", "#FFF6F9"), pot=("#FFFDF5", "#FFE9C2"), motif="#FF8FB0",
         leg=("#C98A6A", "#A0664A")),
    dict(name="night", frame=("#5A5FA8", "#34387A"), line="#20245A", a=("#8A6ADB", "#5A40AA"),
         b=("#3A4690", "#26306A"), niche=("#1F2658", "#3C4288"), ledge="#6E73BE",
         cloth=("#34408C", "#1E2660"), tiles=("#3C4180", "#343974", "#272B5C"),
         run=("#2A2F66", "#5B4FA8", "#FFD98A"), pot=("#5A4FA8", "#3A3078"), motif="#FFE28A",
         leg=("#3A3E80", "#262A5E")),
]

KINDS = ["Shelf", "Table", "Floor", "Carpet", "Item"]


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            f'stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def svg(w, h, defs, body, vb=None):
    vb = vb or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n'
            f'  <defs>\n    ' + "\n    ".join(defs) + '\n  </defs>\n'
            f'  <g stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">\n'
            + "\n".join("    " + b for b in body) + "\n  </g>\n</svg>\n")


def star_points(cx, cy, r, inner=0.45, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(pts)


# ---- motifs: tiny outline-free marks that make a theme's pattern -------------------------------

def motif(t, x, y, s=1.0, colour=None, opacity=0.55):
    c = colour or t["motif"]
    n = t["name"]
    o = f'opacity="{opacity}"'
    if n == "sunny":
        return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{4 * s:.1f}" fill="{c}" stroke="none" {o}/>'
    if n == "mint":
        return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{3 * s:.1f}" ry="{7 * s:.1f}" fill="{c}" '
                f'stroke="none" {o} transform="rotate(35 {x:.1f} {y:.1f})"/>')
    if n == "berry":
        return (f'<path d="M{x:.1f} {y - 4 * s:.1f}q{3 * s:.1f} {4 * s:.1f} 0 {8 * s:.1f}'
                f'q{-3 * s:.1f} {-4 * s:.1f} 0 {-8 * s:.1f}Z" fill="{c}" stroke="none" {o}/>')
    if n == "ocean":
        return (f'<path d="M{x - 10 * s:.1f} {y:.1f}q{5 * s:.1f} {-6 * s:.1f} {10 * s:.1f} 0'
                f't{10 * s:.1f} 0" fill="none" stroke="{c}" stroke-width="{3 * s:.1f}" {o}/>')
    if n == "candy-stripe":
        return (f'<path d="M{x - 6 * s:.1f} {y + 6 * s:.1f}l{12 * s:.1f} {-12 * s:.1f}" fill="none" '
                f'stroke="{c}" stroke-width="{5 * s:.1f}" {o}/>')
    if n == "forest":
        return (f'<path d="M{x:.1f} {y - 7 * s:.1f}l{6 * s:.1f} {10 * s:.1f}h{-12 * s:.1f}Z" '
                f'fill="{c}" stroke="none" {o}/>')
    if n == "golden":
        return (f'<path d="M{x:.1f} {y - 6 * s:.1f}l{5 * s:.1f} {6 * s:.1f}l{-5 * s:.1f} {6 * s:.1f}'
                f'l{-5 * s:.1f} {-6 * s:.1f}Z" fill="{c}" stroke="none" {o}/>')
    if n == "sakura":
        return "".join(
            f'<circle cx="{x + 3.6 * s * math.cos(math.radians(a)):.1f}" '
            f'cy="{y + 3.6 * s * math.sin(math.radians(a)):.1f}" r="{2.6 * s:.1f}" fill="{c}" '
            f'stroke="none" {o}/>' for a in range(-90, 270, 72))
    return f'<polygon points="{star_points(x, y, 6 * s)}" fill="{c}" stroke="none" {o}/>'


# ---- ornaments: each theme's badge, drawn around (0, 0) at about 18 units of radius ------------

def ornament(t, x, y, s=1.0):
    n = t["name"]
    g = f'<g transform="translate({x} {y}) scale({s})">'
    if n == "sunny":
        rays = "".join(
            f'M{12 * math.cos(math.radians(a)):.1f} {12 * math.sin(math.radians(a)):.1f}'
            f'L{18 * math.cos(math.radians(a)):.1f} {18 * math.sin(math.radians(a)):.1f}'
            for a in range(0, 360, 45))
        body = (f'<path d="{rays}" fill="none" stroke-width="4"/>'
                '<circle r="10" fill="url(#gold)" stroke-width="4"/>'
                '<path d="M3 4Q7 2 8 -3Q10 6 2 8Z" fill="#E8931C" stroke="none" opacity="0.5"/>'
                '<path d="M-5 -3Q-4 -6 -1 -7" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.75"/>')
    elif n == "mint":
        body = ('<path d="M0 12Q-20 6 -16 -14Q2 -10 0 12Z" fill="url(#leaf)" stroke-width="4"/>'
                '<path d="M0 12Q20 6 16 -14Q-2 -10 0 12Z" fill="url(#leaf)" stroke-width="4"/>'
                '<path d="M0 10L-10 -6M0 10L10 -6" fill="none" stroke="#2E8F68" stroke-width="2.5"/>'
                '<path d="M-12 -8Q-12 -2 -8 2" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.75"/>')
    elif n == "berry":
        seeds = "".join(f'<circle cx="{sx}" cy="{sy}" r="1.6" fill="#FFF6E0" stroke="none"/>'
                        for sx, sy in ((-6, 0), (2, -2), (6, 5), (-2, 7), (-7, 8), (2, 12)))
        body = ('<path d="M0 18Q-16 8 -14 -4Q-12 -10 0 -8Q12 -10 14 -4Q16 8 0 18Z" '
                'fill="url(#berryfill)" stroke-width="4"/>'
                '<path d="M6 12Q12 6 12 -2Q16 8 4 16Z" fill="#A8213A" stroke="none" opacity="0.3"/>'
                + seeds +
                '<path d="M-10 -8L-4 -12L0 -18L4 -12L10 -8L2 -6L0 -2L-2 -6Z" fill="url(#leaf)" '
                'stroke-width="3.5"/>'
                '<path d="M-9 -1Q-9 4 -6 8" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.75"/>')
    elif n == "ocean":
        body = ('<path d="M-16 8Q-20 -14 0 -16Q20 -14 16 8Q8 14 0 10Q-8 14 -16 8Z" '
                'fill="url(#shell)" stroke-width="4"/>'
                '<path d="M0 9V-12M-8 10L-10 -10M8 10L10 -10" fill="none" stroke="#E07A58" '
                'stroke-width="2.5"/>'
                '<path d="M-6 14H6L4 18H-4Z" fill="url(#shell)" stroke-width="3.5"/>'
                '<path d="M-13 -4Q-12 -10 -6 -13" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.8"/>')
    elif n == "candy-stripe":
        wedges = "".join(
            f'<path d="M0 0L{14 * math.cos(math.radians(a)):.1f} {14 * math.sin(math.radians(a)):.1f}'
            f'A14 14 0 0 1 {14 * math.cos(math.radians(a + 40)):.1f} '
            f'{14 * math.sin(math.radians(a + 40)):.1f}Z" fill="#FF4F7E" stroke="none"/>'
            for a in range(0, 360, 90))
        body = ('<path d="M-14 0L-22 -7V7ZM14 0L22 -7V7Z" fill="url(#pinkfill)" stroke-width="3.5"/>'
                '<circle r="14" fill="#FFFFFF" stroke="none"/>' + wedges +
                '<circle r="14" fill="none" stroke-width="4"/>'
                '<path d="M-8 -7Q-4 -11 1 -11" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.85"/>')
    elif n == "forest":
        body = ('<path d="M-5 2H5L6 14Q0 17 -6 14Z" fill="#FFF6E0" stroke-width="4"/>'
                '<path d="M-18 4Q-18 -16 0 -16Q18 -16 18 4Z" fill="url(#cap)" stroke-width="4"/>'
                '<path d="M8 2Q16 0 16 -6Q18 2 14 4Z" fill="#A8213A" stroke="none" opacity="0.35"/>'
                '<circle cx="-8" cy="-6" r="3" fill="#FFF6E0" stroke="none"/>'
                '<circle cx="5" cy="-10" r="2.5" fill="#FFF6E0" stroke="none"/>'
                '<circle cx="9" cy="-2" r="2" fill="#FFF6E0" stroke="none"/>'
                '<path d="M-13 -4Q-11 -10 -5 -13" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.75"/>')
    elif n == "golden":
        body = ('<path d="M-8 8L-12 20L-4 17L0 22L2 10ZM8 8L12 20L4 17L0 22L-2 10Z" '
                'fill="url(#coralfill)" stroke-width="3.5"/>'
                '<circle r="13" fill="url(#gold)" stroke-width="4"/>'
                f'<polygon points="{star_points(0, 0, 8)}" fill="#E8931C" stroke="none"/>'
                '<path d="M-8 -5Q-6 -9 -2 -10" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.8"/>')
    elif n == "sakura":
        petals = "".join(
            f'<path d="M0 0Q-8 -8 -5 -15Q0 -12 0 -12Q0 -12 5 -15Q8 -8 0 0Z" fill="url(#petal)" '
            f'stroke-width="3.5" transform="rotate({a})"/>' for a in range(0, 360, 72))
        body = (petals + '<circle r="4" fill="url(#gold)" stroke-width="2.5"/>'
                '<path d="M-4 -9Q-3 -12 -1 -12" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.8"/>')
    else:
        body = ('<circle r="17" fill="#FFD36B" stroke="none" opacity="0.25"/>'
                '<path d="M4 -14A14 14 0 1 0 12 8A11 11 0 1 1 4 -14Z" fill="url(#gold)" '
                'stroke-width="4"/>'
                f'<polygon points="{star_points(10, -8, 5)}" fill="#FFF6B8" stroke-width="2"/>'
                '<path d="M-8 -6Q-6 -10 -2 -12" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
                'opacity="0.8"/>')
    return g + body + "</g>"


def common_defs(t):
    return [grad("gold", "#FFEB70", "#FFB627"), grad("leaf", "#A2E555", "#54B836"),
            grad("berryfill", "#FF6F86", "#D9304F"), grad("shell", "#FFE4CC", "#FFB08A"),
            grad("pinkfill", "#FFBBD0", "#FF7FA8"), grad("cap", "#FF8570", "#EB4B4B"),
            grad("coralfill", "#FF8570", "#EB4B4B"), grad("petal", "#FFE3EC", "#FFA8C2"),
            grad("frame", *t["frame"]), grad("stripeA", *t["a"]), grad("stripeB", *t["b"]),
            grad("niche", *t["niche"]), grad("leg", *t["leg"]), grad("cloth", *t["cloth"]),
            grad("pot", *t["pot"]), grad("cream", "#FFFDF5", "#FFE9C2")]


# ---- Shelf -------------------------------------------------------------------------------------

SCALLOPS = ["M16 18H50.7L44 42Q44 58 25 58T6 42Z", "M50.7 18H85.3L82 42Q82 58 63 58T44 42Z",
            "M85.3 18H120L120 42Q120 58 101 58T82 42Z", "M120 18H154.7L158 42Q158 58 139 58T120 42Z",
            "M154.7 18H189.3L196 42Q196 58 177 58T158 42Z", "M189.3 18H224L234 42Q234 58 215 58T196 42Z"]
EDGE = ("Q234 58 215 58T196 42Q196 58 177 58T158 42Q158 58 139 58T120 42Q120 58 101 58T82 42"
        "Q82 58 63 58T44 42Q44 58 25 58T6 42")


def shelf(t):
    night = t["name"] == "night"
    b = [f'<rect x="4" y="206" width="232" height="24" rx="12" fill="{INK}" stroke="none" '
         'opacity="0.18"/>',
         '<rect x="22" y="200" width="24" height="22" rx="6" fill="url(#leg)"/>',
         '<rect x="194" y="200" width="24" height="22" rx="6" fill="url(#leg)"/>',
         '<rect x="12" y="34" width="216" height="140" rx="6" fill="url(#frame)"/>']
    for x in (21, 124):
        b.append(f'<rect x="{x}" y="42" width="95" height="116" rx="6" fill="url(#niche)" '
                 f'stroke="{t["line"]}" stroke-width="2.5"/>')
        # the niche's back wall carries the theme's pattern, faintly
        for i, (mx, my) in enumerate(((24, 86), (70, 96), (46, 124), (20, 140), (76, 136))):
            b.append(motif(t, x + mx, my, 1.0, opacity=0.5 if night else 0.22))
    if night:
        # a warm lamp hangs in each niche
        for x in (68, 172):
            b += [f'<path d="M{x} 58V70" fill="none" stroke="#FFD98A" stroke-width="2"/>',
                  f'<circle cx="{x}" cy="92" r="26" fill="#FFD36B" stroke="none" opacity="0.16"/>',
                  f'<path d="M{x - 9} 80Q{x - 9} 70 {x} 70Q{x + 9} 70 {x + 9} 80Z" '
                  f'fill="url(#gold)" stroke-width="3"/>',
                  f'<circle cx="{x}" cy="83" r="4" fill="#FFF6B8" stroke="none"/>']
    b += [f'<rect x="15" y="42" width="210" height="26" fill="{INK}" stroke="none" opacity="0.2"/>',
          f'<path d="M14 148H226L234 170H6Z" fill="{t["ledge"]}"/>',
          '<rect x="6" y="168" width="228" height="42" rx="9" fill="url(#frame)"/>']
    for i in range(9):
        b.append(motif(t, 22 + i * 24.5, 189, 0.9, opacity=0.45))
    b += [f'<path d="M150 206H222Q230 206 232 196L233 184Q228 202 150 206Z" fill="{t["line"]}" '
          'stroke="none" opacity="0.35"/>',
          f'<rect x="10" y="199" width="220" height="8" rx="4" fill="{t["line"]}" stroke="none" '
          'opacity="0.6"/>',
          '<path d="M16 176H224" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.5"/>']
    can = ['<g id="canopy">']
    for i, d in enumerate(SCALLOPS):
        can.append(f'<path d="{d}" fill="url(#stripe{"A" if i % 2 == 0 else "B"})" stroke="none"/>')
    for i in range(6):
        cx = 25 + i * 38
        can.append(motif(t, cx, 40, 1.0, colour="#FFFFFF" if i % 2 == 0 else t["motif"],
                         opacity=0.7))
    can += [f'<path d="M6 42H234{EDGE}Z" fill="{INK}" stroke="none" opacity="0.1"/>',
            f'<path d="M22 18H218Q224 18 226 23L234 42{EDGE}L14 23Q16 18 22 18Z" fill="none"/>',
            '<path d="M24 24H96" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.75"/>',
            ornament(t, 120, 20, 0.95), "</g>"]
    return svg(232, 224, common_defs(t), b + can, "0 0 240 232")


# ---- Table -------------------------------------------------------------------------------------

def cloth_pattern(t):
    n, out = t["name"], []
    x0, y0, w, h = 22, 26, 866, 460
    white = 'fill="#FFFFFF" stroke="none" opacity="0.12"'
    if n in ("sunny", "mint", "forest"):
        step = 86 if n == "sunny" else 64
        for x in range(x0 + 28, x0 + w - 20, step):
            out.append(f'<rect x="{x}" y="{y0 + 3}" width="{step // 2}" height="{h - 6}" {white}/>')
        for y in range(y0 + 40, y0 + h - 20, 84 if n == "sunny" else 64):
            out.append(f'<rect x="{x0 + 3}" y="{y}" width="{w - 6}" height="{38 if n == "sunny" else 32}" '
                       f'{white}/>')
        if n == "forest":
            for x in range(x0 + 44, x0 + w, 128):
                out.append(f'<path d="M{x} {y0 + 3}V{y0 + h - 3}" fill="none" stroke="#FFE45C" '
                           'stroke-width="3" opacity="0.35"/>')
    elif n == "candy-stripe":
        length = h - 8
        for k in range(-10, 30):
            x = x0 + k * 48
            u0, u1 = max(0, x0 + 2 - x), min(length, x0 + w - 2 - x)
            if u1 <= u0:
                continue
            out.append(f'<path d="M{x + u0} {y0 + h - 4 - u0}L{x + u1} {y0 + h - 4 - u1}" '
                       'fill="none" stroke="#FF8FB0" stroke-width="16" stroke-linecap="butt" '
                       'opacity="0.45"/>')
    if n not in ("sunny", "candy-stripe"):
        s = 56
        for j, y in enumerate(range(y0 + 30, y0 + h - 10, s)):
            for x in range(x0 + 30 + (j % 2) * s // 2, x0 + w - 10, s):
                out.append(motif(t, x, y, 2.2, colour="#FFFFFF" if n != "night" else t["motif"],
                                 opacity=0.32 if n != "night" else 0.65))
    # clip to the cloth by covering the overflow with the frame colour band afterwards
    return out


def table(t):
    b = ['<rect x="6" y="8" width="892" height="506" rx="40" fill="url(#leg)" stroke-width="6"/>',
         '<rect x="6" y="8" width="892" height="492" rx="40" fill="url(#frame)" stroke-width="6"/>',
         f'<path d="M600 496H860Q892 496 894 466Q890 490 860 492Z" fill="{t["line"]}" stroke="none" '
         'opacity="0.3"/>',
         '<path d="M50 18H850" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.55"/>',
         '<rect x="22" y="26" width="866" height="460" rx="28" fill="url(#cloth)" stroke-width="5"/>']
    pat = cloth_pattern(t)
    b.append('<g>')
    b += pat
    b.append('</g>')
    if t["name"] == "candy-stripe":
        # trim the diagonal stripes back to the cloth: redraw the frame ring over them
        b.append('<path d="M46 8H858Q898 8 898 48V460Q898 500 858 500H46Q6 500 6 460V48Q6 8 46 8ZM50 26H860Q888 26 888 54V458Q888 486 860 486H50Q22 486 '
                 '22 458V54Q22 26 50 26Z" fill="url(#frame)" stroke="none" fill-rule="evenodd"/>')
        b.append('<rect x="6" y="8" width="892" height="492" rx="40" fill="none" stroke-width="6"/>')
        b.append('<path d="M50 18H850" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.55"/>')
        b.append('<rect x="22" y="26" width="866" height="460" rx="28" fill="none" stroke-width="5"/>')
    if t["name"] == "night":
        b.append('<path d="M470 170A90 90 0 1 0 540 320A70 70 0 1 1 470 170Z" fill="#FFE28A" '
                 'stroke="none" opacity="0.18"/>')
    for x, y in ((36, 40), (868, 40), (36, 472), (868, 472)):
        b.append(ornament(t, x, y, 1.3))
    b.append(ornament(t, 452, 16, 1.2))
    return svg(904, 520, common_defs(t), b)


# ---- Floor tile --------------------------------------------------------------------------------

def floor(t):
    a, c, grout = t["tiles"]
    b = [f'<rect x="0" y="0" width="180" height="140" fill="{grout}" stroke="none"/>']
    for x, y, col in ((1.5, 1.5, a), (91.5, 1.5, c), (1.5, 71.5, c), (91.5, 71.5, a)):
        b.append(f'<rect x="{x}" y="{y}" width="87" height="67" rx="7" fill="{col}" stroke="none"/>')
        b.append(f'<path d="M{x + 8} {y + 6}H{x + 30}" fill="none" stroke="#FFFFFF" '
                 f'stroke-width="3" opacity="{0.25 if t["name"] != "night" else 0.12}"/>')
    for x, y, sc in ((45, 35, 2.4), (135, 105, 2.4), (135, 35, 1.4), (45, 105, 1.4)):
        col = {"berry": "#F27A98", "ocean": "#8CCBEF"}.get(t["name"])
        b.append(motif(t, x, y, sc, colour=col, opacity=0.45 if t["name"] != "night" else 0.75))
    if t["name"] == "night":
        for x, y in ((120, 30), (30, 100)):
            b.append(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#FFE28A" stroke="none" opacity="0.8"/>')
    out = svg(180, 140, [], b)
    return out.replace(f'<g stroke="{INK}" stroke-width="5" stroke-linejoin="round" '
                       'stroke-linecap="round">', "<g>").replace("  <defs>\n    \n  </defs>\n", "")


# ---- Carpet: the runner that leads customers from the door to the checkout ---------------------

RUNNER = "M190 50V222Q190 290 258 290H942Q1010 290 1010 358V572Q1010 640 942 640H0"


# (x, y, heading in degrees) of each print, walking from the door to the checkout
PAW_TRAIL = [(178, 110, 90), (202, 170, 90), (330, 278, 0), (420, 302, 0), (700, 278, 0),
             (790, 302, 0), (998, 400, 90), (1022, 500, 90), (860, 628, 180), (770, 652, 180),
             (460, 628, 180), (370, 652, 180), (150, 628, 180)]


def paw(x, y, heading, colour):
    toes = "".join(f'<ellipse cx="{tx}" cy="{ty}" rx="4.2" ry="5.4" transform="rotate({r} {tx} {ty})"/>'
                   for tx, ty, r in ((-9, -8, -25), (-3, -13, -8), (4, -13, 8), (10, -8, 25)))
    return (f'<g transform="translate({x} {y}) rotate({heading + 90})" fill="{colour}" stroke="none" '
            f'opacity="0.8"><path d="M0 -3C7 -3 11 4 10 8C9 12 4 11 0 11C-4 11 -9 12 -10 8'
            f'C-11 4 -7 -3 0 -3Z"/>{toes}</g>')


def carpet(t):
    edge, band, inner = t["run"]
    b = [f'<path d="{RUNNER}" fill="none" stroke="{edge}" stroke-width="100"/>',
         f'<path d="{RUNNER}" fill="none" stroke="{band}" stroke-width="92"/>',
         f'<path d="{RUNNER}" fill="none" stroke="{inner}" stroke-width="76"/>',
         f'<path d="{RUNNER}" fill="none" stroke="{band}" stroke-width="68"/>']
    dash = {"sunny": None, "mint": "0 34", "berry": "0 30", "ocean": "30 26",
            "candy-stripe": "22 22", "forest": "0 40", "golden": "0 30", "sakura": "0 36",
            "night": "0 44"}[t["name"]]
    if dash:
        width = 22 if t["name"] == "candy-stripe" else 10
        col = {"candy-stripe": "#FFFFFF", "golden": "#FFE45C", "night": "#FFE28A"}.get(
            t["name"], inner)
        cap = "butt" if t["name"] == "candy-stripe" else "round"
        b.append(f'<path d="{RUNNER}" fill="none" stroke="{col}" stroke-width="{width}" '
                 f'stroke-dasharray="{dash}" stroke-linecap="{cap}" opacity="0.85"/>')
    # welcome mat under the door, in the theme's colours
    b += [f'<rect x="110" y="24" width="160" height="64" rx="20" fill="url(#stripeA)" stroke-width="4"/>',
          f'<path d="M190 86H250Q266 86 268 70Q262 84 190 84Z" fill="{INK}" stroke="none" '
          'opacity="0.15"/>',
          '<rect x="121" y="34" width="138" height="44" rx="12" fill="none" stroke="#FFFFFF" '
          'stroke-width="3" opacity="0.7"/>',
          '<path d="M126 32H170" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.75"/>',
          ornament(t, 190, 56, 1.0)]
    if t["name"] == "sunny":
        # the sunny runner carries a trail of soft paw prints instead of badges
        for x, y, a in PAW_TRAIL:
            b.append(paw(x, y, a, "#F2A27E"))
    else:
        for x, y in ((190, 170), (600, 290), (1010, 465), (520, 640), (120, 640)):
            b.append(ornament(t, x, y, 1.5))
    return svg(1080, 710, common_defs(t), b)


# ---- Item: a potted decoration, each theme growing its own -------------------------------------

WRAPPER = '<path d="M-14 0L-22 -7V7ZM14 0L22 -7V7Z" fill="url(#pinkfill)" stroke-width="3.5"/>'


def unwrapped(candy):
    """A peppermint without its wrapper ends: a lollipop head."""
    return candy.replace(WRAPPER, "")


def item_top(t):
    n = t["name"]
    if n == "sunny":
        leaves = []
        for rot, sc in ((-42, 0.8), (42, 0.8), (-18, 1.05), (20, 1.0)):
            leaves.append(f'<g transform="translate(50 90) rotate({rot}) scale({sc})">'
                          '<path d="M0 0Q-24 -40 0 -76Q24 -40 0 0Z" fill="url(#leaf)" stroke-width="4.5"/>'
                          '<path d="M0 -10V-52" fill="none" stroke="#3D9432" stroke-width="3"/></g>')
        return leaves + [ornament(t, 70, 30, 0.8)]
    if n == "mint":
        out = ['<path d="M50 90V50" fill="none" stroke="#3D9432" stroke-width="5"/>']
        for cx, cy, r in ((30, 64, 16), (70, 64, 16), (38, 40, 15), (62, 40, 15), (50, 22, 14)):
            out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.8:.1f}" fill="url(#stripeA)" '
                       'stroke-width="4.5"/>')
            out.append(f'<path d="M{cx - r * 0.5:.1f} {cy}H{cx + r * 0.5:.1f}" fill="none" '
                       'stroke="#2E8F68" stroke-width="2.5"/>')
        out.append('<path d="M40 16Q44 12 50 11" fill="none" stroke="#FFFFFF" stroke-width="3" '
                   'opacity="0.75"/>')
        return out
    if n == "berry":
        out = []
        for rot in (-50, 0, 50):
            out.append(f'<g transform="translate(50 88) rotate({rot})">'
                       '<path d="M0 0Q-20 -26 0 -54Q20 -26 0 0Z" fill="url(#leaf)" stroke-width="4.5"/></g>')
        out += ['<path d="M34 66Q24 72 24 84M66 66Q78 72 76 84" fill="none" stroke="#3D9432" '
                'stroke-width="3.5"/>', ornament(t, 24, 96, 0.75), ornament(t, 76, 96, 0.75),
                ornament(t, 50, 34, 0.9)]
        return out
    if n == "ocean":
        out = ['<path d="M50 90V60M50 76L36 62M50 76L64 62" fill="none" stroke="#3D9432" '
               'stroke-width="4.5"/>',
               '<circle cx="50" cy="40" r="30" fill="url(#stripeA)" stroke-width="5"/>',
               '<path d="M58 66Q80 58 80 38Q76 58 56 64Z" fill="#1D4F95" stroke="none" opacity="0.3"/>']
        for cx, cy in ((36, 30), (52, 24), (64, 36), (44, 46), (58, 52), (30, 48)):
            out.append(f'<circle cx="{cx}" cy="{cy}" r="6" fill="#9CDCFF" stroke="#1D5FB5" '
                       'stroke-width="2.5"/>')
            out.append(f'<circle cx="{cx}" cy="{cy}" r="1.8" fill="#FFFFFF" stroke="none"/>')
        out.append('<path d="M28 22Q34 14 42 12" fill="none" stroke="#FFFFFF" stroke-width="3.5" '
                   'opacity="0.75"/>')
        return out
    if n == "candy-stripe":
        out = []
        for x, top, tilt in ((30, 44, -14), (70, 40, 14), (50, 24, 0)):
            out.append(f'<g transform="rotate({tilt} 50 90)">'
                       f'<path d="M{x} 90V{top}" fill="none" stroke-width="9"/>'
                       f'<path d="M{x} 90V{top}" fill="none" stroke="#FFFFFF" stroke-width="3"/>'
                       + unwrapped(ornament(t, x, top, 1.0)) +
                       '</g>')
        return out
    if n == "forest":
        return ['<rect x="44" y="74" width="12" height="18" fill="url(#leg)" stroke-width="4"/>',
                '<path d="M50 48L82 82H18Z" fill="url(#leaf)"/>',
                '<path d="M50 28L76 60H24Z" fill="url(#leaf)"/>',
                '<path d="M50 8L70 38H30Z" fill="url(#leaf)"/>',
                '<path d="M60 80H80L72 72ZM58 58H74L66 50Z" fill="#2F7A30" stroke="none" opacity="0.4"/>',
                '<path d="M44 20L38 30M40 42L32 52" fill="none" stroke="#FFFFFF" stroke-width="3" '
                'opacity="0.75"/>', ornament(t, 74, 24, 0.6)]
    if n == "golden":
        out = ['<path d="M50 90V40M50 70L30 52M50 60L70 44" fill="none" stroke="#8A5030" '
               'stroke-width="6"/>']
        for cx, cy in ((26, 46), (74, 40), (50, 28), (36, 24), (64, 20)):
            out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="13" ry="10" fill="url(#leaf)" '
                       'stroke-width="4"/>')
        for cx, cy in ((30, 64), (70, 58), (50, 44)):
            out.append(f'<circle cx="{cx}" cy="{cy}" r="9" fill="url(#gold)" stroke-width="3.5"/>')
            out.append(f'<circle cx="{cx}" cy="{cy}" r="4" fill="none" stroke="#E8931C" '
                       'stroke-width="2"/>')
        out.append('<path d="M30 18Q34 14 40 14" fill="none" stroke="#FFFFFF" stroke-width="3" '
                   'opacity="0.75"/>')
        return out
    if n == "sakura":
        return ['<path d="M50 90Q44 66 58 52Q70 42 66 24M58 52Q40 44 30 28" fill="none" '
                'stroke-width="10"/>',
                '<path d="M50 90Q44 66 58 52Q70 42 66 24M58 52Q40 44 30 28" fill="none" '
                'stroke="#A0664A" stroke-width="4"/>',
                ornament(t, 30, 28, 0.95), ornament(t, 66, 22, 0.9), ornament(t, 78, 50, 0.7),
                ornament(t, 42, 56, 0.6)]
    # night: a moon lamp that glows warm over the shop
    return ['<circle cx="50" cy="40" r="40" fill="#FFD36B" stroke="none" opacity="0.18"/>',
            '<circle cx="50" cy="40" r="30" fill="#FFD36B" stroke="none" opacity="0.2"/>',
            '<path d="M50 90V64" fill="none" stroke-width="8"/>',
            '<path d="M50 90V64" fill="none" stroke="#FFD98A" stroke-width="3"/>',
            '<circle cx="50" cy="40" r="24" fill="url(#glow)" stroke-width="5"/>',
            '<path d="M60 22A20 20 0 1 1 40 58Q60 58 64 40Q66 30 60 22Z" fill="#E9A23B" '
            'stroke="none" opacity="0.45"/>',
            '<path d="M36 30Q40 22 48 20" fill="none" stroke="#FFFFFF" stroke-width="3.5" '
            'opacity="0.8"/>',
            f'<polygon points="{star_points(16, 14, 6)}" fill="#FFE28A" stroke-width="2.5"/>',
            f'<polygon points="{star_points(86, 22, 5)}" fill="#FFE28A" stroke-width="2.5"/>',
            f'<polygon points="{star_points(84, 66, 4)}" fill="#FFE28A" stroke="none"/>']


def item(t):
    b = [f'<ellipse cx="50" cy="130" rx="36" ry="8" fill="{INK}" stroke="none" opacity="0.2"/>']
    b += item_top(t)
    b += ['<path d="M24 94H76L70 126Q69 132 62 132H38Q31 132 30 126Z" fill="url(#pot)"/>',
          f'<path d="M56 130H62Q68 130 69 124L73 102Q68 124 56 130Z" fill="{INK}" stroke="none" '
          'opacity="0.2"/>']
    b.append(motif(t, 50, 114, 1.5, colour="#FFFFFF", opacity=0.7))
    b += ['<rect x="18" y="84" width="64" height="17" rx="7" fill="url(#stripeB)"/>',
          '<path d="M25 89H48" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.75"/>']
    defs = common_defs(t) + [grad("glow", "#FFF6C8", "#FFC24A")]
    return svg(100, 140, defs, b)


def main():
    os.makedirs(OUT, exist_ok=True)
    draw = [shelf, table, floor, carpet, item]
    for kind, fn in zip(KINDS, draw):
        for i, t in enumerate(THEMES, start=1):
            with open(os.path.join(OUT, f"{kind}_{i}.svg"), "w", encoding="utf-8") as f:
                f.write(fn(t))


if __name__ == "__main__":
    main()
