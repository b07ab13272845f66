#pragma once
// A Polish ingredient line as cooks write it ("1 1/2 szklanki mąki pszennej") read into our
// line: quantity, unit and ingredient from the dictionaries, the rest as the remark.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/collection.h"

namespace solvarin {

// One line as read. `skladnik` is always a line that renders the cook's text back: when the
// unit or the ingredient is not found, the words not understood stay in `nazwa`.
struct ReadLine {
    TSkladnik skladnik;
    // True when the ingredient was not found, a quantity stands without a unit that the
    // ingredient could take (a bulk ingredient counted in pieces), or an amount did not read:
    // the cook should look.
    bool marked = false;
    // The whole line as it was given (Windows-1250), kept beside what was read of it so no
    // word of the cook's source is ever lost.
    std::string original;
    // The group heading the line stands under ("Ciasto", "Na krem"), empty outside groups.
    std::string section;
};

// The heading's name (without the colon) when the line is a group heading: it ends with ":",
// holds no digit and at most five words ("Ciasto:", "Na krem:"); nullopt for any other line.
std::optional<std::string> GroupHeading(std::string_view line);

// Invariant: the indexes hold every form (nazwa, m_lp, m_lm, d_lm, d_lp) of every entry of
// the dictionaries it was made from, lower-cased, trailing full stops dropped; the reader
// refers to those dictionaries and must not outlive them.
class IngredientLineReader {
public:
    explicit IngredientLineReader(const TKolekcja& dicts);

    // Reads one Windows-1250 line (see FoldToCp1250 for web text) as one ingredient. The
    // quantity: digits as TIlosc::Parse reads them ("1 1/2", "1,5", "1/2"), "1 i 1/2", the
    // words "pół", "półtora"/"półtorej", "ćwierć" and the small numerals; a range "2-3" takes
    // its upper end and a product "2 x 400" its value, each kept as written in the remark, as
    // are "ok.", "około", "dodatkowo" before it. A unit without a number counts 1 ("szczypta
    // soli"); a number without a unit before a counted ingredient takes "szt." ("3 jajka").
    // The unit is the word after the quantity in any of its forms or usual abbreviations
    // ("łyż.", "dkg", "opak."), a size word before it ("czubata", "niepełna") going to the
    // remark; the ingredient the longest run of words matching any form of an entry. The
    // ingredient may come first ("ziemniaki 1 kilogram", "masło: 200 g"), and a quantity
    // after "z" belongs to what follows ("sok z 1 limonki": 1 szt. limonki, "sok z" the
    // remark). What is left, trimmed of commas, is the remark. Digits that hold no quantity
    // ("2/0", twenty digits) stay in the remark as written, the line marked; an unreadable
    // upper end of a range leaves the lower end, marked.
    ReadLine Read(std::string_view line) const;

    // Every ingredient the line names, each read as Read does, all keeping the whole line as
    // `original`: "3 jajka + dodatkowo 3 żółtka" two lines (what follows "+" without an
    // ingredient of its own, "+ 2 łyżki do podsypania", is more of the one before); "sól i
    // pieprz do smaku" and "sól, pieprz" one line per ingredient, the words after the last
    // shared. A line that names none, or longer than 400 bytes, gives one line, as Read does.
    std::vector<ReadLine> ReadAll(std::string_view line) const;

    // The lines of a list in order: a group heading is no line of its own but the `section`
    // of the lines under it; empty lines are skipped.
    std::vector<ReadLine> ReadList(const std::vector<std::string>& lines) const;

private:
    struct Piece;
    Piece ReadWords(const std::vector<std::string>& words) const;
    std::vector<std::vector<std::string>> SplitList(const std::vector<std::string>& words) const;
    struct Match {
        std::size_t start = 0; // first word
        std::size_t words = 0; // 0 = none
        std::vector<std::size_t> entries;
    };
    using Index = std::unordered_map<std::string, std::vector<std::size_t>>;
    Match Longest(const Index& index, std::size_t maxWords, const std::vector<std::string>& keys,
                  std::size_t from, bool anywhere) const;
    std::size_t ChooseIngredient(const std::vector<std::size_t>& entries, bool counted) const;

    const TKolekcja& dicts_;
    Index units_;
    Index ingredients_;
    std::size_t unitWords_ = 1;
    std::size_t ingredientWords_ = 1;
};

} // namespace solvarin
