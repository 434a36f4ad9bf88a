"""Draws the discount badge's rank tags, Sprites/Technology/I.svg to VIII.svg.

The snack bar shows the tag of the store's discount badge on each card it discounts; a tag is a
small coral label with the badge's rank as a Roman numeral, drawn in strokes (no font needed).

    python3 tools/art/make_tech_tags.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites", "Technology")
INK = "#5A2D22"
RANKS = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"]
W, H = 112, 64
GLYPH_W = {"I": 8, "V": 22}
GAP = 5


def strokes(numeral):
    """Paths of the numeral's letters, centred in the tag."""
    total = sum(GLYPH_W[c] for c in numeral) + GAP * (len(numeral) - 1)
    x = W / 2 + 8 - total / 2  # the hole of the tag sits on the left
    top, bottom = 18, 46
    out = []
    for c in numeral:
        if c == "I":
            out.append(f"M{x + 4:.1f} {top}V{bottom}")
        else:
            out.append(f"M{x:.1f} {top}L{x + 11:.1f} {bottom}L{x + 22:.1f} {top}")
        x += GLYPH_W[c] + GAP
    return " ".join(out)


def tag(numeral):
    d = strokes(numeral)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <defs>
    <linearGradient id="coral" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF8570"/><stop offset="1" stop-color="#EB4B4B"/></linearGradient>
  </defs>
  <path d="M24 6H98Q106 6 106 14V50Q106 58 98 58H24L6 32Z" fill="url(#coral)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M26 12H96" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>
  <circle cx="22" cy="32" r="5" fill="#FFF6E0" stroke="{INK}" stroke-width="3"/>
  <path d="{d}" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
'''


def main():
    os.makedirs(OUT, exist_ok=True)
    for numeral in RANKS:
        with open(os.path.join(OUT, f"{numeral}.svg"), "w", encoding="utf-8") as f:
            f.write(tag(numeral))


if __name__ == "__main__":
    main()
