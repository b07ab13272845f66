#!/usr/bin/env python3
"""How well the nutrition table covers the delivered collection, through the program's tool.

    python3 data-src/nutrition_report.py [SOLVARIN_DB [FOLDER]]

Defaults: build/solvarin/solvarin-db on build/solvarin. Prints the share of ingredient lines
with an amount that were weighed, and for the recipes with a stated kcal figure how the
computed one compares (median ratio computed/stated, share within 15 %). Standard library only.
"""

import glob
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def titles_and_lines():
    titles, lines, with_amount = [], 0, 0
    for path in sorted(glob.glob(os.path.join(HERE, "recipes", "*.txt"))):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("tytul:"):
                    titles.append(line[6:].strip())
                elif line.startswith("skladnik:"):
                    lines += 1
                    with_amount += bool(line[9:].split("|")[0].strip())
    return titles, lines, with_amount


def stated_kcal():
    stated = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "data", "db*.xml"))):
        with open(path, encoding="cp1250") as f:
            text = f.read()
        for m in re.finditer(r'<przepis tytul="([^"]*)"[^>]*?kalorie="(\d+)"', text):
            stated.setdefault(m.group(1).replace("&quot;", '"').replace("&amp;", "&"),
                              int(m.group(2)))
    return stated


def main():
    tool = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "solvarin", "solvarin-db")
    folder = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "solvarin")
    titles, lines, with_amount = titles_and_lines()
    stated = stated_kcal()
    unweighed, ratios = 0, []
    for title in titles:
        out = subprocess.run([tool, "nutrition", folder, title], capture_output=True,
                             text=True, check=True).stdout.splitlines()
        kcal = None
        for row in out:
            fields = row.split("\t")
            if fields[0] == "missing":
                unweighed += 1
            elif fields[-1] == "kcal":
                kcal = int(fields[1])
        if kcal is not None and stated.get(title):
            ratios.append(kcal / stated[title])
    weighed = lines - unweighed
    print(f"ingredient lines {lines}, with an amount {with_amount}, weighed {weighed} "
          f"({100 * weighed / with_amount:.1f}% of those with an amount, "
          f"{100 * weighed / lines:.1f}% of all)")
    within = sum(1 for r in ratios if abs(r - 1) <= 0.15)
    print(f"recipes compared {len(ratios)} of {len(titles)}: median computed/stated "
          f"{statistics.median(ratios):.3f}, within 15% {100 * within / len(ratios):.1f}%")


if __name__ == "__main__":
    main()
