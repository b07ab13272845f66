/*
 * Converts between a recipe read from the web and the collection's own form. DraftFromWeb strips
 * each text to plain UTF-8, folds it into Windows-1250, reads the ingredient lines with the
 * dictionaries and escapes everything once at the end; WebFromRecipe goes the other way, scaling
 * amounts to the target portions. The page's address is kept as the last description piece behind
 * kSourcePrefix, which is where SourceAddress looks for it.
 */
#include "core/exchange/recipe_draft.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/exchange/ingredient_line.h"
#include "core/exchange/outside_text.h"
#include "core/exchange/web_text.h"
#include "core/model/date_time.h"
#include "core/render/page_rules.h"
#include "core/text/cp1250_fold.h"
#include "core/text/markup_text.h"
#include "core/text/text.h"
#include "core/words/word_forms.h"

namespace solvarin {
namespace {

constexpr int kLongestTime = 23 * 60 + 59; // a time of day holds no more
// In Windows-1250, as the folded texts it is joined to and compared with. The literal is split
// because the "d" would be read as part of the hex escape before it.
constexpr std::string_view kSourcePrefix = "\x8Fr\xF3"
                                           "d\xB3o: "; // "Źródło: "

// Folds text into Windows-1250, gathering what could not be held.
class Folder {
public:
    // Keeps a reference to the caller's list, which must outlive the Folder. One Folder serves a
    // whole draft, so a character that could not be held is listed once, in the order first met.
    explicit Folder(std::vector<std::string>& unheld) : unheld_(unheld) {}
    std::string operator()(const std::string& utf8) {
        Cp1250Text t = FoldToCp1250(utf8);
        for (std::string& u : t.unheld)
            if (std::find(unheld_.begin(), unheld_.end(), u) == unheld_.end())
                unheld_.push_back(std::move(u));
        return std::move(t.text);
    }

private:
    std::vector<std::string>& unheld_;
};

std::string JoinList(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items)
        if (!s.empty())
            out += (out.empty() ? "" : ", ") + s;
    return out;
}

// The first number of the text: "4 porcje" 4, "4-6" 4, "1,5 l" 1 1/2; zero without one.
TIlosc FirstNumber(std::string_view text) {
    const std::size_t b = text.find_first_of("0123456789");
    TIlosc q;
    if (b == std::string_view::npos)
        return q;
    std::size_t e = b;
    // A comma, point or slash belongs to the number only with a digit right after it: "1,5 l" is
    // read to the 5, while "4, duże" stops at the 4.
    while (e < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[e])) ||
            ((text[e] == ',' || text[e] == '.' || text[e] == '/') && e + 1 < text.size() &&
             std::isdigit(static_cast<unsigned char>(text[e + 1])))))
        ++e;
    // A failed parse is reset to zero, so callers need to test only IsZero.
    if (q.Parse(text.substr(b, e - b)) != 0)
        q = TIlosc{};
    return q;
}

// A total of zero counts as not given. Otherwise the two parts are added, a missing one as 0: 15
// minutes of preparation and 30 of cooking give 45.
std::optional<int> Minutes(const WebRecipe& web) {
    if (auto total = DurationMinutes(web.totalTime); total && *total > 0)
        return total;
    const auto prep = DurationMinutes(web.prepTime);
    const auto cook = DurationMinutes(web.cookTime);
    if (!prep && !cook)
        return std::nullopt;
    return prep.value_or(0) + cook.value_or(0);
}

TDateTime DateOf(std::string_view iso) {
    int y = 0, m = 0, d = 0;
    TDateTime out = 0;
    // Only the first ten characters are read, so a time after the date does no harm. A malformed
    // or impossible date gives 0, which stands for no date.
    if (iso.size() >= 10 && iso[4] == '-' && iso[7] == '-' &&
        std::sscanf(std::string(iso.substr(0, 10)).c_str(), "%4d-%2d-%2d", &y, &m, &d) == 3 &&
        TryEncodeDate(y, m, d, out))
        return out;
    return 0;
}

std::vector<std::string> SplitCategories(const std::vector<std::string>& given) {
    std::vector<std::string> out;
    for (const std::string& g : given) {
        std::size_t i = 0;
        // One entry may hold several names: "zupy,obiady,zupy" gives two categories, as empty and
        // repeated parts are dropped.
        while (i <= g.size()) {
            const std::size_t e = std::min(g.find(',', i), g.size());
            std::string part = PlainText(g.substr(i, e - i));
            if (!part.empty() && std::find(out.begin(), out.end(), part) == out.end())
                out.push_back(std::move(part));
            i = e + 1;
        }
    }
    return out;
}

// The pieces of a page's ingredient text between line breaks and <br> tags: one string may
// hold a whole list.
std::vector<std::string> LinesOf(const std::string& given) {
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < given.size(); ++i) {
        const char c = given[i];
        if (c == '\n' || c == '\r') {
            out.push_back(std::move(cur));
            cur.clear();
            continue;
        }
        // A break tag is skipped up to its ">", whatever stands inside, as in "<br />". One that
        // is never closed stays in the text.
        if (c == '<' && i + 3 < given.size() && (given[i + 1] == 'b' || given[i + 1] == 'B') &&
            (given[i + 2] == 'r' || given[i + 2] == 'R')) {
            const std::size_t close = given.find('>', i);
            // After the move the string's content is unspecified, so clear must follow before more
            // is added. Empty pieces, such as the one between "\r" and "\n", are dropped by
            // DraftFromWeb.
            if (close != std::string::npos) {
                out.push_back(std::move(cur));
                cur.clear();
                i = close;
                continue;
            }
        }
        cur += c;
    }
    out.push_back(std::move(cur));
    return out;
}

// Whether the step begins with the page's own number: "1. ", "2) ", "Krok 3".
bool NumberedByPage(std::string_view text) {
    std::size_t i = 0;
    if (text.substr(0, 5) == "Krok ")
        i = 5;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == digits)
        return false;
    // After "Krok " the digits alone are enough; otherwise a "." or ")" must follow, so that "200
    // g mąki" is not taken for a numbered step.
    return digits == 5 || (i < text.size() && (text[i] == '.' || text[i] == ')'));
}

} // namespace

RecipeDraft DraftFromWeb(const WebRecipe& web, const TKolekcja& dicts, bool numberSteps) {
    RecipeDraft d;
    Folder fold(d.unheld);
    TPrzepis& p = d.przepis;
    p.tytul = fold(PlainText(web.name));
    p.autor = fold(PlainText(JoinList(web.authors)));
    p.tervina = fold(PlainText(JoinList(web.cuisines)));
    for (const std::string& c : SplitCategories(web.categories))
        p.kategorie.push_back(TKategoria{fold(c)});
    // The first entry with a number in it wins; entries of words alone leave the portions at zero.
    for (const std::string& y : web.yield) {
        p.porcje = FirstNumber(PlainText(y));
        if (!p.porcje.IsZero())
            break;
    }
    // The time is stored as a fraction of a day: 90 minutes become 90 / 1440 = 0.0625. Longer
    // times are cut to 1439 minutes, since a full day would no longer be a time of day.
    if (const auto minutes = Minutes(web); minutes && *minutes > 0)
        p.czas = std::min(*minutes, kLongestTime) / (24.0 * 60.0);
    const TIlosc kcal = FirstNumber(web.calories);
    // The limit keeps the value within int32_t before the cast.
    if (!kcal.IsZero())
        p.kalorie = static_cast<int32_t>(std::min(kcal.ToFloat(), 1e9));
    p.data = DateOf(web.datePublished);
    d.picture = PlainText(web.image);

    const IngredientLineReader reader(dicts);
    std::vector<std::string> texts;
    // All lines are gathered first and read in one call, as ReadList also reports the section a
    // line belongs to.
    for (const std::string& given : web.ingredients)
        for (const std::string& piece : LinesOf(given))
            if (std::string text = fold(PlainText(piece)); !text.empty())
                texts.push_back(std::move(text));
    for (ReadLine& read : reader.ReadList(texts)) {
        if (!read.section.empty()) {
            // The recipe's line has no field for the section, so it goes in front of the remark:
            // section "Na krem" with remark "zimne" gives "Na krem: zimne".
            std::string& remark = read.skladnik.uwagi;
            remark = read.section + (remark.empty() ? "" : ": " + remark);
        }
        // The ingredient and the mark are copied before read is moved away. The three lists grow
        // together, so one index means the same line in each.
        p.skladniki.push_back(read.skladnik);
        d.marked.push_back(read.marked);
        d.lines.push_back(std::move(read));
    }

    if (std::string about = fold(PlainText(web.description)); !about.empty()) {
        p.opis.push_back(about);
        // The intro lies outside przepis, where EscapePlainRecipe does not reach, so it is escaped
        // here. The copy in opis must stay plain until then, or it would be escaped twice.
        d.intro = EscapeMarkup(about);
    }
    std::string section;
    int number = 0;
    for (const WebStep& step : web.steps) {
        const std::string name = fold(PlainText(step.section));
        const std::string text = fold(PlainText(step.text));
        if (text.empty())
            continue;
        // Numbering starts again with each change of section. Two steps of "Ciasto" and one of
        // "Krem" give "Ciasto:", 1, 2, "Krem:", 1. A change to no section restarts it without a
        // heading line.
        if (name != section) {
            number = 0;
            if (!name.empty())
                p.opis.push_back(name + ":");
        }
        section = name;
        ++number;
        p.opis.push_back(
            !numberSteps || NumberedByPage(text) ? text : std::to_string(number) + ". " + text);
        // Kept without the number added above, but with the page's own if it had one.
        d.steps.push_back(text);
    }
    // This must stay the last piece added, because SourceAddress examines only the last one.
    if (const std::string url = fold(PlainText(web.url)); !url.empty())
        p.opis.push_back(std::string(kSourcePrefix) + url);
    // The page's texts were plain; ours are page text. "&lt;script&gt;" in a step was
    // decoded into "<script>" above, and must stay text.
    EscapePlainRecipe(p);
    // The lines were filled before the escaping; they take the escaped ingredients back so that
    // the draft and its recipe hold the same text.
    for (std::size_t i = 0; i < d.lines.size(); ++i)
        d.lines[i].skladnik = p.skladniki[i];
    for (std::string& step : d.steps)
        step = EscapeMarkup(step);
    return d;
}

// Gives UTF-8, or an empty string when the last piece is no source line. The piece is page text,
// so its escaping is undone to get the address as it was before the draft escaped it.
std::string SourceAddress(const TPrzepis& p) {
    if (p.opis.empty() || !p.opis.back().starts_with(kSourcePrefix))
        return {};
    return Cp1250ToUtf8(
        MarkupToPlain(std::string_view(p.opis.back()).substr(kSourcePrefix.size())));
}

WebRecipe WebFromRecipe(const TPrzepis& przepis, const TKolekcja& dicts) {
    WebRecipe w;
    w.name = Cp1250ToUtf8(przepis.tytul);
    if (!przepis.autor.empty())
        w.authors.push_back(Cp1250ToUtf8(przepis.autor));
    if (!przepis.tervina.empty())
        w.cuisines.push_back(Cp1250ToUtf8(przepis.tervina));
    for (const TKategoria& k : przepis.kategorie)
        w.categories.push_back(Cp1250ToUtf8(k.nazwa));
    const TIlosc factor = ScalingFactor(przepis);
    // Zero target portions mean no scaling was asked for, and the recipe's own number is given.
    TIlosc portions = przepis.docelowa.IsZero() ? przepis.porcje : przepis.docelowa;
    if (const std::string y = portions.ToText(); !y.empty())
        w.yield.push_back(y);
    // Rounded, because a fraction of a day times 1440 may fall just under a whole minute and a
    // plain cast would lose it. The remainder drops whole days.
    const int minutes = static_cast<int>(std::lround(przepis.czas * 24 * 60)) % (24 * 60);
    w.totalTime = DurationText(minutes);
    if (przepis.kalorie != 0)
        w.calories = std::to_string(przepis.kalorie) + " kcal";
    if (przepis.data != 0) {
        const std::string dmy = FormatDate(przepis.data); // dd-mm-yyyy
        // Turns the order round to yyyy-mm-dd, the form DateOf reads, by taking the parts at
        // positions 6, 3 and 0.
        w.datePublished = dmy.substr(6) + "-" + dmy.substr(3, 2) + "-" + dmy.substr(0, 2);
    }
    for (const TSkladnik& line : przepis.skladniki) {
        TIlosc q = line.ilosc;
        // The scaled amount is also what the unit and the name are inflected by, so the
        // multiplication has to come first.
        q.Multiply(factor);
        std::string text;
        for (const std::string& part :
             {q.ToText(), UnitWord(q, &line, dicts), IngredientWord(q, line, dicts)})
            if (!part.empty())
                text += (text.empty() ? "" : " ") + part;
        if (!line.uwagi.empty())
            text += ", " + line.uwagi;
        w.ingredients.push_back(Cp1250ToUtf8(text));
    }
    // Each piece becomes a step with no section, including an introduction, section lines and the
    // source line, since opis does not tell them apart.
    for (const std::string& piece : przepis.opis)
        w.steps.push_back(WebStep{"", Cp1250ToUtf8(piece)});
    return w;
}

} // namespace solvarin
