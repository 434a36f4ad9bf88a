#!/usr/bin/env python3
"""Writes the flat ink silhouette of every snack and box in Sprites/Elements.

For each snack-<name>.svg and box-<n>.svg beside it, writes <same name>-shadow.svg: the same
shapes and outline strokes, all painted ink, with gradients, tints and opacity dropped. The game
draws the silhouette at low alpha under the picture, so it has to match the outline exactly.
Loose decoration in a group with id "sparkles" floats beside the snack and casts no shadow.

Run from the repository root after changing a snack or box drawing:
    python3 tools/art/make_shadows.py
"""

import pathlib
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
INK = "#5A2D22"
SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "g"}

ET.register_namespace("", SVG_NS)


def local(tag):
    return tag.split("}", 1)[-1]


def ink_element(el):
    """Paints one element ink; open strokes stay open and holes stay holes.

    Filled shapes that had no stroke get one too, so the seams between bands of colour close.
    """
    for attr in ("fill", "stroke"):
        value = el.get(attr)
        if value is not None and value != "none":
            el.set(attr, INK)
    fill = el.get("fill")
    if el.get("stroke") == "none" and fill is not None and fill != "none":
        el.set("stroke", INK)
    for attr in ("opacity", "fill-opacity", "stroke-opacity"):
        el.attrib.pop(attr, None)


def silhouette(source):
    tree = ET.parse(source)
    root = tree.getroot()
    for parent in list(root.iter()):
        for child in list(parent):
            if local(child.tag) == "defs" or child.get("id") == "sparkles":
                parent.remove(child)
    for el in root.iter():
        if local(el.tag) in SHAPES:
            ink_element(el)
    return tree


def main(argv):
    folder = pathlib.Path(argv[1] if len(argv) > 1 else "assets/Sprites/Elements")
    sources = sorted(
        p
        for pattern in ("snack-*.svg", "box-*.svg")
        for p in folder.glob(pattern)
        if not p.stem.endswith("-shadow")
    )
    if not sources:
        print(f"no snack or box drawings in {folder}", file=sys.stderr)
        return 1
    for source in sources:
        target = source.with_name(source.stem + "-shadow.svg")
        tree = silhouette(source)
        ET.indent(tree, "  ")
        tree.write(target, encoding="unicode", xml_declaration=False)
        with open(target, "a", encoding="utf-8") as out:
            out.write("\n")
    print(f"wrote {len(sources)} shadows in {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
