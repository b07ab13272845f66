#include "core/model/recipe_title.h"

#include <algorithm>

#include "core/model/title_file_name.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// A title shown in a message: UTF-8, control characters as "?", a long one cut with "…".
std::string Quoted(std::string_view tytul) {
    constexpr std::size_t kShown = 40;
    std::string shown(tytul.substr(0, kShown));
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
    return "\u201E" + Cp1250ToUtf8(shown) + (tytul.size() > kShown ? "\u2026" : "") + "\u201D";
}

// "1 znak", "3 znaki", "12 znaków", "22 znaki".
std::string Characters(std::size_t n) {
    const std::size_t ones = n % 10;
    const std::size_t tens = n % 100;
    const char* word = n == 1                                               ? "znak"
                       : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "znaki"
                                                                            : "znaków";
    return std::to_string(n) + " " + word;
}

bool HoldsLetterOrDigit(std::string_view tytul) {
    return std::any_of(tytul.begin(), tytul.end(), [](char c) {
        return (c >= '0' && c <= '9') || IsCp1250Letter(static_cast<unsigned char>(c));
    });
}

std::size_t NameBytes(std::string_view tytul) {
    const auto name = TitleFileName(tytul);
    return name ? name->native().size() : tytul.size();
}

// How many of the title's first characters make a file name within the limit; a name only
// grows with the characters added, so the longest such start is found by halving.
std::size_t CharactersThatFit(std::string_view tytul) {
    std::size_t fit = 0;
    std::size_t over = tytul.size();
    while (over - fit > 1) {
        const std::size_t mid = fit + (over - fit) / 2;
        (NameBytes(tytul.substr(0, mid)) <= kTitleNameBytes ? fit : over) = mid;
    }
    return fit;
}

} // namespace

std::string RecipeTitle(std::string_view tytul) {
    // A no-break space (0xA0) too: pasted from a web page it is as invisible as a space.
    constexpr std::string_view kSpace = " \t\r\n\xA0";
    const std::size_t first = tytul.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(tytul.substr(first, tytul.find_last_not_of(kSpace) - first + 1));
}

std::string TitleProblem(std::string_view tytul) {
    if (tytul.empty())
        return {};
    if (RecipeTitle(tytul) != tytul)
        return Quoted(tytul) + " zaczyna si\u0119 albo ko\u0144czy odst\u0119pem";
    if (!HoldsLetterOrDigit(tytul))
        return Quoted(tytul) + " nie ma ani litery, ani cyfry";
    const auto name = TitleFileName(tytul);
    if (!name)
        return Quoted(tytul) +
               " nie mo\u017Ce nazwa\u0107 pliku komentarza ani notatki (bez \u201E/\u201D, "
               "\u201E\\\u201D, znak\u00F3w steruj\u0105cych, \u201E.\u201D i \u201E..\u201D)";
    if (name->native().size() > kTitleNameBytes)
        return Quoted(tytul) +
               " jest za d\u0142ugi, by nazwa\u0107 pliki komentarza, notatek i strony: ma " +
               Characters(tytul.size()) + ", a mie\u015Bci si\u0119 najwy\u017Cej " +
               Characters(CharactersThatFit(tytul)) +
               " (\u0105, \u017C i inne litery z ogonkiem, kropk\u0105 lub kresk\u0105 "
               "zajmuj\u0105 w nazwie pliku po dwa miejsca)";
    return {};
}

} // namespace solvarin
