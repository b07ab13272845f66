#pragma once
// The nutrition table: what 100 g of each ingredient holds, its unit weights, shares,
// allergens and diet words, read from the delivered data/wartosci.txt (Windows-1250).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace solvarin {

// The nutrients of a label, in the label's order.
enum class Nutrient { Energy, Fat, Saturated, Carbs, Sugars, Fibre, Protein, Salt };
inline constexpr std::size_t kNutrientCount = 8;
using NutrientValues = std::array<double, kNutrientCount>;

// The fourteen allergens a food label must name, in the order the page lists them.
enum class Allergen {
    Gluten,
    Crustaceans,
    Eggs,
    Fish,
    Peanuts,
    Soya,
    Milk,
    Nuts,
    Celery,
    Mustard,
    Sesame,
    Sulphites,
    Lupin,
    Molluscs
};
inline constexpr std::size_t kAllergenCount = 14;

// One ingredient. Invariant: shares are 0 to 100, values are not negative.
struct NutritionRow {
    NutrientValues per100g{};                      // per 100 g of the edible part
    int edible = 100;                              // percent of the amount as bought that is eaten
    int kept = 100;                                // percent that stays in the dish
    std::unordered_map<std::string, double> units; // grams in one unit as bought; "ml": density
    uint16_t allergens = 0;                        // bit per Allergen
    bool meat = false;                             // meat, fish or gelatine
    bool animal = false;                           // of animals, not meat (eggs, milk, honey)
    bool lactose = false;
    std::string source;
};

// A phrase of a line's remark that sets the kept share whatever the ingredient.
struct RemarkShare {
    std::string phrase;
    int kept = 100;
};

// Invariant: rows are keyed by the ASCII upper case of the name, as the dictionary keys them.
class NutritionTable {
public:
    // The row of the ingredient named so (ASCII letter case ignored), or nullptr.
    const NutritionRow* Find(std::string_view nazwa) const;
    // Millilitres in a volume unit (szklanka, łyżka ...), 0 when the unit is none.
    double MillilitresIn(std::string_view jednostka) const;
    // Grams of a unit for any ingredient (szczypta), 0 when none is given.
    double GramsOfAnyIn(std::string_view jednostka) const;
    // The kept share a remark sets, or -1 when no phrase of the table is in it.
    int KeptByRemark(std::string_view uwagi) const;
    // The eaten share the delivered sources give the `line`-th (from 1) ingredient line of the
    // recipe so titled, or -1 when they give none or that line is no longer `nazwa`.
    int EatenShareOf(std::string_view tytul, std::size_t line, std::string_view nazwa) const;
    std::size_t size() const { return rows_.size(); }

    // Reads the table's text; throws Error naming the line when a line is malformed.
    static NutritionTable Parse(std::string_view text);

private:
    std::unordered_map<std::string, NutritionRow> rows_;
    std::unordered_map<std::string, double> millilitres_;
    std::unordered_map<std::string, double> gramsOfAny_;
    std::vector<RemarkShare> remarkShares_;
    // Keyed by title, NUL, line number; the value is the line's name and its eaten share.
    std::unordered_map<std::string, std::pair<std::string, int>> lineShares_;
};

// Reads and parses the file; throws FileError when it cannot be read, Error when malformed.
NutritionTable LoadNutritionTable(const std::filesystem::path& path);

// The Polish name of an allergen as a label gives it (Windows-1250).
std::string_view AllergenName(Allergen allergen);

} // namespace solvarin
