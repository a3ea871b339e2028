#!/usr/bin/env python3
"""Draws the pictures that hold lettering: the languages' names, their wheel and the age badges.

The game's SVG has no text, so the letters are the fonts' outlines. Run it from anywhere.
"""

import csv
import math
import subprocess
from functools import cache
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
INK, PAPER, SEA = "#27323F", "#FFFAF0", "#3E7C8C"

# By table name: the font, the mark on the wheel, and the turn of the wheel that chooses it.
LANGUAGES = {
    "chinese_simplified": ("Noto Sans CJK SC", "简", 0),
    "chinese_traditional": ("Noto Sans CJK TC", "繁", 36),
    "russian": ("Andika", "Ру", 72),
    "german": ("Andika", "De", 108),
    "japanese": ("Noto Sans CJK JP", "日", 144),
    "french": ("Andika", "Fr", 180),
    "english": ("Andika", "En", 216),
    "korean": ("Noto Sans CJK KR", "한", 252),
    "portuguese": ("Andika", "Pt", 288),
    "spanish": ("Andika", "Es", 324),
}
SECTOR_PAPERS = ["#F6D68A", "#E8BBA3", "#CDB9D3", "#A5CBCF", "#B9D1AB"]
AGE_BADGES = {8: "#B9D1AB", 12: "#A5CBCF", 16: "#F6D68A"}


@cache
def bold_font(family):
    found = subprocess.check_output(["fc-match", "-f", "%{index} %{file}", f"{family}:bold"], text=True)
    index, file = found.split(" ", 1)
    return TTFont(file, fontNumber=int(index))


def lettering(text, family, size, x, y, fill):
    """A path of the text, centred on (x, y)."""
    font = bold_font(family)
    glyphs, scale = font.getGlyphSet(), size / font["head"].unitsPerEm
    run = [glyphs[font.getBestCmap()[ord(letter)]] for letter in text]
    x -= sum(glyph.width for glyph in run) * scale / 2
    pen = SVGPathPen(glyphs, ntos=lambda value: f"{round(value, 1):g}")
    for glyph in run:
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, x, y + size * 0.36)))
        x += glyph.width * scale
    return f'<path d="{pen.getCommands()}" fill="{fill}"/>'


def write(name, width, height, elements):
    file = RESOURCES / "art" / f"{name}.svg"
    file.parent.mkdir(exist_ok=True)
    size = f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
    body = "".join(f"  {element}\n" for element in elements)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n{body}</svg>\n')


def draw_names():
    with open(RESOURCES / "text/languages.csv", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            name = lettering(row["name"], LANGUAGES[row["table"]][0], 54, 170, 44, PAPER)
            write("languages/" + row["table"].title().replace("_", ""), 340, 88, [name])


def draw_wheel():
    """The chosen language is the one at the bottom."""
    half, across = 226 * math.sin(math.radians(18)), 226 * math.cos(math.radians(18))
    wedge = f"M0 0 L{half:.1f} {across:.1f} A226 226 0 0 1 {-half:.1f} {across:.1f}Z"
    elements = [f'<circle cx="240" cy="240" r="238" fill="{SEA}"/>']
    for index, (family, mark, turn) in enumerate(LANGUAGES.values()):
        elements += [
            f'<g transform="translate(240 240) rotate({turn})">',
            f'  <path d="{wedge}" fill="{SECTOR_PAPERS[index % 5]}" stroke="{PAPER}" stroke-width="4"/>',
            "  " + lettering(mark, family, 52, 0, 174, INK),
            "</g>",
        ]
    write("languages/wheel", 480, 480, elements)


def draw_age_badges():
    for age, paper in AGE_BADGES.items():
        write(f"ui/age_{age}", 116, 140, [
            f'<rect x="2" y="2" width="112" height="136" rx="16" fill="{PAPER}" stroke="{INK}" stroke-width="4"/>',
            f'<rect x="11" y="11" width="94" height="82" rx="9" fill="{paper}"/>',
            lettering(f"{age}+", "Andika", 48, 58, 52, INK),
            lettering("适龄提示", "Noto Sans CJK SC", 23, 58, 114, INK),
        ])


if __name__ == "__main__":
    draw_names()
    draw_wheel()
    draw_age_badges()
