#include "core/exchange/line_doubts.h"

#include <algorithm>
#include <array>

namespace solvarin {

std::vector<LineDoubt> LineDoubts(const ReadLine& line, const TKolekcja& dicts) {
    const TSkladnik& s = line.skladnik;
    std::vector<LineDoubt> out;
    if (s.nazwa.empty() || dicts.slwSkladniki.FindExact(s.nazwa) == nullptr)
        out.push_back(LineDoubt::UnknownIngredient);
    TIlosc amount = s.ilosc;
    if (!amount.IsZero() &&
        (s.jednostka.empty() || dicts.slwJednostki.FindExact(s.jednostka) == nullptr))
        out.push_back(LineDoubt::NoUnit);
    // Digits the amount did not take stay in the remark ("2/0"); and the reader marks a line
    // for its name, its unit or its amount: with the first two accounted for above, what is
    // left of a mark is the amount.
    const bool digitsLeft = s.uwagi.find_first_of("0123456789") != std::string::npos;
    if ((amount.IsZero() && digitsLeft) || (line.marked && out.empty()))
        out.push_back(LineDoubt::Amount);
    return out;
}

std::string DoubtText(LineDoubt doubt) {
    static const std::array<const char*, 3> kTexts = {
        "nieznany składnik",
        "brak jednostki",
        "niepewna ilość",
    };
    return kTexts[static_cast<std::size_t>(doubt)];
}

std::string DoubtsCaption(const std::vector<LineDoubt>& doubts) {
    if (doubts.empty())
        return "przeczytane w całości";
    std::string out = "do sprawdzenia: ";
    for (std::size_t i = 0; i < doubts.size(); ++i)
        out += (i == 0 ? "" : ", ") + DoubtText(doubts[i]);
    return out;
}

} // namespace solvarin
