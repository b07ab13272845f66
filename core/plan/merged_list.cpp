/*
 * Adds up the ingredients of several planned recipes into one shopping list and writes it as table
 * rows or plain text. MergeShoppingList scales each line to the planned portions, collects it
 * under the ingredient's upper-cased name, and keeps exact fractions as running totals, one per
 * unit family or loose unit where the sums allow it. Only when all recipes are in does Finish turn
 * the totals into amounts in a readable unit. LineCells is the shared step behind both the rows
 * and the text, so the two show the same words. SetApartAtHome works on a finished list and has to
 * run before the tables are written to have an effect on them.
 */
#include "core/plan/merged_list.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "core/kitchen/line_kitchen_amount.h"
#include "core/text/polish_order.h"
#include "core/text/text.h"
#include "core/words/word_forms.h"

namespace solvarin {

namespace {

// A zero denominator also counts as no amount, so such a fraction never enters a total.
bool IsZero(const TIlosc& q) {
    return q.Licznik == 0 || q.Mianownik == 0;
}

// A running total of one ingredient in one family (counted in the family's counting unit)
// or in one unit outside the families (counted in that unit).
struct Total {
    // Null means a unit outside the families, and then `unit` decides which lines belong here.
    const UnitFamily* family = nullptr;
    std::string unit; // the unit outside the families, or the first unit met in the family
    bool oneUnit = true;
    TIlosc sum{0, 1};
};

// Everything gathered for one name. `bareUnit` comes from the first line without an amount and is
// shown only when no line gave an amount.
struct Ingredient {
    std::string nazwa;
    std::vector<Total> totals;
    std::string bareUnit;
    bool haveBare = false;
    std::vector<std::string> remarks;
};

// Planned portions over the recipe's own: 6 planned for a recipe of 4 gives 6/4, so 200 becomes
// 300. A recipe without portions cannot be inverted and is taken once, whatever number is planned.
TIlosc PlanFactor(const PlannedRecipe& planned) {
    TIlosc factor = TIlosc::Whole(1);
    if (planned.recipe->porcje.ToFloat() != 0.0) {
        TIlosc inverted = planned.recipe->porcje;
        inverted.Invert();
        factor = TIlosc{planned.portions, 1};
        factor.Multiply(inverted);
    }
    return factor;
}

// The total in the family's smallest unit; a family total that cannot be written there is
// never formed, so every total of a family can be written in BestUnit's fallback.
bool WritableInSmallest(const UnitFamily& family, const TIlosc& inBase) {
    return ScaleExact(inBase, 1, family.units.front().size).has_value();
}

// Converts the amount to the family's counting unit and adds it to the first total that can take
// it exactly. When none can, a new total is started, so an ingredient may end with several totals,
// even of one family.
void AddQuantity(Ingredient& ing, const TIlosc& q, const std::string& unit) {
    const UnitFamily* family = FamilyOf(unit);
    std::optional<TIlosc> counted = q;
    if (family != nullptr) {
        counted = ScaleExact(q, *UnitSize(unit), 1);
        if (counted && !WritableInSmallest(*family, *counted))
            counted.reset();
        if (!counted)
            family = nullptr; // kept as it stands, in its own unit
    }
    // Without an exact conversion the amount stays in its own unit, and as `family` is null by now
    // it joins only totals of that very unit.
    const TIlosc amount = counted ? *counted : q;
    for (Total& t : ing.totals) {
        if (t.family != family || (family == nullptr && t.unit != unit))
            continue;
        // A sum that cannot be formed exactly leaves this total untouched, and the loop goes on,
        // because a later total of the same kind may still have room.
        const std::optional<TIlosc> sum = AddExact(t.sum, amount);
        if (!sum || (family != nullptr && !WritableInSmallest(*family, *sum)))
            continue;
        t.sum = *sum;
        // Once a second unit has been added this stays false, and the total is then free to be
        // shown in another unit of the family.
        t.oneUnit = t.oneUnit && t.unit == unit;
        return;
    }
    Total fresh{family, unit, true, amount};
    fresh.sum.Reduce();
    ing.totals.push_back(std::move(fresh));
}

void AddRemark(Ingredient& ing, const std::string& uwagi) {
    if (!uwagi.empty() &&
        std::find(ing.remarks.begin(), ing.remarks.end(), uwagi) == ing.remarks.end())
        ing.remarks.push_back(uwagi);
}

MergedAmount Written(const Total& t) {
    if (t.family == nullptr)
        return {t.sum, t.unit};
    // A total met in one unit only is shown in that unit; a mixed one gets the unit BestUnit finds
    // easiest to read.
    const std::string_view unit = BestUnit(*t.family, t.sum, t.oneUnit ? t.unit : "");
    std::optional<TIlosc> q = ScaleExact(t.sum, 1, *UnitSize(unit));
    return {q ? *q : t.sum, std::string(unit)};
}

MergedLine Finish(const Ingredient& ing) {
    MergedLine line;
    line.nazwa = ing.nazwa;
    for (const Total& t : ing.totals)
        line.amounts.push_back(Written(t));
    if (line.amounts.empty())
        line.jednostka = ing.bareUnit;
    for (const std::string& r : ing.remarks) {
        if (!line.uwagi.empty())
            line.uwagi += "; ";
        line.uwagi += r;
    }
    return line;
}

// At least one whole unit and no parts finer than quarters: 3/2 passes, 1/2 is too small and 6/5
// has too fine a denominator.
bool CookFriendly(const TIlosc& q) {
    return q.Licznik >= q.Mianownik && q.Mianownik >= 1 && q.Mianownik <= 4;
}

// The amount, the unit words and the ingredient's form of a merged line, as a row shows them.
struct Cells {
    std::string amount, unit, name;
};

Cells LineCells(const MergedLine& line, const TKolekcja& dicts, bool kitchen) {
    TSkladnik word{line.nazwa, {}, line.jednostka, {}};
    std::string amount, unit, note;
    bool first = true;
    for (MergedAmount a : line.amounts) {
        if (kitchen) {
            KitchenMeasure m = LineKitchenAmount(a.ilosc, a.jednostka, line.nazwa, dicts);
            a = {m.amount, std::move(m.unit)};
            note = std::move(m.note);
        }
        word.ilosc = a.ilosc;
        word.jednostka = a.jednostka;
        TIlosc shown = a.ilosc;
        // The first amount fills the amount cell; later ones are appended to the unit cell after a
        // plus sign, so the row keeps its columns however many totals there are.
        if (first) {
            first = false;
            amount = shown.ToText();
            unit = UnitWord(a.ilosc, &word, dicts);
        } else {
            unit += " + " + shown.ToText() + " " + UnitWord(a.ilosc, &word, dicts);
        }
    }
    if (line.amounts.empty())
        unit = line.jednostka;
    // With several amounts, the form of the name follows the last of them.
    std::string name = IngredientWord(word.ilosc, word, dicts);
    // In kitchen amounts a lone count reads as the page's does: "6 jajek", not "6 szt. jajek".
    if (kitchen && line.amounts.size() == 1 && word.jednostka == "szt.") {
        // An empty counted word leaves the unit and name as they were. Otherwise the unit goes,
        // and the kitchen note has to be added again, as the new name replaces the old one.
        if (std::string counted = CountedWord(word.ilosc, word, dicts); !counted.empty()) {
            unit.clear();
            name = note.empty() ? std::move(counted) : counted + " " + note;
        }
    }
    return {std::move(amount), std::move(unit), std::move(name)};
}

std::string Row(const MergedLine& line, const TKolekcja& dicts, bool kitchen) {
    const Cells cells = LineCells(line, dicts, kitchen);
    std::string row =
        "<tr><td>" + cells.amount + "</td><td>" + cells.unit + "</td><td>" + cells.name + "</td>";
    if (!line.uwagi.empty())
        row += "<td>" + line.uwagi + "</td>";
    return row + "</tr>";
}

} // namespace

std::string_view BestUnit(const UnitFamily& family, const TIlosc& inBase,
                          std::string_view onlyUnit) {
    // The single unit met is kept even when the number is awkward in it, such as a small fraction.
    for (const FamilyUnit& u : family.units)
        if (u.nazwa == onlyUnit)
            return u.nazwa;
    // Tried from the last unit to the first, which relies on the family listing its units from
    // small to large. With sizes 1, 10 and 1000, a total of 1500 is 3/2 of the largest and takes
    // it; 700 is only 7/10 of it and becomes 70 of the middle one.
    for (auto u = family.units.rbegin(); u != family.units.rend(); ++u) {
        const std::optional<TIlosc> q = ScaleExact(inBase, 1, u->size);
        if (q && CookFriendly(*q))
            return u->nazwa;
    }
    return family.units.front().nazwa;
}

MergedList MergeShoppingList(std::span<const PlannedRecipe> plan) {
    std::vector<Ingredient> ingredients;
    // Holds positions, not pointers, because `ingredients` may move its elements as it grows.
    std::unordered_map<std::string, std::size_t> byName;
    MergedList list;
    for (const PlannedRecipe& planned : plan) {
        const TPrzepis& recipe = *planned.recipe;
        // A recipe without lines gives nothing to add, so its title is listed instead, once even
        // if it is planned twice.
        if (recipe.skladniki.empty()) {
            if (std::find(list.withoutLines.begin(), list.withoutLines.end(), recipe.tytul) ==
                list.withoutLines.end())
                list.withoutLines.push_back(recipe.tytul);
            continue;
        }
        const TIlosc factor = PlanFactor(planned);
        for (const TSkladnik& line : recipe.skladniki) {
            // The position stored is the one the new element gets in the push_back below, so the
            // two must stay together. The first spelling met is the one shown.
            auto [it, added] = byName.try_emplace(AsciiUpper(line.nazwa), ingredients.size());
            if (added)
                ingredients.push_back(Ingredient{line.nazwa, {}, {}, false, {}});
            // Taken only after the push_back, which could leave an earlier reference dangling.
            Ingredient& ing = ingredients[it->second];
            TIlosc scaled = line.ilosc;
            scaled.Multiply(factor);
            if (IsZero(scaled)) {
                if (!ing.haveBare)
                    ing.bareUnit = line.jednostka;
                ing.haveBare = true;
            } else {
                AddQuantity(ing, scaled, line.jednostka);
            }
            AddRemark(ing, line.uwagi);
        }
    }
    list.lines.reserve(ingredients.size());
    for (const Ingredient& ing : ingredients)
        list.lines.push_back(Finish(ing));
    // Names that compare equal stay in the order the plan first used them.
    std::stable_sort(
        list.lines.begin(), list.lines.end(),
        [](const MergedLine& a, const MergedLine& b) { return PolishLess(a.nazwa, b.nazwa); });
    return list;
}

namespace {

std::string Table(const std::vector<MergedLine>& lines, const TKolekcja& dicts, bool kitchen) {
    std::string table = "<table>";
    for (const MergedLine& line : lines)
        table += Row(line, dicts, kitchen);
    return table + "</table>";
}

} // namespace

std::string MergedTable(const MergedList& list, const TKolekcja& dicts, bool kitchen) {
    return Table(list.lines, dicts, kitchen);
}

std::string AtHomeTable(const MergedList& list, const TKolekcja& dicts, bool kitchen) {
    return Table(list.atHome, dicts, kitchen);
}

std::string MergedLineText(const MergedLine& line, const TKolekcja& dicts, bool kitchen) {
    const Cells cells = LineCells(line, dicts, kitchen);
    std::string text;
    // Empty cells are passed over, so a line without an amount starts with its unit or name and
    // gets no stray space.
    for (const std::string* part : {&cells.amount, &cells.unit, &cells.name}) {
        if (part->empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += *part;
    }
    if (!line.uwagi.empty())
        text += " (" + line.uwagi + ")";
    return text;
}

void SetApartAtHome(MergedList& list, const std::vector<std::string>& pantry) {
    std::unordered_set<std::string> keys;
    for (const std::string& name : pantry)
        keys.insert(AsciiUpper(name));
    std::vector<MergedLine> toBuy;
    // Each line moves to one of the two lists and the sorted order holds within both. `atHome` is
    // added to, not replaced, so lines set apart by an earlier call remain.
    for (MergedLine& line : list.lines)
        (keys.count(AsciiUpper(line.nazwa)) ? list.atHome : toBuy).push_back(std::move(line));
    list.lines = std::move(toBuy);
}

} // namespace solvarin
