#!/usr/bin/env python3
"""Writes engine/core/unicode_tables.inc: the code points that are letters, and those that are
combining marks, as this Python's Unicode data has them. Run it from the top folder."""

import sys
import unicodedata

PER_LINE = 4


def ranges(major):
    found, first = [], None
    for code in range(sys.maxunicode + 2):
        inside = code <= sys.maxunicode and unicodedata.category(chr(code))[0] == major
        if inside and first is None:
            first = code
        elif not inside and first is not None:
            found.append((first, code - 1))
            first = None
    return found


def table(name, pairs):
    cells = [f"{{0x{a:X}, 0x{b:X}}}," for a, b in pairs]
    lines = [" ".join(cells[i:i + PER_LINE]) for i in range(0, len(cells), PER_LINE)]
    return f"constexpr CodeRange {name}[] = {{\n" + "".join(f"    {l}\n" for l in lines) + "};\n"


with open("engine/core/unicode_tables.inc", "w", encoding="utf-8") as out:
    out.write(f"// Made by tools/text/unicode_tables.py from Unicode {unicodedata.unidata_version}."
              " Remake it; do not edit it.\n\n")
    out.write("// Categories Lu, Ll, Lt, Lm and Lo.\n" + table("kLetters", ranges("L")) + "\n")
    out.write("// Categories Mn, Mc and Me.\n" + table("kMarks", ranges("M")))
