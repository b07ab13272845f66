/*
 * Turns a database document into recipes and dictionary entries appended to the caller's
 * collection. The bytes come whole through Read or piecewise through ReadParts; Begin settles the
 * encoding before any scanning, the scanner calls the XmlScanner1 handlers for tags and text, and
 * Finish yields the counter. The handlers track the current element in place_ and build one recipe
 * at a time in recipe_ and its scratch lists, which CloseRecipe moves into the collection.
 * Elements in an unexpected place or form are passed over, and the known names among them are
 * reported when diagnostics were given.
 */
#include "core/database/database_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include <unistd.h>

#include "core/text/regular_file.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// End tags between two looks at the clock, so that a small element does not cost a clock call.
constexpr uint32_t kTicksPerClockCheck = 1024;
// Fewer bytes than a collection's recipes take in the file, to size the recipe list up front;
// never more records than this from the size alone (a sparse file may claim any size).
constexpr std::uintmax_t kFileBytesPerRecipe = 1024;
constexpr std::uintmax_t kMaxReservedRecipes = std::uintmax_t{1} << 18;
constexpr auto kProgressEvery = std::chrono::milliseconds(16);

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Whether the start of a document is long enough to tell its declared encoding.
bool DeclarationSeen(std::string_view head) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    constexpr std::string_view kOpenDecl = "<?xml";
    // True while the bytes so far are only a beginning of the mark, or nothing at all; more must
    // be read to decide.
    if (kBom.starts_with(head))
        return false;
    if (head.starts_with(kBom))
        head.remove_prefix(kBom.size());
    if (kOpenDecl.starts_with(head))
        return false;
    // A document that does not open with a declaration is decided at once; one that does must have
    // it closed. "<b" is enough, "<?xml version=" is not.
    return !head.starts_with(kOpenDecl) || head.find("?>") != std::string_view::npos;
}

// Moves the elements into a vector allocated for their number, without the spare room left by
// growth. The scratch list keeps its capacity for the next recipe.
template <class T> std::vector<T> ExactCopy(std::vector<T>& scratch) {
    std::vector<T> out(std::make_move_iterator(scratch.begin()),
                       std::make_move_iterator(scratch.end()));
    scratch.clear();
    return out;
}

// The values of the attributes named, found in one pass over the tag's attributes; the first
// of duplicated names counts, as in XmlAttributes::Value.
template <size_t N>
std::array<std::string_view, N> Collect(const XmlAttributes& a,
                                        const std::array<std::string_view, N>& names) {
    // `seen` has one bit per name, hence the limit.
    static_assert(N <= 32);
    std::array<std::string_view, N> out{};
    uint32_t seen = 0;
    for (const XmlAttribute& at : a.list()) {
        if (at.name.empty())
            continue;
        for (size_t i = 0; i < N; ++i) {
            const std::string_view n = names[i];
            // The bit, not an empty value, marks a name as found: tytul="" followed by tytul="X"
            // gives the empty first one. The results are views into the attributes and last no
            // longer than they do.
            if (!(seen & (1u << i)) && at.name == n) {
                out[i] = at.value;
                seen |= 1u << i;
                break;
            }
        }
    }
    return out;
}

// These are indices into what Collect returns, so their order must match kRecipeAttributes.
enum RecipeAttribute {
    kTytul,
    kAutor,
    kTervina,
    kOcena,
    kZdjecie,
    kKalorie,
    kUlubione,
    kData,
    kPorcje,
    kCzas
};
constexpr std::array<std::string_view, 10> kRecipeAttributes = {
    "tytul",   "autor",    "tervina", "ocena",  "zdjecie",
    "kalorie", "ulubione", "data",    "porcje", "czas"};
enum IngredientAttribute { kNazwa, kIlosc, kJednostka };
constexpr std::array<std::string_view, 3> kIngredientAttributes = {"nazwa", "ilosc", "jednostka"};
constexpr std::array<std::string_view, 5> kEntryAttributes = {"nazwa", "m.lp", "m.lm", "d.lm",
                                                              "d.lp"};

// The indices follow kEntryAttributes, where d.lm comes before d.lp. `assign` lets the reader
// convert the encoding of each value.
template <class Entry, class Assign> Entry ReadEntry(const XmlAttributes& a, Assign assign) {
    const auto v = Collect(a, kEntryAttributes);
    Entry e;
    assign(e.nazwa, v[0]);
    assign(e.m_lp, v[1]);
    assign(e.m_lm, v[2]);
    assign(e.d_lm, v[3]);
    assign(e.d_lp, v[4]);
    return e;
}

bool IsRootChild(std::string_view name) {
    return name == "slowniki" || name == "przepisy";
}

// Names the empty forms separated by spaces, e.g. "m.lp d.lm"; the result is empty when all four
// are filled.
template <class Entry> std::string EmptyForms(const Entry& e) {
    struct Form {
        const std::string Entry::*field;
        std::string_view name;
    };
    static constexpr Form kForms[] = {{&Entry::m_lp, "m.lp"},
                                      {&Entry::m_lm, "m.lm"},
                                      {&Entry::d_lm, "d.lm"},
                                      {&Entry::d_lp, "d.lp"}};
    std::string out;
    for (const Form& f : kForms) {
        if ((e.*f.field).empty()) {
            if (!out.empty())
                out.push_back(' ');
            out.append(f.name);
        }
    }
    return out;
}

} // namespace

// Takes one optional sign and then digits only: "+250" gives 250, while "", "-" and "12a" fail.
// `out` is written only on success.
bool TryParseKalorie(std::string_view text, int32_t& out) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // The bound is one above INT32_MAX because 2147483648 is still valid after a minus sign;
        // without one the later range check refuses it.
        if (value > int64_t{INT32_MAX} + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool IsUtf8Encoding(std::string_view declared) {
    // XML without a declared encoding is UTF-8 by default.
    return declared.empty() || AsciiEqualNoCase(declared, "UTF-8");
}

bool IsCp1250Encoding(std::string_view declared) {
    return AsciiEqualNoCase(declared, "windows-1250") || AsciiEqualNoCase(declared, "cp1250");
}

DatabaseReader::DatabaseReader(TKolekcja& kolekcja, ReadDiagnostics* diagnostics)
    : kolekcja_(kolekcja), diagnostics_(diagnostics) {}

// Drops a half-built recipe along with the position. The results asked for after reading (whole
// end, skipped recipe, lacking characters, foreign encoding) are left alone, since Finish calls
// this too.
void DatabaseReader::Reset() {
    place_.Clear();
    path_.Clear();
    recipeOpen_ = false;
    ingredientOpen_ = false;
    recipe_ = TPrzepis{};
    skladniki_.clear();
    kategorie_.clear();
    opis_.clear();
    counter_ = 0;
    endTags_ = 0;
    rootClosed_ = false;
    depth_ = 0;
}

void DatabaseReader::Begin(std::string_view head, const std::function<void(int32_t)>& progress) {
    Reset();
    const std::string_view declared = XmlDeclaredEncoding(head);
    utf8_ = IsUtf8Encoding(declared);
    // Only an encoding that is neither UTF-8 nor Windows-1250 is remembered. Such a document is
    // read byte for byte, as utf8_ is false for it.
    foreignEncoding_ = utf8_ || IsCp1250Encoding(declared) ? std::string() : std::string(declared);
    // Without ReadByDeclaredEncoding the attribute values of a UTF-8 document are kept as raw
    // bytes, although its text content is still converted.
    attributesUtf8_ = utf8_ && byDeclaredEncoding_;
    lacking_ = LackingCharacters();
    skippedRecipe_ = false;
    // Points at the caller's function, so it is cleared again before reading returns or refuses a
    // piece.
    progress_ = progress ? &progress : nullptr;
    lastProgress_ = std::chrono::steady_clock::now();
}

int32_t DatabaseReader::Finish() {
    // Whole means that the last tag closed the root and nothing is left open. It must be worked
    // out before Reset clears these fields.
    endedWhole_ = rootClosed_ && depth_ == 0 && !recipeOpen_;
    // Reported while the recipe is still open, so the finding carries its title.
    if (recipeOpen_)
        Report(ReadIssue::UnclosedRecipe, {});
    const int32_t counter = counter_;
    progress_ = nullptr;
    Reset();
    return counter;
}

int32_t DatabaseReader::Read(std::string_view document,
                             const std::function<void(int32_t)>& progress) {
    Begin(document, progress);
    scanner_.Scan(document, *this, RefMode());
    return Finish();
}

// Scans the document through a sliding buffer: what the scanner could not finish moves to the
// front and is scanned again with the next part. `source` may deliver fewer bytes than asked; only
// 0 means the end.
int32_t DatabaseReader::ReadParts(const Source& source,
                                  const std::function<void(int32_t)>& progress, size_t part) {
    // A part of 0 would ask for no bytes, and the loop would never see the end.
    part = std::max<size_t>(part, 1);
    // Room for a part and a held rest from the start, so the buffer rarely grows; it is never
    // read before it is filled, so it is not cleared either.
    size_t capacity = 2 * part;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    size_t held = 0;   // unscanned bytes at the front of the buffer
    size_t offset = 0; // of the buffer's first byte in the document
    bool started = false;
    bool final = false;
    while (!final) {
        // What is held is a single unfinished piece, or a start whose declaration is not closed
        // yet. Refusing it here bounds the buffer.
        if (held > kMaxPieceBytes)
            RefuseLongPiece(offset);
        // Reading at least as much as is held keeps rescans of one long markup linear.
        const size_t want = std::max(part, held);
        // With a part of 64 the capacity starts at 128; 100 held bytes ask for 100 more, and the
        // buffer grows to 256.
        if (held + want > capacity) {
            capacity = std::max(held + want, 2 * capacity);
            auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
            if (held)
                std::memcpy(bigger.get(), buffer.get(), held);
            buffer = std::move(bigger);
        }
        size_t got = 0;
        while (got < want) {
            const size_t n = source(buffer.get() + held + got, want - got);
            if (n == 0) {
                final = true;
                break;
            }
            got += n;
        }
        const std::string_view data(buffer.get(), held + got);
        if (!started) {
            // Nothing is scanned until the encoding is known; the bytes are held and more are read
            // behind them. At the end of the document the start is taken as it is.
            if (!final && !DeclarationSeen(data)) {
                held = data.size();
                continue;
            }
            Begin(data, progress);
            started = true;
        }
        const size_t used = scanner_.ScanPart(data, *this, RefMode(), final);
        held = data.size() - used;
        offset += used;
        // The ranges may overlap, hence memmove. When nothing was used the rest already stands at
        // the front.
        if (held && used)
            std::memmove(buffer.get(), buffer.get() + used, held);
    }
    return Finish();
}

size_t RecipeRoomFor(std::uintmax_t bytes) {
    // A 10 MiB file gives room for 10240 recipes; from 256 MiB up the limit of 262144 holds.
    return static_cast<size_t>(std::min(bytes / kFileBytesPerRecipe, kMaxReservedRecipes));
}

int32_t DatabaseReader::ReadFile(const std::filesystem::path& file,
                                 const std::function<void(int32_t)>& progress) {
    std::error_code ec;
    // Opened only as a regular file: a FIFO put in a cook's file's place never blocks the read.
    std::string why;
    const int fd = OpenRegularFile(file, why);
    std::unique_ptr<std::FILE, FileCloser> f(fd >= 0 ? ::fdopen(fd, "rb") : nullptr);
    // The stream owns the descriptor only if fdopen succeeded; otherwise it has to be closed here.
    if (fd >= 0 && !f)
        ::close(fd);
    // Reading an empty document still resets the state, so a missing file gives counter 0 and does
    // not count as ended whole.
    if (!f)
        return Read({}, progress);
    // Growing the list by doubling would move every record, and touch fresh pages, again and
    // again; room that stays unused is never touched, so it costs address space only.
    if (const std::uintmax_t size = std::filesystem::file_size(file, ec); !ec)
        kolekcja_.przepisy.reserve(kolekcja_.przepisy.size() + RecipeRoomFor(size));
    return ReadParts(
        [&f](char* into, size_t size) {
            // A read error ends the document at that point, just as the end of the file does.
            return std::ferror(f.get()) ? 0 : std::fread(into, 1, size, f.get());
        },
        progress);
}

// Never returns. The finding and the counter are taken before Reset wipes the open recipe's title
// and the count; recipes already completed stay in the collection, and the exception carries their
// counter.
void DatabaseReader::RefuseLongPiece(size_t offset) {
    const std::string at = std::to_string(offset);
    Report(ReadIssue::PieceTooLong, at);
    const int32_t counter = counter_;
    progress_ = nullptr;
    Reset();
    throw DocumentTooLargeError(
        "Plik zawiera fragment d\u0142u\u017Cszy ni\u017C 16 MB (od bajtu " + at + ").", counter);
}

void DatabaseReader::XmlScanner1StartTag(std::string_view name, const XmlAttributes& attributes) {
    rootClosed_ = false;
    ++depth_;
    // NoteSkipped needs the place before the new name is appended.
    const PathPlace parent = place_.place();
    place_.Append(name);
    bool read = false;
    switch (place_.place()) {
    case PathPlace::Przepis:
        read = !recipeOpen_;
        if (read)
            OpenRecipe(attributes);
        break;
    case PathPlace::Skladnik:
        read = recipeOpen_ && !ingredientOpen_;
        if (read)
            OpenIngredient(attributes);
        break;
    case PathPlace::Opis:
        read = recipeOpen_;
        break;
    default:
        break;
    }
    // `read` is also true for an ingredient or a description, so the place is checked as well.
    NoteSkipped(parent, name, read && place_.place() == PathPlace::Przepis);
    if (diagnostics_) {
        // CheckStartTag reports the parent's path, so it must run before the name is appended to
        // path_.
        if (!read)
            CheckStartTag(name);
        path_.Append(name);
    }
}

// No end tag follows an empty-element tag, so depth and position stay as they are, and place_ is
// the parent of `name`.
void DatabaseReader::XmlScanner1EmptyTag(std::string_view name, const XmlAttributes& attributes) {
    rootClosed_ = false;
    bool read = false;
    switch (place_.place()) {
    case PathPlace::Jednostki:
        if (name == "jednostka") {
            read = true;
            AddEntry(kolekcja_.slwJednostki, attributes);
            // Counts the entry even when the dictionary refuses it as a duplicate; ingredient
            // entries are not counted at all.
            Count();
        }
        break;
    case PathPlace::SlwSkladniki:
        if (name == "skladnik") {
            read = true;
            AddEntry(kolekcja_.slwSkladniki, attributes);
        }
        break;
    case PathPlace::Przepis:
        if (name == "kategoria" && recipeOpen_) {
            read = true;
            TKategoria& kategoria = kategorie_.emplace_back();
            AssignValue(kategoria.nazwa, attributes.Value("nazwa"));
        }
        break;
    default:
        break;
    }
    // An empty-element tag is never read as a recipe, so <przepis/> in the recipe list marks one
    // as skipped.
    NoteSkipped(place_.place(), name, false);
    if (diagnostics_ && !read)
        CheckEmptyTag(name);
}

// The name is ignored: an end tag closes the innermost open element, whatever it says.
void DatabaseReader::XmlScanner1EndTag(std::string_view) {
    // Read before Drop leaves the element. Any later start or empty tag sets it back to false, so
    // content after the root spoils a whole end.
    rootClosed_ = place_.place() == PathPlace::Root;
    --depth_;
    switch (place_.place()) {
    case PathPlace::Przepis:
        CloseRecipe();
        Count();
        break;
    case PathPlace::Skladnik:
        CloseIngredient();
        break;
    default:
        break;
    }
    place_.Drop();
    if (diagnostics_)
        path_.Drop();
    // Comes after Count, so a recipe just closed is in the counter shown.
    Tick();
}

// Each call adds a separate entry to the description, while an ingredient's remarks are joined
// into one string. The open flags keep text of an element that was not read out of both, and
// ensure that back() exists.
void DatabaseReader::XmlScanner1Content(std::string_view text) {
    const PathPlace place = place_.place();
    if (place == PathPlace::Opis && recipeOpen_) {
        if (utf8_)
            opis_.push_back(ContentText(text));
        else
            opis_.emplace_back(text);
    } else if (place == PathPlace::Skladnik && ingredientOpen_) {
        std::string& uwagi = skladniki_.back().uwagi;
        if (utf8_)
            uwagi.append(ContentText(text));
        else
            uwagi.append(text);
    }
}

std::string DatabaseReader::ContentText(std::string_view text) {
    // Only the form with lacking_ records the characters the code page lacks.
    return byDeclaredEncoding_ ? Utf8ToCp1250(text, lacking_) : Utf8ToCp1250(text);
}

void DatabaseReader::AssignValue(std::string& to, std::string_view value) {
    if (attributesUtf8_)
        to = Utf8ToCp1250(value, lacking_);
    else
        to.assign(value);
}

void DatabaseReader::AssignValue(Name& to, std::string_view value) {
    if (attributesUtf8_)
        to = Utf8ToCp1250(value, lacking_);
    else
        to = value;
}

// A recipe may hide only in the recipe list or in a misnamed list beside it; an unknown element
// deeper is a part of a recipe, never a whole one.
void DatabaseReader::NoteSkipped(PathPlace parent, std::string_view name, bool readAsRecipe) {
    // Stays set until the next Begin. A misspelt list such as "przepsy" under the root sets it,
    // while an unknown element inside a recipe does not.
    if ((parent == PathPlace::Przepisy && !readAsRecipe) ||
        (parent == PathPlace::Root && !IsRootChild(name)))
        skippedRecipe_ = true;
}

void DatabaseReader::OpenRecipe(const XmlAttributes& a) {
    // The flag and the title come before the checks below, because Report takes the recipe's title
    // from them.
    recipeOpen_ = true;
    const auto v = Collect(a, kRecipeAttributes);
    TPrzepis& r = recipe_;
    AssignValue(r.tytul, v[kTytul]);
    AssignValue(r.autor, v[kAutor]);
    AssignValue(r.tervina, v[kTervina]);
    AssignValue(r.ocena, v[kOcena]);
    AssignValue(r.zdjecie, v[kZdjecie]);
    // An absent attribute and an empty one look alike here and are no finding. "250 kcal" fails at
    // the space, so the value becomes 0 and is reported.
    if (!v[kKalorie].empty() && !TryParseKalorie(v[kKalorie], r.kalorie)) {
        r.kalorie = 0;
        Report(ReadIssue::BadKalorie, v[kKalorie]);
    }
    // Only the exact text "true" counts; "True" or "1" leaves the recipe unmarked.
    r.ulubione = v[kUlubione] == "true";
    if (!v[kData].empty() && !TryParseDate(v[kData], r.data)) {
        r.data = 0;
        Report(ReadIssue::BadData, v[kData]);
    }
    // Parse returns the number of faults. Unlike the other values, the portions are not set back
    // after a failure.
    if (!v[kPorcje].empty() && r.porcje.Parse(v[kPorcje]) != 0)
        Report(ReadIssue::BadPorcje, v[kPorcje]);
    if (!v[kCzas].empty() && !TryParseTime(v[kCzas], r.czas)) {
        r.czas = 0;
        Report(ReadIssue::BadCzas, v[kCzas]);
    }
}

// The open line is built in place at the end of the recipe's lines; closing it keeps it there.
void DatabaseReader::OpenIngredient(const XmlAttributes& a) {
    ingredientOpen_ = true;
    const auto v = Collect(a, kIngredientAttributes);
    TSkladnik& s = skladniki_.emplace_back();
    AssignValue(s.nazwa, v[kNazwa]);
    AssignValue(s.jednostka, v[kJednostka]);
    // There is no test for empty text here, so a missing ilosc goes through Parse too.
    if (s.ilosc.Parse(v[kIlosc]) != 0)
        Report(ReadIssue::BadIlosc, v[kIlosc], s.nazwa);
}

void DatabaseReader::CloseRecipe() {
    if (!recipeOpen_)
        return;
    if (ingredientOpen_) { // never closed: not one of the recipe's lines
        skladniki_.pop_back();
        ingredientOpen_ = false;
    }
    recipe_.skladniki = ExactCopy(skladniki_);
    recipe_.kategorie = ExactCopy(kategorie_);
    recipe_.opis = ExactCopy(opis_);
    kolekcja_.przepisy.push_back(std::move(recipe_));
    // A moved-from recipe has no defined content, so the next one starts from a fresh record.
    recipe_ = TPrzepis{};
    recipeOpen_ = false;
}

void DatabaseReader::CloseIngredient() {
    ingredientOpen_ = false;
}

template <class Entry>
bool DatabaseReader::AddEntry(Dictionary<Entry>& dictionary, const XmlAttributes& a) {
    Entry entry = ReadEntry<Entry>(
        a, [this](std::string& to, std::string_view value) { AssignValue(to, value); });
    // Null means the entry was not added, which CheckEntry reports as a duplicate. An added entry
    // is checked where the dictionary keeps it.
    const Entry* kept = dictionary.Add(std::move(entry));
    if (diagnostics_)
        CheckEntry(kept ? *kept : entry, kept != nullptr, std::is_same_v<Entry, TSlwJednostka>);
    return kept != nullptr;
}

// Saturates instead of wrapping: the counter is only ever shown.
void DatabaseReader::Count() {
    if (counter_ < INT32_MAX)
        ++counter_;
}

void DatabaseReader::Tick() {
    // Without a progress function the end tags are not even counted. With one, the clock is read
    // at the 1024th, the 2048th and so on; if under 16 ms have passed, the next chance comes 1024
    // end tags later.
    if (!progress_ || ++endTags_ % kTicksPerClockCheck != 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastProgress_ < kProgressEvery)
        return;
    lastProgress_ = now;
    (*progress_)(counter_);
}

void DatabaseReader::Report(ReadIssue issue, std::string_view subject, std::string_view detail) {
    // Outside an open recipe the title is empty, as for findings about dictionary entries.
    if (diagnostics_)
        diagnostics_->Report(issue, recipeOpen_ ? std::string_view(recipe_.tytul) : "", subject,
                             detail);
}

// Called for an element that was not read. Categories, units and dictionary ingredients are read
// only as empty-element tags, so their form is at fault; the other known names stand in the wrong
// place. Unknown names are not reported.
void DatabaseReader::CheckStartTag(std::string_view name) {
    const std::string& parent = path_.Text();
    if (name == "kategoria" || name == "jednostka" ||
        (name == "skladnik" && parent == PathPlaceText(PathPlace::SlwSkladniki)))
        Report(ReadIssue::WrittenWithEndTag, name, parent);
    else if (name == "przepis" || name == "skladnik" || name == "opis")
        Report(ReadIssue::SkippedElement, name, parent);
}

// The mirror of CheckStartTag: a recipe, and an ingredient directly in a recipe, need start and
// end tags. An empty opis is not reported.
void DatabaseReader::CheckEmptyTag(std::string_view name) {
    const std::string& parent = path_.Text();
    if (name == "przepis" || (name == "skladnik" && parent == PathPlaceText(PathPlace::Przepis)))
        Report(ReadIssue::WrittenAsEmptyTag, name, parent);
    else if (name == "skladnik" || name == "kategoria" || name == "jednostka")
        Report(ReadIssue::SkippedElement, name, parent);
}

template <class Entry> void DatabaseReader::CheckEntry(const Entry& entry, bool added, bool unit) {
    if (!added) {
        Report(unit ? ReadIssue::DuplicateUnit : ReadIssue::DuplicateIngredient, entry.nazwa);
        // A dropped duplicate is not checked for empty forms as well.
        return;
    }
    const std::string empty = EmptyForms(entry);
    if (!empty.empty())
        Report(unit ? ReadIssue::EmptyUnitForms : ReadIssue::EmptyIngredientForms, entry.nazwa,
               empty);
}

} // namespace solvarin
