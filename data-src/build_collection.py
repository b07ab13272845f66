#!/usr/bin/env python3
"""Build the delivered recipe collection (data/db1.xml ... data/db4.xml).

Reads the sources in data-src/ (see data-src/README.md), validates them and
writes the four database files in Windows-1250.  Standard library only.

    python3 data-src/build_collection.py            validate and write
    python3 data-src/build_collection.py --check    validate only

The page itself is previewed with the program's own tool on a built folder
(solvarin-db render FOLDER TITLE PORTIONS), so the word rules live once.

Exit status 0 when everything is fine, 1 on any problem (all problems found
are listed, each with its file and line).
"""

import calendar
import os
import xml.etree.ElementTree as ElementTree
import glob
import re
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# jednostki.txt first, then every jednostki-*.txt in name order; likewise every
# skladniki-*.txt and energia-*.txt, so a new chapter can bring files of its own.
UNITS_FILE = os.path.join(HERE, "jednostki.txt")
UNIT_FILES = [UNITS_FILE] + sorted(glob.glob(os.path.join(HERE, "jednostki-*.txt")))
INGREDIENT_FILES = sorted(glob.glob(os.path.join(HERE, "skladniki-*.txt")))
ENERGY_FILES = sorted(glob.glob(os.path.join(HERE, "energia-*.txt")))
RECIPES_DIR = os.path.join(HERE, "recipes")

DATABASES = {1: "db1.xml", 2: "db2.xml", 3: "db3g.xml", 4: "db4.xml"}

CATEGORIES = [
    "Zupy", "Pierogi i kluski", "Dania mięsne", "Drób", "Ryby",
    "Dania jarskie", "Sałatki i surówki", "Przystawki", "Sosy", "Ciasta",
    "Desery", "Przetwory", "Napoje", "Śniadania", "Kuchnia świąteczna",
    "Dania z ziemniaków", "Kasze i ryż", "Kuchnia świata",
    "Dla dzieci", "Z grilla", "Na przyjęcie",
]

REQUIRED = ["tytul", "autor", "tervina", "ocena", "data",
            "porcje", "czas", "kategorie"]
# kalorie is written only in a recipe without ingredient lines (a $$ block); for all
# others the builder computes it from the lines and the energy table.
SINGLE_KEYS = set(REQUIRED) | {"kalorie"}
MIN_KCAL, MAX_KCAL = 10, 2500
REPEATED_KEYS = {"skladnik", "opis"}

MIN_DESCRIPTION_PIECES = 2
MIN_DESCRIPTION_WORDS = 40
MAX_CATEGORIES = 3

QUANTITY_RE = re.compile(r"^(?:[1-9][0-9]*|[1-9][0-9]* [1-9][0-9]*/[1-9][0-9]*|"
                         r"[1-9][0-9]*/[1-9][0-9]*|[0-9]+,[0-9]+)$")
DATE_RE = re.compile(r"^([0-9]{2})-([0-9]{2})-([0-9]{4})$")
TIME_RE = re.compile(r"^([0-9]{1,2}):([0-9]{2})$")
SHARE_RE = re.compile(r"^([0-9]{1,3})%$")
FILE_RE = re.compile(r"^([1-4])-[a-z0-9_-]+\.txt$")

# Characters a recipe title may not hold: it becomes a Windows file name.
TITLE_FORBIDDEN = set('\\/:*?"<>|')
# Attribute values are read raw by the program: no references, no quotes.
ATTRIBUTE_FORBIDDEN = set('&<>"')


class Problems:
    def __init__(self):
        self.items = []

    def add(self, where, message):
        self.items.append("%s: %s" % (where, message))

    def __bool__(self):
        return bool(self.items)


def rel(path):
    return os.path.relpath(path, ROOT)


def read_lines(path, problems):
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        problems.add(rel(path), "cannot read: %s" % e)
        return []
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.add(rel(path), "not UTF-8: %s" % e)
        return []
    if text.startswith("\ufeff"):
        text = text[1:]
    return text.replace("\r\n", "\n").replace("\r", "\n").split("\n")


def encodable(text):
    try:
        text.encode("cp1250")
        return True
    except UnicodeEncodeError:
        return False


def check_text(where, what, value, problems, attribute=True):
    if not encodable(value):
        bad = "".join(sorted({c for c in value if not encodable(c)}))
        problems.add(where, "%s has characters outside Windows-1250: %r" % (what, bad))
    if any(ord(c) < 32 for c in value):
        problems.add(where, "%s holds a control character" % what)
    if attribute:
        bad = "".join(sorted(set(value) & ATTRIBUTE_FORBIDDEN))
        if bad:
            problems.add(where, "%s holds %r, not allowed in an attribute value" % (what, bad))


def ascii_upper(s):
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in s)


# ---------------------------------------------------------------- dictionaries

def read_dictionary(path, problems, required=True):
    """Entries in file order: list of (key, forms tuple, where)."""
    if not os.path.exists(path):
        if required:
            problems.add(rel(path), "missing")
        return []
    entries = []
    for number, line in enumerate(read_lines(path, problems), 1):
        where = "%s:%d" % (rel(path), number)
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        fields = [f.strip() for f in stripped.split("|")]
        if len(fields) != 5:
            problems.add(where, "expected 5 fields 'nazwa | m.lp | m.lm | d.lm | d.lp', got %d"
                         % len(fields))
            continue
        for name, value in zip(("nazwa", "m.lp", "m.lm", "d.lm", "d.lp"), fields):
            if not value:
                problems.add(where, "empty %s" % name)
            check_text(where, name, value, problems)
        entries.append((fields[0], tuple(fields), where))
    return entries


def merge_dictionary(sources, problems):
    """sources: list of entry lists in priority order. First wins; an identical
    duplicate from a later source is skipped; any other duplicate (also one that
    differs only in ASCII letter case) is an error."""
    merged = []
    seen = {}  # ascii-upper key -> (fields, where, source index)
    for index, entries in enumerate(sources):
        for key, fields, where in entries:
            folded = ascii_upper(key)
            if folded in seen:
                first_fields, first_where, first_index = seen[folded]
                if fields == first_fields and index != first_index:
                    continue
                if fields == first_fields:
                    problems.add(where, "'%s' repeats the entry of %s" % (key, first_where))
                else:
                    problems.add(where, "'%s' conflicts with the entry of %s" % (key, first_where))
                continue
            seen[folded] = (fields, where, index)
            merged.append(fields)
    return merged


# ---------------------------------------------------------------- energy table

# Grams in the metric units, whatever the ingredient.
METRIC_GRAMS = {"g": Fraction(1), "dag": Fraction(10), "kg": Fraction(1000)}
METRIC_ML = {"ml": Fraction(1), "l": Fraction(1000)}
NUMBER_RE = re.compile(r"^[0-9]+(?:,[0-9]+)?$")


def number_value(text):
    whole, _, frac = text.partition(",")
    return Fraction(int(whole)) + (Fraction(int(frac), 10 ** len(frac)) if frac else 0)


class EnergyTable:
    """kcal per 100 g and grams per unit of every ingredient weighed on a line.

    Entry:   nazwa | kcal w 100 g | jednostka=gramy; jednostka=gramy ...
    `ml=` gives grams per millilitre (the density); volume units then follow from
    the `@ml` line (millilitres in a szklanka, łyżka, ...).  `@g` gives grams for a
    unit whatever the ingredient (a szczypta), used where an entry gives none."""

    def __init__(self):
        self.kcal = {}       # name -> Fraction kcal per 100 g
        self.grams = {}      # name -> {unit: Fraction grams}
        self.where = {}
        self.ml_per_unit = dict(METRIC_ML)
        self.default_grams = {}

    def read(self, path, problems, units):
        for number, line in enumerate(read_lines(path, problems), 1):
            where = "%s:%d" % (rel(path), number)
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            fields = [f.strip() for f in stripped.split("|")]
            if fields[0] in ("@ml", "@g"):
                if len(fields) != 2:
                    problems.add(where, "expected '%s | jednostka=liczba; ...'" % fields[0])
                    continue
                target = self.ml_per_unit if fields[0] == "@ml" else self.default_grams
                for unit, value in self.pairs(fields[1], where, problems, units):
                    if unit in target:
                        problems.add(where, "'%s' given twice for %s" % (unit, fields[0]))
                    target[unit] = value
                continue
            if len(fields) not in (2, 3):
                problems.add(where, "expected 'nazwa | kcal w 100 g | jednostka=gramy; ...'")
                continue
            name = fields[0]
            if name in self.kcal:
                problems.add(where, "'%s' already has an entry at %s" % (name, self.where[name]))
                continue
            if not NUMBER_RE.match(fields[1]):
                problems.add(where, "kcal in 100 g must be a number (0, 343 or 0,5), got '%s'"
                             % fields[1])
                continue
            self.kcal[name] = number_value(fields[1])
            self.where[name] = where
            self.grams[name] = {}
            if len(fields) == 3 and fields[2]:
                for unit, value in self.pairs(fields[2], where, problems, units, allow_ml=True):
                    if unit in self.grams[name]:
                        problems.add(where, "'%s' given twice" % unit)
                    self.grams[name][unit] = value

    @staticmethod
    def pairs(text, where, problems, units, allow_ml=False):
        result = []
        for item in [i.strip() for i in text.split(";")]:
            unit, sep, value = [x.strip() for x in item.partition("=")]
            if not sep or not NUMBER_RE.match(value) or number_value(value) <= 0:
                problems.add(where, "'%s' should read 'jednostka=liczba' (łyżka=15)" % item)
                continue
            if unit not in units and not (allow_ml and unit == "ml"):
                problems.add(where, "unit '%s' is not in jednostki*.txt" % unit)
                continue
            if unit in METRIC_GRAMS or (unit in METRIC_ML and not allow_ml) or unit == "l":
                problems.add(where, "'%s' converts by itself; give 'ml=' for a density" % unit)
                continue
            result.append((unit, number_value(value)))
        return result

    def line_grams(self, quantity, unit, name):
        """Grams of one ingredient line, or None with the reason."""
        if name not in self.kcal:
            return None, "no entry for '%s' in energia-*.txt" % name
        own = self.grams[name]
        if unit in METRIC_GRAMS:
            return quantity * METRIC_GRAMS[unit], None
        if unit in own:
            return quantity * own[unit], None
        if "ml" in own and unit in self.ml_per_unit:
            return quantity * self.ml_per_unit[unit] * own["ml"], None
        if unit in self.default_grams:
            return quantity * self.default_grams[unit], None
        return None, ("cannot turn '%s' of '%s' into grams: give '%s=gramy'%s in its energy entry"
                      % (unit, name, unit, " or 'ml=gęstość'" if unit in self.ml_per_unit else ""))


def compute_kalorie(r, energy, problems):
    """kcal per portion from the lines: every line with an amount counts in full or
    by its eaten share (fat for deep frying, a pickle's brine), lines without one
    (do smaku) count nothing; rounded to the nearest 10."""
    total = Fraction(0)
    ok = True
    for (ilosc, jednostka, nazwa, _, where), share in zip(r.lines, r.shares):
        if not jednostka or not valid_quantity(ilosc):
            continue
        grams, why = energy.line_grams(quantity_value(ilosc), jednostka, nazwa)
        if grams is None:
            problems.add(where, why)
            ok = False
            continue
        total += grams * energy.kcal[nazwa] / 100 * share
    porcje = r.fields.get("porcje", ("", ""))[0]
    if not ok or not re.match(r"^[1-9][0-9]*$", porcje):
        return None
    per_portion = total / int(porcje)
    rounded = max(MIN_KCAL, int((per_portion + 5) // 10) * 10)
    if rounded > MAX_KCAL:
        problems.add(r.where, "%d kcal a portion: more than %d; give more portions"
                     % (rounded, MAX_KCAL))
        return None
    return rounded


# ---------------------------------------------------------------- recipes

class Recipe:
    def __init__(self, where, database, source):
        self.where = where
        self.database = database
        self.source = source
        self.fields = {}
        self.lines = []        # (ilosc, jednostka, nazwa, uwagi, where)
        self.shares = []       # per line: the part that is eaten, for the kalorie
        self.opis = []
        self.categories = []


def parse_recipe_file(path, database, problems):
    recipes = []
    current = None
    for number, line in enumerate(read_lines(path, problems), 1):
        where = "%s:%d" % (rel(path), number)
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        if stripped == "[przepis]":
            current = Recipe(where, database, path)
            recipes.append(current)
            continue
        if current is None:
            problems.add(where, "text before the first [przepis]")
            continue
        key, sep, value = stripped.partition(":")
        key = key.strip()
        value = value.strip()
        if not sep:
            problems.add(where, "expected 'klucz: wartość'")
        elif key in SINGLE_KEYS:
            if key in current.fields:
                problems.add(where, "'%s' given twice" % key)
            current.fields[key] = (value, where)
        elif key == "skladnik":
            parts = [p.strip() for p in value.split("|")]
            if len(parts) == 3:
                parts.append("")
            share = Fraction(1)
            if len(parts) == 5:
                m = SHARE_RE.match(parts[4])
                if not m or not 0 <= int(m.group(1)) <= 100:
                    problems.add(where, "the fifth field is the eaten share, 0%% to 100%%, got '%s'"
                                 % parts[4])
                    continue
                share = Fraction(int(m.group(1)), 100)
                parts.pop()
            if len(parts) != 4:
                problems.add(where, "skladnik needs 'ILOSC | JEDNOSTKA | NAZWA [| UWAGI [| N%]]'")
                continue
            current.lines.append((parts[0], parts[1], parts[2], parts[3], where))
            current.shares.append(share)
        elif key == "opis":
            current.opis.append((value, where))
        else:
            problems.add(where, "unknown key '%s'" % key)
    return recipes


def valid_quantity(text):
    return bool(QUANTITY_RE.match(text)) and quantity_value(text) > 0


def quantity_value(text):
    """Exact value of a quantity text as the program reads it (5 decimals kept)."""
    text = text.strip()
    if not text:
        return Fraction(0)
    if "/" in text:
        whole = 0
        if " " in text:
            w, text = text.split(" ", 1)
            whole = int(w or 0)
        n, d = text.split("/")
        n = int(n or 0)
        d = int(d or 0)
        if d == 0:
            return Fraction(0)
        return Fraction(n + whole * d, d)
    t = text.replace(",", ".")
    if "." in t:
        a, b = t.split(".", 1)
        b = (b + "00000")[:5]
        return Fraction(int(a or 0) * 100000 + int(b or 0), 100000)
    return Fraction(int(t))


def validate_recipe(r, units, ingredients, problems):
    f = r.fields
    for key in REQUIRED:
        if key not in f or not f[key][0]:
            problems.add(r.where, "recipe lacks '%s'" % key)
    for key, (value, where) in f.items():
        check_text(where, key, value, problems)

    title = f.get("tytul", ("", r.where))[0]
    if title and (set(title) & TITLE_FORBIDDEN or title != title.strip() or title.endswith(".")):
        problems.add(f["tytul"][1], "title '%s' cannot serve as a file name" % title)

    if r.lines and "kalorie" in f:
        problems.add(f["kalorie"][1], "kalorie is computed from the ingredient lines: "
                     "remove it (only a recipe with a $$ block states it)")
    elif not r.lines and "kalorie" not in f:
        problems.add(r.where, "a recipe with a $$ block states its kalorie")
    elif "kalorie" in f:
        value, where = f["kalorie"]
        if not re.match(r"^[1-9][0-9]*$", value) or not MIN_KCAL <= int(value) <= MAX_KCAL:
            problems.add(where, "kalorie must be a whole number of kcal per portion (%d-%d)"
                         % (MIN_KCAL, MAX_KCAL))
    if "data" in f:
        value, where = f["data"]
        m = DATE_RE.match(value)
        ok = False
        if m:
            day, month, year = int(m.group(1)), int(m.group(2)), int(m.group(3))
            ok = (1 <= month <= 12 and 1 <= day <= calendar.monthrange(year, month)[1]
                  and 2000 <= year <= 2030)
        if not ok:
            problems.add(where, "data must be a valid date dd-mm-yyyy, got '%s'" % value)
    if "czas" in f:
        value, where = f["czas"]
        m = TIME_RE.match(value)
        if not m or int(m.group(1)) > 23 or int(m.group(2)) > 59 or value == "0:00":
            problems.add(where, "czas must be H:MM with hours 0-23, got '%s'" % value)
        elif value == "0:45":
            problems.add(where, "czas 0:45 falls between the time search's bands: write 0:40 or 0:50")
    if "porcje" in f:
        value, where = f["porcje"]
        if not re.match(r"^[1-9][0-9]*$", value) or int(value) > 50:
            problems.add(where, "porcje must be a whole number 1-50, got '%s'" % value)
    if "kategorie" in f:
        value, where = f["kategorie"]
        names = [c.strip() for c in value.split(";")]
        if any(not n for n in names):
            problems.add(where, "empty category name")
        for n in names:
            if n and n not in CATEGORIES:
                problems.add(where, "unknown category '%s'" % n)
        if len(set(names)) != len(names):
            problems.add(where, "category given twice")
        if not 1 <= len(names) <= MAX_CATEGORIES:
            problems.add(where, "give 1 to %d categories" % MAX_CATEGORIES)
        r.categories = names

    for ilosc, jednostka, nazwa, uwagi, where in r.lines:
        if not nazwa:
            problems.add(where, "ingredient without a name")
        check_text(where, "ilosc", ilosc, problems)
        check_text(where, "jednostka", jednostka, problems)
        check_text(where, "nazwa", nazwa, problems)
        check_text(where, "uwagi", uwagi, problems, attribute=False)
        if ilosc and not valid_quantity(ilosc):
            problems.add(where, "'%s' is not a quantity (write 2, 1 1/2, 3/4 or 0,5)" % ilosc)
        if ilosc and not jednostka:
            problems.add(where, "a quantity needs a unit (countables take 'szt.')")
        if jednostka and not ilosc:
            problems.add(where, "a unit needs a quantity")
        if jednostka and jednostka not in units:
            problems.add(where, "unit '%s' is not in jednostki*.txt" % jednostka)
        if jednostka and nazwa and nazwa not in ingredients:
            problems.add(where, "ingredient '%s' is not in the ingredient dictionaries" % nazwa)

    pieces = [p for p, _ in r.opis]
    for piece, where in r.opis:
        if not piece:
            problems.add(where, "empty opis piece")
        check_text(where, "opis", piece, problems, attribute=False)
    if len(pieces) < MIN_DESCRIPTION_PIECES:
        problems.add(r.where, "description needs at least %d opis pieces" % MIN_DESCRIPTION_PIECES)
    joined = "\r\n".join(pieces)
    words = len(re.sub(r"\$\$:.*?\$\$", " ", joined, flags=re.S).split())
    if words < MIN_DESCRIPTION_WORDS:
        problems.add(r.where, "description of %d words: a cook needs at least %d"
                     % (words, MIN_DESCRIPTION_WORDS))
    if r.lines:
        if "$$" in joined:
            problems.add(r.where, "a recipe with ingredient lines must not carry a $$ block")
    else:
        start = joined.find("$$:")
        end = joined.find("$$", start + 3) if start >= 0 else -1
        if start < 0 or end < 0:
            problems.add(r.where, "no ingredient lines and no '$$:...$$' block in the description")
        else:
            block = joined[start + 3:end]
            items = block.split(", ")
            if "\r\n" in block or any(not i.strip() or i != i.strip() for i in items):
                problems.add(r.where, "the $$ block must be one piece of items separated by ', '")
            if joined.count("$$") != 2:
                problems.add(r.where, "exactly one $$: ... $$ block expected")
            for piece, where in r.opis:
                if "$$" in piece and not (piece.startswith("$$:") and piece.endswith("$$")):
                    problems.add(where, "the $$ block is a piece of its own, with no text around "
                                 "it (the page shows that text as a stray row)")


# ---------------------------------------------------------------- writing

def attr(value):
    return value  # validated: no & < > " in it


def text(value):
    return value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def dictionary_entry(tag, fields):
    names = ("nazwa", "m.lp", "m.lm", "d.lm", "d.lp")
    return "    <%s %s/>" % (tag, " ".join('%s="%s"' % (n, attr(v)) for n, v in zip(names, fields)))


def render_database(units, ingredients, recipes):
    out = ['<?xml version="1.0" encoding="windows-1250"?>', "<MelvaroExpress>"]
    if units or ingredients:
        out.append("  <slowniki>")
        out.append("   <jednostki>")
        out.extend(dictionary_entry("jednostka", u) for u in units)
        out.append("   </jednostki>")
        out.append("   <skladniki>")
        out.extend(dictionary_entry("skladnik", s) for s in ingredients)
        out.append("   </skladniki>")
        out.append("  </slowniki>")
    out.append("  <przepisy>")
    for r in recipes:
        f = {k: v for k, (v, _) in r.fields.items()}
        head = " ".join('%s="%s"' % (k, attr(f[k])) for k in
                        ("tytul", "autor", "tervina", "ocena", "kalorie", "data", "porcje", "czas"))
        out.append("    <przepis %s>" % head)
        for c in r.categories:
            out.append('      <kategoria nazwa="%s"/>' % attr(c))
        for ilosc, jednostka, nazwa, uwagi, _ in r.lines:
            out.append('      <skladnik nazwa="%s" ilosc="%s" jednostka="%s">%s</skladnik>'
                       % (attr(nazwa), attr(ilosc), attr(jednostka), text(uwagi)))
        out.append("      <opis>%s</opis>" % "<br/>".join(text(p) for p, _ in r.opis))
        out.append("    </przepis>")
    out.append("  </przepisy>")
    out.append("</MelvaroExpress>")
    return ("\r\n".join(out) + "\r\n").encode("cp1250")


def verify_output(filename, content, recipes):
    """Parse the written bytes back: well formed, and the recipes and pieces all there."""
    root = ElementTree.fromstring(content)
    found = root.findall("przepisy/przepis")
    if root.tag != "MelvaroExpress" or len(found) != len(recipes):
        raise SystemExit("internal error: %s does not read back" % filename)
    for element, r in zip(found, recipes):
        pieces = [t for t in ([element.find("opis").text] +
                              [br.tail for br in element.find("opis")]) if t]
        if (element.get("tytul") != r.fields["tytul"][0]
                or len(element.findall("skladnik")) != len(r.lines)
                or pieces != [p for p, _ in r.opis]):
            raise SystemExit("internal error: %s: '%s' does not read back"
                             % (filename, r.fields["tytul"][0]))


# ---------------------------------------------------------------- main

def main(argv):
    check_only = "--check" in argv
    unknown = [a for a in argv if a != "--check"]
    if unknown:
        print("usage: build_collection.py [--check]  (preview a page with "
              "solvarin-db render FOLDER TITLE PORTIONS)", file=sys.stderr)
        return 2

    problems = Problems()
    unit_sources = [read_dictionary(p, problems, required=(i == 0))
                    for i, p in enumerate(UNIT_FILES)]
    units = merge_dictionary(unit_sources, problems)
    ingredient_sources = [read_dictionary(p, problems, required=(i == 0))
                          for i, p in enumerate(INGREDIENT_FILES)]
    ingredients = merge_dictionary(ingredient_sources, problems)
    unit_map = {u[0]: u for u in units}
    ingredient_map = {s[0]: s for s in ingredients}

    recipes = []
    if not os.path.isdir(RECIPES_DIR):
        problems.add(rel(RECIPES_DIR), "missing")
    else:
        for name in sorted(os.listdir(RECIPES_DIR)):
            path = os.path.join(RECIPES_DIR, name)
            m = FILE_RE.match(name)
            if not m:
                problems.add(rel(path), "recipe files are named N-chapter.txt with N 1 to 4")
                continue
            recipes.extend(parse_recipe_file(path, int(m.group(1)), problems))

    energy = EnergyTable()
    if not ENERGY_FILES:
        problems.add(rel(HERE), "no energia-*.txt energy table")
    for path in ENERGY_FILES:
        energy.read(path, problems, unit_map)
    for name in sorted(set(energy.kcal) - set(ingredient_map)):
        problems.add(energy.where[name], "'%s' is not in the ingredient dictionaries" % name)

    titles = {}
    for r in recipes:
        validate_recipe(r, unit_map, ingredient_map, problems)
        if r.lines:
            computed = compute_kalorie(r, energy, problems)
            if computed is not None:
                r.fields["kalorie"] = (str(computed), r.where)
        title = r.fields.get("tytul", ("", ""))[0]
        if title:
            folded = title.casefold()
            if folded in titles:
                problems.add(r.fields["tytul"][1], "title '%s' already used at %s" % (title, titles[folded]))
            else:
                titles[folded] = r.fields["tytul"][1]

    if problems:
        for p in problems.items:
            print(p, file=sys.stderr)
        print("%d problem(s) found; nothing written." % len(problems.items), file=sys.stderr)
        return 1

    used_units = {j for r in recipes for _, j, _, _, _ in r.lines if j}
    used_ingredients = {n for r in recipes for _, j, n, _, _ in r.lines if j}
    unused = sorted(set(unit_map) - used_units)

    if not check_only:
        data_dir = os.path.join(ROOT, "data")
        os.makedirs(data_dir, exist_ok=True)
        for number, filename in sorted(DATABASES.items()):
            chosen = [r for r in recipes if r.database == number]
            content = render_database(units if number == 1 else [],
                                      ingredients if number == 1 else [], chosen)
            verify_output(filename, content, chosen)
            with open(os.path.join(data_dir, filename), "wb") as f:
                f.write(content)

    print("%s %d units, %d ingredient names (%d used on lines with a unit)"
          % ("checked:" if check_only else "written:", len(units), len(ingredients),
             len(used_ingredients)))
    for number, filename in sorted(DATABASES.items()):
        chosen = [r for r in recipes if r.database == number]
        embedded = sum(1 for r in chosen if not r.lines)
        print("  data/%-9s %4d recipes (%d with a $$ block)" % (filename, len(chosen), embedded))
    print("  total     %4d recipes" % len(recipes))
    counts = {c: 0 for c in CATEGORIES}
    for r in recipes:
        for c in r.categories:
            counts[c] += 1
    print("categories (%d in use):" % sum(1 for c in counts.values() if c))
    for c in CATEGORIES:
        print("  %-20s %4d" % (c, counts[c]))
    if unused:
        print("units not used by any recipe: %s" % ", ".join(unused))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
