#include "recipe_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>

#include <optional>

#include "core/exchange/html_page.h"
#include "core/exchange/page_charset.h"
#include "core/exchange/plain_recipe.h"
#include "core/exchange/web_text.h"
#include "core/text/markup_text.h"
#include "core/text/text_file.h"

namespace solvarin {
namespace {

std::string Utf8(const QString& s) {
    return s.toStdString();
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// "@type" has to equal the given name exactly, case included. In an array one matching item is
// enough, so ["Recipe", "NewsArticle"] passes; an item that is not a string reads as an empty
// string and matches nothing.
bool HasType(const QJsonObject& o, const char* type) {
    const QJsonValue t = o.value("@type");
    if (t.isString())
        return t.toString() == type;
    if (t.isArray())
        for (const QJsonValue& v : t.toArray())
            if (v.toString() == type)
                return true;
    return false;
}

// The texts of a value: a string, a number, an object's "name" (or "text", "@id"), or every
// item of an array.
std::vector<std::string> Texts(const QJsonValue& v) {
    // Null, a boolean or a missing field leaves this empty, so callers can pass o.value(key)
    // without checking that the key exists.
    std::vector<std::string> out;
    if (v.isString()) {
        out.push_back(Utf8(v.toString()));
    } else if (v.isDouble()) {
        out.push_back(Utf8(QString::number(v.toDouble())));
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        // The order of the keys is their priority, and the break keeps an object to one text: an
        // author with both "name" and "@id" gives only the name. A key whose value is not a string
        // is passed over for the next one.
        for (const char* key : {"name", "text", "@id"})
            if (o.value(key).isString()) {
                out.push_back(Utf8(o.value(key).toString()));
                break;
            }
    } else if (v.isArray()) {
        // The call is recursive, so nested arrays come out as one flat list in item order.
        for (const QJsonValue& item : v.toArray())
            for (std::string& s : Texts(item))
                out.push_back(std::move(s));
    }
    return out;
}

std::string FirstText(const QJsonValue& v) {
    const std::vector<std::string> all = Texts(v);
    return all.empty() ? std::string() : all.front();
}

// A line break of any kind: CR LF, LF, or a lone CR.
const QRegularExpression& LineBreaks() {
    // CR LF stands first in the pattern so that the pair is taken as one break, not as a CR and
    // then an LF. The expression is static, so it is built once and shared by later calls.
    static const QRegularExpression kLines(QStringLiteral("\\r\\n|\\r|\\n"));
    return kLines;
}

// A single string of instructions: one step per line, paragraph or list item.
void StepsFromString(const QString& text, const std::string& section, std::vector<WebStep>& out) {
    // With HTML the paragraphs and items are the steps (a line break inside one is only
    // wrapping); without, the lines are.
    static const QRegularExpression kTags(QStringLiteral("<br\\s*/?>|</p>|</li>|</div>"),
                                          QRegularExpression::CaseInsensitiveOption);

    const QRegularExpression& breaks = text.contains(kTags) ? kTags : LineBreaks();
    for (const QString& part : text.split(breaks, Qt::SkipEmptyParts)) {
        // The tags the split leaves would be half tags; the text is made plain here, and its
        // "<" and "&" written as entities again, so that making the draft plain (as every
        // other text of the page is made) gives this text, not markup of it.
        const std::string plain = PlainText(Utf8(part));
        if (!plain.empty())
            out.push_back(WebStep{section, EscapeMarkup(plain)});
    }
}

// Walks the instructions recursively and appends to out, carrying the name of the enclosing
// section down. A bare string may become several steps, while an object with its own text becomes
// exactly one, with that text kept as written.
void Steps(const QJsonValue& v, const std::string& section, std::vector<WebStep>& out) {
    if (v.isString()) {
        StepsFromString(v.toString(), section, out);
    } else if (v.isArray()) {
        for (const QJsonValue& item : v.toArray())
            Steps(item, section, out);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        // The list is tested before "text" and "name" because a section also has a name: here that
        // name labels the steps inside it, whereas further down it would become a step itself.
        if (o.contains("itemListElement")) {
            // A nested list without a name of its own keeps the section of the list around it.
            const std::string name =
                o.value("name").isString() ? Utf8(o.value("name").toString()) : section;
            Steps(o.value("itemListElement"), name, out);
        } else if (o.value("text").isString()) {
            out.push_back(WebStep{section, Utf8(o.value("text").toString())});
        } else if (o.value("name").isString()) {
            out.push_back(WebStep{section, Utf8(o.value("name").toString())});
        }
    }
}

// The recipe's own "url" wins over "mainEntityOfPage", which may be a plain string or an object
// with "url" or "@id". The result is empty when none of them is a string.
std::string Address(const QJsonObject& o) {
    if (o.value("url").isString())
        return Utf8(o.value("url").toString());
    const QJsonValue page = o.value("mainEntityOfPage");
    if (page.isString())
        return Utf8(page.toString());
    if (page.isObject()) {
        const QJsonObject p = page.toObject();
        for (const char* key : {"url", "@id"})
            if (p.value(key).isString())
                return Utf8(p.value(key).toString());
    }
    return {};
}

// The picture's address: a string, an ImageObject's "url" or "contentUrl", or the first of a
// list.
std::string Image(const QJsonValue& v) {
    if (v.isString())
        return Utf8(v.toString());
    if (v.isArray())
        return v.toArray().isEmpty() ? std::string() : Image(v.toArray().first());
    if (v.isObject())
        for (const char* key : {"url", "contentUrl", "@id"})
            if (v.toObject().value(key).isString())
                return Utf8(v.toObject().value(key).toString());
    return {};
}

WebRecipe FromObject(const QJsonObject& o) {
    WebRecipe r;
    r.name = FirstText(o.value("name"));
    r.description = FirstText(o.value("description"));
    r.url = Address(o);
    r.image = Image(o.value("image"));
    r.yield = Texts(o.value("recipeYield"));
    if (r.yield.empty())
        r.yield = Texts(o.value("yield"));
    r.totalTime = FirstText(o.value("totalTime"));
    r.prepTime = FirstText(o.value("prepTime"));
    r.cookTime = FirstText(o.value("cookTime"));
    // Values per 100 g are no portion's: a recipe's calories are per portion.
    const QJsonObject nutrition = o.value("nutrition").toObject();
    if (!FirstText(nutrition.value("servingSize")).empty() &&
        QString::fromStdString(FirstText(nutrition.value("servingSize")))
            .remove(' ')
            .contains(QStringLiteral("100g")))
        r.calories.clear();
    else
        r.calories = FirstText(nutrition.value("calories"));
    r.cuisines = Texts(o.value("recipeCuisine"));
    r.categories = Texts(o.value("recipeCategory"));
    r.authors = Texts(o.value("author"));
    r.datePublished = FirstText(o.value("datePublished"));
    const QJsonValue lines =
        o.contains("recipeIngredient") ? o.value("recipeIngredient") : o.value("ingredients");
    if (lines.isString())
        for (const QString& l : lines.toString().split(LineBreaks(), Qt::SkipEmptyParts))
            r.ingredients.push_back(Utf8(l));
    else
        r.ingredients = Texts(lines);
    Steps(o.value("recipeInstructions"), "", r.steps);
    return r;
}

// Every Recipe object under the value, in document order; a Recipe's own fields are not
// searched further.
void Collect(const QJsonValue& v, std::vector<WebRecipe>& out) {
    if (v.isArray()) {
        for (const QJsonValue& item : v.toArray())
            Collect(item, out);
        return;
    }
    if (!v.isObject())
        return;
    const QJsonObject o = v.toObject();
    if (HasType(o, "Recipe")) {
        out.push_back(FromObject(o));
        return;
    }
    // Every member is searched whatever its key, so a Recipe is found at any depth without a list
    // of known wrapper names.
    for (auto it = o.begin(); it != o.end(); ++it)
        Collect(it.value(), out);
}

// Sites' JSON is not always strict: raw line breaks, tabs and other control characters
// inside strings are common. A line break becomes an escaped one (a list in one string keeps
// its lines), any other control character a space. `error` is the lenient reading's.
QJsonDocument Parse(const std::string& text, QJsonParseError& error) {
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error == QJsonParseError::NoError)
        return doc;
    std::string lenient;
    lenient.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString && c == '\\' && i + 1 < text.size()) {
            lenient += c;
            lenient += text[++i];
            continue;
        }
        if (c == '"')
            inString = !inString;
        const bool control = static_cast<unsigned char>(c) < 0x20;
        if (inString && control)
            lenient += c == '\n' ? "\\n" : (c == '\r' ? "" : " ");
        else
            lenient += control ? ' ' : c;
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(lenient), &error);
}

struct ParseReason {
    QJsonParseError::ParseError error;
    const char* reason;
};

// Why recipe data that is there could not be read, for the cook (Polish); a fault of the
// JSON's writing otherwise.
constexpr ParseReason kParseReasons[] = {
    {QJsonParseError::DeepNesting,
     "dane przepisu s\u0105 zbyt g\u0142\u0119boko zagnie\u017Cd\u017Cone"},
    {QJsonParseError::DocumentTooLarge, "dane przepisu s\u0105 za du\u017Ce"},
    {QJsonParseError::IllegalUTF8String,
     "tekst danych przepisu nie jest zapisany w UTF-8 ani w kodowaniu, kt\u00F3re strona "
     "deklaruje"},
};

std::string ReasonOf(const QJsonParseError& error) {
    for (const ParseReason& r : kParseReasons)
        if (r.error == error.error)
            return r.reason;
    return "dane przepisu nie s\u0105 poprawnym JSON-em (b\u0142\u0105d przy znaku " +
           std::to_string(error.offset + 1) + ")";
}

// Whether text that is no page was meant as JSON: it opens an object or an array.
bool LooksLikeJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

void PutText(QJsonObject& o, const char* key, const std::string& value) {
    if (!value.empty())
        o.insert(key, Q(value));
}

// One value is written as a plain string, several as an array, and none leaves the key out: {"4
// porcje"} gives "4 porcje", not ["4 porcje"]. Texts reads both forms back to the same list.
void PutList(QJsonObject& o, const char* key, const std::vector<std::string>& values) {
    if (values.size() == 1) {
        o.insert(key, Q(values.front()));
    } else if (!values.empty()) {
        QJsonArray a;
        for (const std::string& v : values)
            a.append(Q(v));
        o.insert(key, a);
    }
}

// "name", "recipeIngredient" and "recipeInstructions" are written even when empty; the other
// recipe fields are skipped then. The section of a step is not written, so steps read back from
// this JSON have an empty section.
QJsonObject ToObject(const WebRecipe& r) {
    QJsonObject o;
    o.insert("@context", "https://schema.org");
    o.insert("@type", "Recipe");
    o.insert("name", Q(r.name));
    PutText(o, "description", r.description);
    PutText(o, "url", r.url);
    if (!r.authors.empty()) {
        QJsonArray authors;
        for (const std::string& a : r.authors)
            authors.append(QJsonObject{{"@type", "Person"}, {"name", Q(a)}});
        // A single author is written as the object itself, several as an array of objects.
        o.insert("author", authors.size() == 1 ? authors.first() : QJsonValue(authors));
    }
    PutText(o, "datePublished", r.datePublished);
    PutList(o, "recipeYield", r.yield);
    PutText(o, "totalTime", r.totalTime);
    PutText(o, "prepTime", r.prepTime);
    PutText(o, "cookTime", r.cookTime);
    if (!r.calories.empty())
        o.insert("nutrition",
                 QJsonObject{{"@type", "NutritionInformation"}, {"calories", Q(r.calories)}});
    PutList(o, "recipeCuisine", r.cuisines);
    PutList(o, "recipeCategory", r.categories);
    QJsonArray lines;
    for (const std::string& l : r.ingredients)
        lines.append(Q(l));
    o.insert("recipeIngredient", lines);
    QJsonArray steps;
    for (const WebStep& s : r.steps)
        steps.append(QJsonObject{{"@type", "HowToStep"}, {"text", Q(s.text)}});
    o.insert("recipeInstructions", steps);
    return o;
}

// Whether no line has a digit: a list of names only ("ziemniaki", "cebula").
bool NamesOnly(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l.find_first_of("0123456789") != std::string::npos)
            return false;
    return true;
}

// The page's own list fills in what the recipe's data leaves out: the amounts, when the data
// gives names only and the list gives amounts, and the yield.
void FillFromPage(WebRecipe& r, const WebRecipe& page) {
    if (!r.ingredients.empty() && NamesOnly(r.ingredients) && !NamesOnly(page.ingredients))
        r.ingredients = page.ingredients;
    if (r.yield.empty())
        r.yield = page.yield;
}

// The Recipes of a JSON text, added to `out`; returns whether it read. When it does not,
// `unread` (if still empty) takes why: for a JSON-LD block or a text opening as JSON (`meant`)
// always, for any other text only when nested too deep.
bool FromJson(const std::string& text, bool meant, std::vector<WebRecipe>& out,
              std::string& unread) {
    QJsonParseError error;
    const QJsonDocument doc = Parse(text, error);
    const bool read = error.error == QJsonParseError::NoError;
    if (!read && unread.empty() && (meant || error.error == QJsonParseError::DeepNesting))
        unread = ReasonOf(error);
    Collect(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), out);
    return read;
}

// The recipes of the bytes (see ReadRecipes); `unread` says why the first recipe data that
// did not read was unreadable (empty when all read).
std::vector<WebRecipe> Read(std::string_view bytes, std::string& unread) {
    if (bytes.size() > kMaxRecipePageBytes)
        throw PageTooLargeError("Strona jest za du\u017Ca, by odczyta\u0107 z niej przepis "
                                "(ponad " +
                                std::to_string(kMaxRecipePageBytes >> 20) + " MB).");
    const std::optional<std::string> decoded = DecodeDeclaredCharset(bytes);
    const std::string_view text = decoded ? std::string_view(*decoded) : bytes;
    std::vector<WebRecipe> out;
    if (!LooksLikeHtml(text)) {
        const bool meant = LooksLikeJson(text);
        const bool json = FromJson(std::string(text), meant, out, unread);
        // Text meant as JSON that does not read is no plain recipe: its reason is told.
        if (out.empty() && !json && !meant)
            if (std::optional<WebRecipe> plain = PlainTextRecipe(text))
                out.push_back(std::move(*plain));
        return out;
    }
    const HtmlPage page = ReadHtmlPage(text);
    for (const std::string& block : page.jsonLd)
        FromJson(block, true, out, unread);
    const WebRecipe& pageList = page.microdata.empty() ? page.own : page.microdata.front();
    if (out.empty())
        out = page.microdata;
    if (out.empty() && !page.own.ingredients.empty())
        out.push_back(page.own);
    for (WebRecipe& r : out)
        if (&pageList != &r)
            FillFromPage(r, pageList.ingredients.empty() ? page.own : pageList);
    for (WebRecipe& r : out)
        if (r.yield.empty())
            r.yield = page.own.yield;
    return out;
}

} // namespace

std::string ReadRecipePage(const std::filesystem::path& path) {
    return ReadFileBytes(path, kMaxRecipePageBytes + 1);
}

std::vector<WebRecipe> ReadRecipes(std::string_view bytes) {
    std::string unread;
    return Read(bytes, unread);
}

WebRecipe ReadFirstRecipe(std::string_view bytes) {
    std::string unread;
    std::vector<WebRecipe> all = Read(bytes, unread);
    if (all.empty() && !unread.empty())
        throw UnreadableRecipeError("Nie da si\u0119 odczyta\u0107 przepisu ze strony: " + unread +
                                    ".");
    if (all.empty())
        throw NoRecipeError("Na stronie nie ma przepisu: ani jego danych, ani listy "
                            "sk\u0142adnik\u00F3w. Zapisz w przegl\u0105darce ca\u0142\u0105 "
                            "stron\u0119 przepisu albo wklej sam przepis (tytu\u0142, "
                            "sk\u0142adniki, przygotowanie) i spr\u00F3buj ponownie");
    return std::move(all.front());
}

std::string WriteRecipeJson(const WebRecipe& recipe) {
    return QJsonDocument(ToObject(recipe)).toJson(QJsonDocument::Indented).toStdString();
}

// Each object carries its own "@context", so any one of them can stand alone. No recipes gives an
// empty array.
std::string WriteRecipesJson(const std::vector<WebRecipe>& recipes) {
    QJsonArray all;
    for (const WebRecipe& r : recipes)
        all.append(ToObject(r));
    return QJsonDocument(all).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace solvarin
