#!/usr/bin/env python3
"""Writes data/wartosci.txt, the nutrition table, from USDA SR24 and our own lists.

    python3 data-src/build_nutrition.py [--jar PATH] [--check]

Without --jar the script fetches Debian's package `cronometer` with `apt-get download`
into a scratch folder, unpacks it with `dpkg-deb -x` (it is never installed) and reads
usda_sr24.jar from it. SR24 is in the public domain. Standard library only.

Inputs, all in data-src/:
  skladniki-*.txt        the ingredient dictionary: every name needs a row
  wartosci-mapa.txt      each name's SR food number (or "własne"), allergens, diet,
                         edible and kept shares, units taken from SR's household measures
  wartosci-wlasne.txt    rows of our own where SR has no fitting food, source named
  energia-*.txt          kitchen weights of a unit (szt.=56, szklanka=140, ml=1,03)
  recipes/*.txt          the share of a line that is eaten ("| 15%"), which only the
                         sources hold, written as @udzial lines

The output is deterministic: the same inputs and the same jar give the same bytes.
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile
import zipfile
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "wartosci.txt")

ALLERGENS = ["gluten", "skorupiaki", "jaja", "ryby", "orzeszki", "soja", "mleko",
             "orzechy", "seler", "gorczyca", "sezam", "siarczyny", "łubin", "mięczaki"]
DIETS = ["mięso", "zwierzęce", "laktoza"]
# SR's nutrient names for our eight columns; salt is sodium (mg) x 2.5 / 1000.
SR_NUTRIENTS = ["Energy", "Protein", "Fat", "Saturated", "Carbs", "Sugars", "Fiber"]
# US household measures against ours: a cup is 236.59 ml, a tbsp 14.79 ml, a tsp 4.93 ml.
VOLUME_MEASURES = {"cup": Fraction(23659, 100), "tbsp": Fraction(1479, 100),
                   "tsp": Fraction(493, 100)}
# Lines whose remark says this keep only the share given, whatever the ingredient: frying fat
# mostly stays in the pan (the collection's own recipes give 12 to 40 %); vegetables boiled
# "na wywar" are strained out and leave little of themselves in a clear soup.
REMARK_SHARES = [("do smażenia", 20), ("na wywar", 10)]


class Problems(list):
    def add(self, where, text):
        self.append(f"{where}: {text}")


def entry_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip() and not line.lstrip().startswith("#"):
                yield number, line


def read_dictionary():
    names = []
    for path in sorted(glob.glob(os.path.join(HERE, "skladniki-*.txt"))):
        for _, line in entry_lines(path):
            name = line.split("|")[0].strip()
            if name not in names:
                names.append(name)
    return names


def read_kitchen_weights(problems):
    """name -> {unit: Fraction grams}, and the @ml and @g lines."""
    weights, ml_units, g_units = {}, {}, {}
    for path in sorted(glob.glob(os.path.join(HERE, "energia-*.txt"))):
        for number, line in entry_lines(path):
            fields = [f.strip() for f in line.split("|")]
            where = f"{os.path.basename(path)}:{number}"
            if fields[0] in ("@ml", "@g"):
                target = ml_units if fields[0] == "@ml" else g_units
                target.update(parse_units(fields[1], where, problems))
                continue
            weights[fields[0]] = parse_units(fields[2] if len(fields) > 2 else "", where, problems)
    return weights, ml_units, g_units


def parse_units(text, where, problems):
    units = {}
    for part in filter(None, (p.strip() for p in text.split(";"))):
        unit, _, value = part.partition("=")
        try:
            units[unit.strip()] = Fraction(value.strip().replace(",", "."))
        except ValueError:
            problems.add(where, f"not a number in {part!r}")
    return units


def read_mapping(problems):
    rows = {}
    path = os.path.join(HERE, "wartosci-mapa.txt")
    for number, line in entry_lines(path):
        where = f"wartosci-mapa.txt:{number}"
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 7:
            problems.add(where, f"7 fields expected, {len(fields)} found")
            continue
        name, source, allergens, diet, edible, kept, measures = fields
        if name in rows:
            problems.add(where, f"{name!r} given twice")
        if not (re.fullmatch(r"\d{5}", source) or source == "własne"):
            problems.add(where, f"source {source!r} is neither an SR number nor 'własne'")
        words = lambda text: [w.strip() for w in text.split(",") if w.strip()]
        for word in words(allergens):
            if word not in ALLERGENS:
                problems.add(where, f"unknown allergen {word!r}")
        for word in words(diet):
            if word not in DIETS:
                problems.add(where, f"unknown diet word {word!r}")
        shares = []
        for text in (edible, kept):
            share = int(text) if text.isdigit() else 100
            if text and not text.isdigit() or share > 100:
                problems.add(where, f"share {text!r} is not 0 to 100")
            shares.append(share)
        rows[name] = dict(source=source, allergens=words(allergens), diet=words(diet),
                          edible=shares[0], kept=shares[1],
                          measures=parse_measures(measures))
    return rows


def parse_measures(text):
    out = {}
    for part in filter(None, (p.strip() for p in text.split(";"))):
        unit, _, measure = part.partition("=")
        out[unit.strip()] = measure.strip()
    return out


def read_own_rows(problems):
    rows = {}
    path = os.path.join(HERE, "wartosci-wlasne.txt")
    for number, line in entry_lines(path):
        where = f"wartosci-wlasne.txt:{number}"
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 10 or not fields[9]:
            problems.add(where, "10 fields expected, the last naming the source")
            continue
        try:
            values = [Fraction(v) for v in fields[1:9]]
        except ValueError:
            problems.add(where, "a figure is not a number")
            continue
        rows[fields[0]] = (values, fields[9])
    return rows


def read_recipe_shares(problems):
    """(title, line number within the recipe, name, percent) of every line with a share."""
    shares = []
    for path in sorted(glob.glob(os.path.join(HERE, "recipes", "*.txt"))):
        title, line = None, 0
        for number, text in entry_lines(path):
            key, _, value = text.partition(":")
            if text.strip() == "[przepis]":
                title, line = None, 0
            elif key == "tytul":
                title = value.strip()
            elif key == "skladnik":
                line += 1
                fields = [f.strip() for f in value.split("|")]
                if len(fields) == 5 and fields[4]:
                    share = fields[4].rstrip("%")
                    if not fields[4].endswith("%") or not share.isdigit() or int(share) > 100:
                        problems.add(f"{os.path.basename(path)}:{number}", "share is not N%")
                    else:
                        shares.append((title, line, fields[2], int(share)))
    return shares


def fetch_jar(scratch):
    subprocess.run(["apt-get", "download", "cronometer"], cwd=scratch, check=True)
    debs = glob.glob(os.path.join(scratch, "cronometer_*.deb"))
    subprocess.run(["dpkg-deb", "-x", debs[0], os.path.join(scratch, "x")], check=True)
    return os.path.join(scratch, "x", "usr", "share", "cronometer", "usda_sr24.jar")


def read_sr(jar_path, numbers):
    """number -> (name, values, measures), only the numbers asked for; deprecated refused."""
    foods = {}
    with zipfile.ZipFile(jar_path) as jar:
        deprecated = {line.split("|")[0] for line in
                      jar.read("usda_sr24/deprecated.index").decode("utf-8").splitlines()
                      if line.strip()}
        for number in sorted(numbers):
            if number in deprecated:
                raise SystemExit(f"SR food {number} is deprecated")
            xml = jar.read(f"usda_sr24/{number}.xml").decode("utf-8")
            name = re.search(r'<food [^>]*name="([^"]*)"', xml).group(1)
            amounts = dict((n, Fraction(a)) for a, n in
                           re.findall(r'<nutrient amount="([^"]*)" name="([^"]*)"', xml))
            values = [amounts.get(n, Fraction(0)) for n in SR_NUTRIENTS]
            values.append(amounts.get("Sodium", Fraction(0)) * Fraction(5, 2) / 1000)
            measures = [(n, Fraction(a), Fraction(g)) for a, n, g in
                        re.findall(r'<measure amount="([^"]*)" name="([^"]*)" grams="([^"]*)"', xml)]
            foods[number] = (name.replace("&quot;", '"').replace("&amp;", "&"), values, measures)
    return foods


def sr_unit_grams(unit, measure, food, ml_units, where, problems):
    """Grams of one of our unit from the SR measure named for it."""
    for name, amount, grams in food[2]:
        base = re.split(r"[ ,(]", name, maxsplit=1)[0]
        if name == measure or base == measure:
            per_one = grams / amount
            if measure in VOLUME_MEASURES:
                per_ml = per_one / VOLUME_MEASURES[measure]
                if unit == "ml":
                    return per_ml
                if unit not in ml_units:
                    problems.add(where, f"{unit} is no volume unit of @ml")
                    return None
                return per_ml * ml_units[unit]
            return per_one
    problems.add(where, f"SR food has no measure {measure!r}")
    return None


def decimal(value, places=3):
    text = f"{float(round(value, places)):.{places}f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def build(jar_path, check_only):
    problems = Problems()
    names = read_dictionary()
    weights, ml_units, g_units = read_kitchen_weights(problems)
    mapping = read_mapping(problems)
    own = read_own_rows(problems)
    shares = read_recipe_shares(problems)
    for name in mapping:
        if name not in names:
            print(f"note: {name!r} is no longer in the dictionary, skipped", file=sys.stderr)
    for name in names:
        if name not in mapping:
            problems.add("wartosci-mapa.txt", f"no row for {name!r}")
        elif mapping[name]["source"] == "własne" and name not in own:
            problems.add("wartosci-wlasne.txt", f"no row for {name!r}")
    if problems:
        raise SystemExit("\n".join(problems))
    if check_only:
        return
    numbers = {mapping[n]["source"] for n in names if mapping[n]["source"] != "własne"}
    foods = read_sr(jar_path, numbers)

    out = [
        "# Nutrition table of the delivered ingredient dictionary. Generated by",
        "# data-src/build_nutrition.py from USDA SR24 (public domain; Debian package cronometer)",
        "# and our own rows; do not edit, edit the lists in data-src/ and run the script again.",
        "# Windows-1250 like the collection, so names compare byte for byte with its words.",
        "# One line an entry, fields separated by a tab:",
        "#   nazwa, then per 100 g of the edible part: kcal, białko, tłuszcz, nasycone,",
        "#   węglowodany, cukry, błonnik, sól (g); jadalne and zostaje in percent; grams in one",
        "#   unit as bought (ml= is grams in a millilitre); allergens; diet; source.",
        "# @ml: millilitres in a volume unit; @g: grams of a unit for any entry;",
        "# @zostaje: percent kept of a line whose remark holds the phrase;",
        "# @udzial: title, line number, name and the percent of that line that is eaten.",
        "@ml\t" + ";".join(f"{u}={decimal(v)}" for u, v in ml_units.items()),
        "@g\t" + ";".join(f"{u}={decimal(v)}" for u, v in g_units.items()),
    ]
    for phrase, share in REMARK_SHARES:
        out.append(f"@zostaje\t{phrase}\t{share}")
    for title, line, name, share in shares:
        out.append(f"@udzial\t{title}\t{line}\t{name}\t{share}")
    for name in names:
        row = mapping[name]
        units = dict(weights.get(name, {}))
        where = f"wartosci-mapa.txt {name!r}"
        if row["source"] == "własne":
            values, source = own[name]
        else:
            food = foods[row["source"]]
            values = food[1]
            source = f"SR24 {row['source']} {food[0]}"
            for unit, measure in row["measures"].items():
                grams = sr_unit_grams(unit, measure, food, ml_units, where, problems)
                if grams is not None:
                    # SR weighs the edible part; the table holds the weight as bought.
                    units[unit] = grams * 100 / row["edible"] if row["edible"] else grams
                    source += f"; {unit} z miary {measure}"
        fields = [name] + [decimal(v) for v in values] + [
            str(row["edible"]), str(row["kept"]),
            ";".join(f"{u}={decimal(v)}" for u, v in sorted(units.items())),
            ",".join(row["allergens"]), ",".join(row["diet"]), source]
        if any("\t" in f for f in fields):
            problems.add(where, "a tab in a field")
        out.append("\t".join(fields))
    if problems:
        raise SystemExit("\n".join(problems))
    with open(OUT, "wb") as f:
        f.write(("\n".join(out) + "\n").encode("cp1250"))
    print(f"{len(names)} entries, {len(numbers)} SR foods, "
          f"{sum(1 for n in names if mapping[n]['source'] == 'własne')} own rows")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jar", help="usda_sr24.jar already unpacked (skips the download)")
    parser.add_argument("--check", action="store_true", help="validate the lists only")
    args = parser.parse_args()
    if args.check or args.jar:
        build(args.jar, args.check)
        return
    with tempfile.TemporaryDirectory() as scratch:
        build(fetch_jar(scratch), False)


if __name__ == "__main__":
    main()
