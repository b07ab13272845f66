// The recipe page, the shopping list, the mail and the saved page over a fuzzed template and a
// fuzzed database. The input is split at its first NUL byte: the template before it, a database
// document after it; without a NUL the whole input serves as both.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/database/database_reader.h"
#include "core/model/collection.h"
#include "core/render/mail_text.h"
#include "core/render/page_rules.h"
#include "core/render/portions.h"
#include "core/render/recipe_page.h"
#include "core/render/saved_page.h"
#include "core/render/shopping_list.h"
#include "property.h"

namespace {

using solvarin::TKolekcja;
using solvarin::TPrzepis;

// A value holding later placeholders is filled in its turn, so nested placeholders multiply
// the page's size; the fuzzer is kept to a handful of them (the growth itself is by design).
constexpr std::size_t kMaxBracesInValues = 8;
constexpr std::size_t kMaxRecipes = 4;

std::size_t Braces(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'));
}

template <class Entry> std::size_t DictionaryBraces(const solvarin::Dictionary<Entry>& d) {
    std::size_t n = 0;
    for (const Entry& e : d.entries())
        n += Braces(e.nazwa) + Braces(e.m_lp) + Braces(e.m_lm) + Braces(e.d_lm) + Braces(e.d_lp);
    return n;
}

std::size_t RecipeBraces(const TPrzepis& r) {
    std::size_t n = Braces(r.tytul) + Braces(r.autor) + Braces(r.tervina) + Braces(r.ocena);
    for (const auto& s : r.skladniki)
        n += Braces(s.nazwa) + Braces(s.jednostka) + Braces(s.uwagi);
    for (const auto& k : r.kategorie)
        n += Braces(k.nazwa);
    for (const auto& o : r.opis)
        n += Braces(o);
    return n;
}

// The fields a render must leave as they were (ToText reduces, but only on copies).
bool SameQuantities(const TPrzepis& a, const TPrzepis& b) {
    if (!(a.porcje == b.porcje && a.docelowa == b.docelowa) ||
        a.skladniki.size() != b.skladniki.size())
        return false;
    for (std::size_t i = 0; i < a.skladniki.size(); ++i)
        if (!(a.skladniki[i].ilosc == b.skladniki[i].ilosc))
            return false;
    return true;
}

void RenderAll(std::string_view templ, TPrzepis recipe, const TKolekcja& dicts) {
    const TPrzepis before = recipe;
    const solvarin::RenderedPage page = solvarin::RenderRecipePage(templ, recipe, dicts);
    SOLVARIN_PROPERTY(SameQuantities(before, recipe));
    SOLVARIN_PROPERTY(page.portionsEnabled ==
                      (recipe.porcje.ToFloat() != 0.0 && !recipe.skladniki.empty()));
    const solvarin::RenderedPage again = solvarin::RenderRecipePage(templ, recipe, dicts);
    SOLVARIN_PROPERTY(again.text == page.text);

    const std::string saved = solvarin::SavedPageText(page.text);
    SOLVARIN_PROPERTY(saved.size() <= page.text.size());
    (void)solvarin::ShoppingListPage(templ, recipe, solvarin::ScalingFactor(recipe), dicts);
    (void)solvarin::ComposeMail(recipe, dicts);
    SOLVARIN_PROPERTY(SameQuantities(before, recipe));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view templ = input.substr(0, nul);
    const std::string_view document = nul == std::string_view::npos ? input : input.substr(nul + 1);

    TKolekcja kolekcja;
    solvarin::DatabaseReader reader(kolekcja);
    reader.Read(document);
    const std::size_t dictionaryBraces =
        DictionaryBraces(kolekcja.slwJednostki) + DictionaryBraces(kolekcja.slwSkladniki);
    // The chosen portions come from the input too: its last byte, 0 meaning none chosen.
    const long long chosen = size == 0 ? 0 : data[size - 1];

    std::size_t rendered = 0;
    for (const TPrzepis& recipe : kolekcja.przepisy) {
        if (rendered++ == kMaxRecipes)
            break;
        if (dictionaryBraces + RecipeBraces(recipe) > kMaxBracesInValues)
            continue;
        RenderAll(templ, recipe, kolekcja);
        TPrzepis scaled = recipe;
        solvarin::ApplyChosenPortions(scaled, chosen);
        RenderAll(templ, scaled, kolekcja);
    }
    return 0;
}
