// nutrition: what a portion of a recipe holds, and which recipes state kcal far from it.
#include <cmath>
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/model/program_folder.h"
#include "core/nutrition/nutrition_label.h"
#include "core/nutrition/portion_nutrition.h"
#include "core/render/portions.h"
#include "core/text/text.h"
#include "folder_load.h"

namespace solvarin::tool {

namespace {

void Print(const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

// "name<TAB>value<TAB>unit" per nutrient, then allergen, diet and missing lines, UTF-8.
std::string PortionText(const PortionNutrition& p) {
    std::string out;
    // With no ingredient counted the nutrient rows are left out rather than printed as values; the
    // missing lines below still name what was not found.
    if (p.counted > 0) {
        for (std::size_t i = 0; i < kNutrientCount; ++i) {
            // The index serves as both the enum value and the position in p.values, so Nutrient
            // must run from 0 without gaps, in the order of that array.
            const auto n = static_cast<Nutrient>(i);
            out += Cp1250ToUtf8(NutrientName(n)) + "\t" + Cp1250ToUtf8(LabelValue(n, p.values[i])) +
                   "\t" + std::string(NutrientUnit(n)) + "\n";
        }
    }
    for (Allergen a : p.allergens)
        out += "allergen\t" + Cp1250ToUtf8(AllergenName(a)) + "\n";
    for (Diet d : p.diets)
        out += "diet\t" + Cp1250ToUtf8(DietName(d)) + "\n";
    for (const std::string& m : p.missing)
        out += "missing\t" + Cp1250ToUtf8(m) + "\n";
    return out;
}

// "TITLE<TAB>stated<TAB>computed" for every recipe whose stated kcal is off by over a quarter.
std::string CompareText(const TKolekcja& kolekcja, const NutritionTable& table) {
    std::string out;
    for (const TPrzepis& recipe : kolekcja.przepisy) {
        const PortionNutrition p = ComputePortion(recipe, table);
        // The recipe's stated figure is held against the portion just computed from the table, so
        // the computing has to come first.
        if (!StatedKcalDiffers(recipe, p))
            continue;
        const double kcal = p.values[static_cast<std::size_t>(Nutrient::Energy)];
        out += Cp1250ToUtf8(recipe.tytul) + "\t" + std::to_string(recipe.kalorie) + "\t" +
               Cp1250ToUtf8(LabelValue(Nutrient::Energy, kcal)) + "\n";
    }
    return out;
}

} // namespace

// nutrition DIR TITLE [PORTIONS] | nutrition --compare DIR
int Nutrition(const Args& args) {
    const bool compare = !args.empty() && args[0] == "--compare";
    // The conditional splits the whole test: --compare needs exactly one folder after it, the
    // other form a folder and a title with optional portions.
    if (compare ? args.size() != 2 : args.size() != 2 && args.size() != 3)
        return Usage();
    const ProgramFolder folder(args[compare ? 1 : 0]);
    TKolekcja& kolekcja = KeptCollection();
    bool whole = true;
    LoadFolder(folder.katalog(), kolekcja, whole);
    const NutritionTable table = LoadNutritionTable(folder.NutritionTable());
    if (compare) {
        Print(CompareText(kolekcja, table));
        return std::fflush(stdout) == 0 && whole ? 0 : 1;
    }
    // Titles in the collection are Windows-1250, so the argument is converted once and then
    // compared byte for byte; case and spaces must match.
    const std::string tytul = Utf8ToCp1250(args[1]);
    // Not const, because chosen portions are applied to the loaded recipe itself. The first recipe
    // with the title is used and later ones of the same name are not reached.
    for (TPrzepis& recipe : kolekcja.przepisy) {
        if (recipe.tytul != tytul)
            continue;
        // Must come before ComputePortion, which reads the recipe as this call leaves it.
        if (args.size() == 3)
            ApplyChosenPortions(recipe, PortionsBoxValue(args[2]));
        Print(PortionText(ComputePortion(recipe, table)));
        // Flushing here lets output that cannot be written show in the exit code, as does a folder
        // that did not load whole.
        return std::fflush(stdout) == 0 && whole ? 0 : 1;
    }
    std::fprintf(stderr, "solvarin-db: brak przepisu o tytule \u201E%s\u201D\n", args[1].c_str());
    return 1;
}

} // namespace solvarin::tool
