/*
 * Matches an arriving recipe against the collection. Comparable brings addresses on both sides to
 * one spelling, FirstOwnFirst then searches by address, and only when that finds nothing does it
 * search by title. The address outranks ownership: a delivered recipe with a wanted address is
 * chosen over an own one that merely shares the title.
 */
#include "core/exchange/known_recipe.h"

#include <algorithm>
#include <functional>

#include "core/exchange/recipe_draft.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The address in one spelling: what names the same page compares equal.
std::string Comparable(std::string_view address) {
    address = Trimmed(address);
    address = address.substr(0, address.find('#'));
    // The slashes go after the "#" part is cut, so that "zupa/#opis" and "zupa" both end as
    // "zupa"; in the other order the first would keep its slash.
    while (!address.empty() && address.back() == '/')
        address.remove_suffix(1);
    std::string out(address);
    const std::size_t scheme = out.find("://");
    // Only the text before the path is lowered, as case in a path can matter. Without a scheme
    // hostEnd is 0 and nothing is lowered; with no path, min turns npos into the whole length.
    const std::size_t hostEnd =
        scheme == std::string::npos ? 0 : std::min(out.find('/', scheme + 3), out.size());
    std::transform(
        out.begin(), out.begin() + static_cast<std::ptrdiff_t>(hostEnd), out.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// The first position that meets `matches`, the cook's own recipes searched first.
std::optional<std::size_t> FirstOwnFirst(const TKolekcja& k,
                                         const std::function<bool(const TPrzepis&)>& matches) {
    // Own recipes are stored from this position on, delivered ones before it. The result is a
    // position in the whole of przepisy in both passes.
    const std::size_t own = k.FirstOwnRecipe();
    for (std::size_t i = own; i < k.przepisy.size(); ++i)
        if (matches(k.przepisy[i]))
            return i;
    for (std::size_t i = 0; i < own; ++i)
        if (matches(k.przepisy[i]))
            return i;
    return std::nullopt;
}

} // namespace

bool SameAddress(std::string_view a, std::string_view b) {
    return Comparable(a) == Comparable(b);
}

std::optional<std::size_t> FindKnownRecipe(const TKolekcja& k, const TPrzepis& arriving,
                                           const std::vector<std::string>& addresses) {
    std::vector<std::string> wanted;
    // An address that comes out empty is no evidence of a match, so it is not gathered.
    for (const std::string& a : addresses)
        if (!Comparable(a).empty())
            wanted.push_back(Comparable(a));
    if (const std::string own = SourceAddress(arriving); !Comparable(own).empty())
        wanted.push_back(Comparable(own));
    if (!wanted.empty())
        if (const auto byAddress = FirstOwnFirst(k, [&wanted](const TPrzepis& r) {
                const std::string source = SourceAddress(r);
                return !source.empty() &&
                       std::find(wanted.begin(), wanted.end(), Comparable(source)) != wanted.end();
            }))
            return byAddress;
    return FirstOwnFirst(k, [&arriving](const TPrzepis& r) { return r.tytul == arriving.tytul; });
}

} // namespace solvarin
