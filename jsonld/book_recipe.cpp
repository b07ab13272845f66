/*
 * Turns a recipe into the text of recipe.json and back. Writing puts plain JSON fields beside an
 * extension that holds the recipe as a small database document and a hash of those fields. Reading
 * computes the hash again: if it matches, the recipe comes from that document, otherwise it is
 * rebuilt from the strings. PlainFields is run on both the previous and the new recipe, and the
 * difference decides which properties of an existing file are replaced. The hash has to be taken
 * after the last hashed field is set, or the next reading would reject the record.
 */
#include "book_recipe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

#include "core/database/database_reader.h"
#include "core/database/database_writer.h"
#include "core/exchange/recipe_draft.h"
#include "core/model/date_time.h"
#include "core/text/text.h"
#include "jsonld/recipe_json.h"

namespace solvarin {
namespace {

// Decodes UTF-8, so Windows-1250 text must be converted first, as WriteBookRecipe does with the
// database document.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The plain fields our record mirrors: a change to any of them by another program makes the
// record stale.
constexpr const char* kHashed[] = {
    "name",      "description",    "recipeYield", "prepTime",         "cookTime",
    "totalTime", "recipeCategory", "keywords",    "recipeIngredient", "recipeInstructions",
    "nutrition", "dateCreated",    "url",
};

// Only the kHashed keys present are copied, so image, dateModified and the extension itself do not
// affect the result, while a missing key differs from an empty one. QJsonObject keeps its keys
// sorted, so their order in the file does not matter.
std::string Hash(const QJsonObject& o) {
    QJsonObject fields;
    for (const char* key : kHashed)
        if (o.contains(key))
            fields.insert(key, o.value(key));
    // The compact form leaves out indentation, so a file merely laid out anew keeps its hash.
    const QByteArray bytes = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    uint64_t h = 14695981039346656037ull;
    // Without the cast a byte from 0x80 up could be negative and flip the upper bits of h as well:
    // 0xC4 would be taken as -60. The multiplication is meant to wrap at 64 bits.
    for (char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    // Filled from the last digit backwards, so leading zeros stay and the length is always 16:
    // 0x2f ends as fourteen zeros and "2f".
    for (int i = 15; i >= 0; --i, h >>= 4)
        out[static_cast<std::size_t>(i)] = kHex[h & 15];
    return out;
}

std::optional<QJsonObject> ParseObject(std::string_view json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// "PT1H30M" of a time of day; empty for none.
QString IsoDuration(const std::string& webTime) {
    return Q(webTime);
}

// The first whole number of the portions as written ("4", "2 1/2" -> 2); 0 for none.
int WholeYield(const std::vector<std::string>& yield) {
    if (yield.empty())
        return 0;
    int n = 0;
    bool any = false;
    for (char c : yield.front()) {
        if (c < '0' || c > '9')
            break;
        any = true;
        n = n * 10 + (c - '0');
        // Stops before int can overflow: "1234567" ends at 123456, and n never passes 1000009.
        if (n > 100000)
            break;
    }
    return any ? n : 0;
}

// The other app's rule for a yield given as text or a list: its last whole number.
std::vector<std::string> MendedYield(const QJsonValue& v) {
    if (v.isDouble())
        return {std::to_string(static_cast<long long>(v.toDouble()))};
    QString text;
    if (v.isString())
        text = v.toString();
    else if (v.isArray())
        for (const QJsonValue& item : v.toArray())
            text += (item.isDouble() ? QString::number(item.toDouble()) : item.toString()) + " ";
    // Walks back from the end over what is no digit, then over the digits: "4-6 porcji" gives "6".
    // The space added after each list item keeps numbers apart, so "4" and "6" do not become "46".
    qsizetype end = text.size();
    while (end > 0 && !text[end - 1].isDigit())
        --end;
    qsizetype start = end;
    while (start > 0 && text[start - 1].isDigit())
        --start;
    if (start == end)
        return {};
    return {text.mid(start, end - start).toStdString()};
}

QJsonObject PlainFields(const TPrzepis& przepis, const TKolekcja& dicts, bool hasPhoto) {
    TPrzepis p = przepis;
    // Cleared so that the fields describe the recipe itself and not the portions last chosen for
    // it.
    p.docelowa = TIlosc();
    const WebRecipe web = WebFromRecipe(p, dicts);
    QJsonObject o;
    o.insert("name", Q(web.name));
    // Always empty here, as are url and tool below. WriteBookRecipe thus finds no difference
    // between before and now, and what another program wrote there stays.
    o.insert("description", QString());
    // With no leading number the key is left out, which makes WriteBookRecipe remove it if the
    // previous recipe had one.
    if (const int y = WholeYield(web.yield); y > 0)
        o.insert("recipeYield", y);
    if (!web.totalTime.empty())
        o.insert("totalTime", IsoDuration(web.totalTime));
    // This property takes one category, the first; keywords carries the full list, so "Zupy" and
    // "Obiady" give "Zupy" here and "Zupy,Obiady" there.
    o.insert("recipeCategory", web.categories.empty() ? QString() : Q(web.categories.front()));
    QStringList keywords;
    for (const std::string& k : web.categories)
        keywords << Q(k);
    o.insert("keywords", keywords.join(","));
    QJsonArray ingredients;
    for (const std::string& line : web.ingredients)
        ingredients.append(Q(line));
    o.insert("recipeIngredient", ingredients);
    QJsonArray steps;
    for (const WebStep& s : web.steps)
        steps.append(Q(s.text));
    o.insert("recipeInstructions", steps);
    if (!web.calories.empty())
        o.insert("nutrition",
                 QJsonObject{{"@type", "NutritionInformation"}, {"calories", Q(web.calories)}});
    if (!web.datePublished.empty())
        o.insert("dateCreated", Q(web.datePublished));
    o.insert("image", hasPhoto ? QStringLiteral("full.jpg") : QString());
    o.insert("url", QString());
    o.insert("tool", QJsonArray());
    return o;
}

// Our record, when it is there, reads whole and was made from the strings as they stand.
std::optional<BookRecipe> FromExtension(const QJsonObject& o) {
    const QJsonObject ext = o.value(kBookExtension).toObject();
    // A missing extension reads as an empty object, whose format is 0, so it is turned down here
    // without a separate test.
    if (ext.value("format").toInt() != 1 || ext.value("hash").toString().toStdString() != Hash(o))
        return std::nullopt;
    const std::string document = Utf8ToCp1250(ext.value("baza").toString().toStdString());
    TKolekcja k;
    DatabaseReader reader(k);
    // A document the reader refuses is no error for the caller: the empty result sends
    // ReadBookRecipe to the strings.
    try {
        reader.Read(document);
    } catch (const Error&) {
        return std::nullopt;
    }
    // A document cut short, or one with no recipe or several, is not used even in part.
    if (!reader.EndedWhole() || k.przepisy.size() != 1)
        return std::nullopt;
    BookRecipe r;
    r.przepis = std::move(k.przepisy.front());
    r.words.jednostki = k.slwJednostki.entries();
    r.words.skladniki = k.slwSkladniki.entries();
    return r;
}

// Takes the object by value, so the added "@type" stays out of the caller's copy.
BookRecipe FromStrings(QJsonObject o, const TKolekcja& dicts) {
    // The import's reader wants a Recipe; the other app's files need not say so.
    o.insert("@type", "Recipe");
    WebRecipe web = ReadFirstRecipe(QJsonDocument(o).toJson().toStdString());
    web.yield = MendedYield(o.value("recipeYield"));
    // The other app numbers the steps it shows: numbers in the texts would show twice there.
    RecipeDraft draft = DraftFromWeb(web, dicts, false);
    BookRecipe r;
    r.przepis = std::move(draft.przepis);
    r.unheld = std::move(draft.unheld);
    r.fromStrings = true;
    return r;
}

} // namespace

std::string BookFieldsHash(std::string_view json) {
    const std::optional<QJsonObject> o = ParseObject(json);
    return o ? Hash(*o) : std::string();
}

BookRecipe ReadBookRecipe(std::string_view json, const TKolekcja& dicts) {
    const std::optional<QJsonObject> o = ParseObject(json);
    if (!o)
        throw UnreadableRecipeError("Plik recipe.json nie jest obiektem JSON.");
    // Checked before the extension is tried, so a nameless file is refused even if its record is
    // good. A name of white space alone counts as missing.
    if (!o->value("name").isString() || o->value("name").toString().trimmed().isEmpty())
        throw NoRecipeError("Plik recipe.json nie podaje nazwy przepisu (\u201Ename\u201D).");
    std::optional<BookRecipe> r = FromExtension(*o);
    BookRecipe out = r ? std::move(*r) : FromStrings(*o, dicts);
    // The text is kept exactly as given, since WriteBookRecipe later starts from it to preserve
    // properties it does not write.
    out.json = std::string(json);
    return out;
}

std::string WriteBookRecipe(const TPrzepis& przepis, const NewWords& words, const TKolekcja& dicts,
                            const BookRecipe* previous, const BookWriteOptions& options) {
    TPrzepis stored = przepis;
    stored.docelowa = TIlosc();
    stored.znaleziony = false;
    const std::string document =
        WriteDatabase(DatabaseContent{words.jednostki, words.skladniki, {stored}});

    QJsonObject out;
    if (previous)
        out = ParseObject(previous->json).value_or(QJsonObject());
    // Both sides come from PlainFields, so they differ only where the recipe or its picture did,
    // not where the file spells a value its own way. A file naming "other.png" keeps that name
    // while there is a photo, as both sides say "full.jpg".
    const QJsonObject now = PlainFields(stored, dicts, options.hasPhoto);
    QJsonObject before;
    if (previous)
        // A picture is new to the file when the file named none.
        before = PlainFields(previous->przepis, dicts, !out.value("image").toString().isEmpty());
    bool changed = !previous;
    // Keys found only in before are added so they can be removed: a recipe that lost its time has
    // totalTime there but not in now.
    QStringList keys = now.keys();
    for (const QString& k : before.keys())
        if (!keys.contains(k))
            keys << k;
    for (const QString& key : keys) {
        // A field the cook left as it was keeps the other program's spelling of it.
        if (previous && out.contains(key) && before.value(key) == now.value(key))
            continue;
        // Must be compared before the insert below, after which the two values would always be
        // equal.
        changed = changed || out.value(key) != now.value(key);
        if (now.contains(key))
            out.insert(key, now.value(key));
        else
            out.remove(key);
    }
    out.insert("@context", "http://schema.org");
    out.insert("@type", "Recipe");
    if (changed || !out.contains("dateModified"))
        out.insert("dateModified", Q(options.now));
    // Has to come before the hash, because dateCreated is one of the hashed fields.
    if (!out.contains("dateCreated"))
        out.insert("dateCreated", Q(options.now));
    // Replaces an older record. Inserting it does not upset the hash just taken, as the extension
    // is not among the hashed keys.
    out.insert(
        kBookExtension,
        QJsonObject{{"format", 1}, {"hash", Q(Hash(out))}, {"baza", Q(Cp1250ToUtf8(document))}});
    return QJsonDocument(out).toJson(QJsonDocument::Indented).toStdString();
}

NewWords CarriedWords(const TKolekcja& kolekcja, const TPrzepis& przepis) {
    NewWords out;
    // Finds an entry's index by its distance from the start of the list, so it must point into
    // that same dictionary. With from at 120, entry 119 is a delivered one and 120 the
    // collection's own. A null entry or kNone gives false.
    const auto own = [](const auto& dict, const auto* entry, std::size_t from) {
        return entry != nullptr && from != TWlasne::kNone &&
               static_cast<std::size_t>(entry - dict.entries().data()) >= from;
    };
    // Compares by nazwa alone and keeps the first, so a unit used on three lines is carried once.
    const auto once = [](auto& list, const auto& entry) {
        for (const auto& e : list)
            if (e.nazwa == entry.nazwa)
                return;
        list.push_back(entry);
    };
    for (const TSkladnik& line : przepis.skladniki) {
        const TSlwJednostka* u = kolekcja.slwJednostki.FindExact(line.jednostka);
        if (own(kolekcja.slwJednostki, u, kolekcja.wlasne.jednostki))
            once(out.jednostki, *u);
        const TSlwSkladnik* s = kolekcja.slwSkladniki.FindExact(line.nazwa);
        if (own(kolekcja.slwSkladniki, s, kolekcja.wlasne.skladniki))
            once(out.skladniki, *s);
    }
    return out;
}

} // namespace solvarin
