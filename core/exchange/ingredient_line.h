#pragma once
// A Polish ingredient line as cooks write it ("1 1/2 szklanki mąki pszennej") read into our
// line: quantity, unit and ingredient from the dictionaries, the rest as the remark.

#include <cstddef>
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
};

// Invariant: the indexes hold every form (nazwa, m_lp, m_lm, d_lm, d_lp) of every entry of
// the dictionaries it was made from, lower-cased, trailing full stops dropped; the reader
// refers to those dictionaries and must not outlive them.
class IngredientLineReader {
public:
    explicit IngredientLineReader(const TKolekcja& dicts);

    // Reads one Windows-1250 line (see FoldToCp1250 for web text). The quantity goes through
    // TIlosc::Parse: "1 1/2", "1,5", "1/2"; a range "2-3" takes its upper end and keeps "2-3"
    // in the remark, as does "ok."; a unit without a number counts 1 ("szczypta soli"); a
    // number without a unit before a counted ingredient takes "szt." ("3 jajka"). The unit is
    // the word after the quantity in any of its forms, the ingredient the longest run of words
    // matching any form of an entry; what is left, trimmed of commas, is the remark. Digits
    // that hold no quantity ("2/0", twenty digits) stay in the remark as written, the line
    // marked; an unreadable upper end of a range leaves the lower end, marked.
    ReadLine Read(std::string_view line) const;

private:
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
