#!/usr/bin/env python3
"""Writes resources/cards/lvlNN.yaml from the level files and keepsakes.csv.

Cards 1 and 2 get the level's two new keepsakes. Other roomy cards get keepsakes of earlier years,
and the rest patterned paper. Neighbours at the start get different colours where that can be done.
"""
import csv
import math
import random
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
RESOURCES = HERE.parent.parent / "resources"
COLOURS = {"sea": "#3E7C8C", "moss": "#719F68", "mustard": "#E9B44C", "clay": "#C8795A",
           "plum": "#7D6184"}
PATTERNS = sorted(path.stem for path in (RESOURCES / "art/papers").glob("*.svg"))
MOST_OLD_KEEPSAKES = 6


def read_cards(level):
    cards = {}
    for y, line in enumerate((RESOURCES / f"levels/lvl{level:02}.txt").read_text().split()):
        for x, value in enumerate(map(int, line.split(","))):
            if value > 0:
                cards.setdefault(value, set()).add((x, y))
    return dict(sorted(cards.items()))


def touch(a, b):
    return any({(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)} & b for x, y in a)


def is_roomy(cells):
    return any({(x + 1, y), (x, y + 1), (x + 1, y + 1)} <= cells for x, y in cells)


def choose_colours(cards, given):
    colours = dict(given)
    neighbours = {a: [b for b in cards if b != a and touch(cards[a], cards[b])] for a in cards}
    while len(colours) < len(cards):
        around = {a: Counter(colours[b] for b in neighbours[a] if b in colours) for a in cards}
        card = max((a for a in cards if a not in colours), key=lambda a: len(around[a]))
        used = Counter(colours.values())
        colours[card] = min(COLOURS, key=lambda colour: (around[card][colour], used[colour]))
    return colours


def choose_hosts(cards, named, count):
    """The roomy cards that get old keepsakes: each as far as can be from those before it."""
    def middle(card):
        return [sum(axis) / len(cards[card]) for axis in zip(*cards[card])]

    hosts = []
    free = [card for card in cards if card not in named and is_roomy(cards[card])]
    while free and len(hosts) < count:
        hosts.append(max(free, key=lambda card: min(
            math.dist(middle(card), middle(other)) for other in [*named, *hosts])))
        free.remove(hosts[-1])
    return hosts


def describe(level, keepsakes):
    dice = random.Random(level)
    cards = read_cards(level)
    named = {int(row["card"]): row for row in keepsakes if int(row["level"]) == level}
    old = [row for row in keepsakes if int(row["level"]) < level]
    dice.shuffle(old)
    hosts = choose_hosts(cards, named, min(len(old), MOST_OLD_KEEPSAKES))
    colours = choose_colours(cards, {card: row["paper"] for card, row in named.items()})

    lines = [f"# {1974 + 2 * level}", "base: cards/card", "variants:"]
    for card in cards:
        name = f", name: {named[card]['name']}" if card in named else ""
        if card in named:
            face = f"keepsake: art/keepsakes/{named[card]['name']}"
        elif card in hosts:
            best = max(old, key=lambda row: row["paper"] == colours[card])
            old.remove(best)
            face = f"keepsake: art/keepsakes/{best['name']}"
        else:
            face = f"pattern: art/papers/{PATTERNS[(card + level) % len(PATTERNS)]}"
        visual = f'cardId: {card}{name}, tint: "{COLOURS[colours[card]]}"'
        lines.append(f"  - components: {{CardVisual: {{{visual}}}, CardPaper: {{{face}}}}}")
    return "\n".join(lines) + "\n"


def main():
    keepsakes = list(csv.DictReader((HERE / "keepsakes.csv").read_text().splitlines()))
    for level in sorted({int(row["level"]) for row in keepsakes}):
        (RESOURCES / f"cards/lvl{level:02}.yaml").write_text(describe(level, keepsakes))


if __name__ == "__main__":
    main()
