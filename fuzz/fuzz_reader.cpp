// The XML scanner and the database reader over arbitrary bytes, as they stand and behind a
// UTF-8 declaration (which switches the reader to its converting mode).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "core/database/database_reader.h"
#include "core/database/read_diagnostics.h"
#include "core/database/xml_scanner.h"
#include "core/model/collection.h"
#include "property.h"

namespace {

using solvarin::TKolekcja;
using solvarin::XmlAttributes;

// The four white space characters the handler tests for. CheckTag bars them from names, and
// Content allows only the plain space between words.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// True when inner lies wholly in outer's own bytes, so a view into a temporary copy fails even if
// its text is the same. An empty view passes wherever it points, since it has no bytes to place.
// Addresses are compared as integers because ordering pointers from unrelated buffers has no
// specified result.
bool Within(std::string_view inner, std::string_view outer) {
    const auto p = reinterpret_cast<std::uintptr_t>(inner.data());
    const auto b = reinterpret_cast<std::uintptr_t>(outer.data());
    return inner.empty() || (p >= b && p + inner.size() <= b + outer.size());
}

// Checks what the scanner promises about every event it delivers.
class CheckingHandler final : public solvarin::XmlHandler {
public:
    // Keeps a view of the document, not a copy: the bytes must outlive the handler, and the
    // scanner must be given this same buffer or the Within checks fail.
    explicit CheckingHandler(std::string_view document) : document_(document) {}

    void StartTag(std::string_view name, const XmlAttributes& attributes) override {
        CheckTag(name, &attributes);
    }
    void EmptyTag(std::string_view name, const XmlAttributes& attributes) override {
        CheckTag(name, &attributes);
    }
    // An end tag has no attributes, so the null pointer makes CheckTag stop after checking the
    // name.
    void EndTag(std::string_view name) override { CheckTag(name, nullptr); }
    void Content(std::string_view text) override {
        // Trimmed, inner runs folded to one space, never empty.
        SOLVARIN_PROPERTY(!text.empty());
        // This check must come before the loop: once the last character is known not to be a
        // space, text[i + 1] at a space is still inside the text.
        SOLVARIN_PROPERTY(!IsSpace(text.front()) && !IsSpace(text.back()));
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (IsSpace(text[i])) {
                SOLVARIN_PROPERTY(text[i] == ' ');
                SOLVARIN_PROPERTY(!IsSpace(text[i + 1]));
            }
        }
    }

private:
    void CheckTag(std::string_view name, const XmlAttributes* attributes) {
        SOLVARIN_PROPERTY(!name.empty());
        SOLVARIN_PROPERTY(Within(name, document_));
        for (char c : name)
            SOLVARIN_PROPERTY(!IsSpace(c) &&
                              std::string_view("/><=\"'").find(c) == std::string_view::npos);
        if (!attributes)
            return;
        // Names and values must be views into the document. Content texts get no such check,
        // because folding white space can need a buffer of its own.
        for (const solvarin::XmlAttribute& a : attributes->list()) {
            SOLVARIN_PROPERTY(Within(a.name, document_));
            SOLVARIN_PROPERTY(Within(a.value, document_));
        }
    }

    std::string_view document_;
};

// Gives the reader somewhere to report, so CheckDocument can compare a reading with diagnostics to
// one without.
class CountingDiagnostics final : public solvarin::ReadDiagnostics {
public:
    void Report(solvarin::ReadIssue, std::string_view, std::string_view,
                std::string_view) override {
        ++count;
    }
    std::size_t count = 0;
};

// Compares position by position, so the same entries in another order count as different. The size
// check comes first because the loop indexes both lists with one counter.
template <class Entry>
bool SameEntries(const solvarin::Dictionary<Entry>& a, const solvarin::Dictionary<Entry>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Entry& x = a.entries()[i];
        const Entry& y = b.entries()[i];
        if (x.nazwa != y.nazwa || x.m_lp != y.m_lp || x.m_lm != y.m_lm || x.d_lm != y.d_lm ||
            x.d_lp != y.d_lp)
            return false;
    }
    return true;
}

// The sizes of skladniki and kategorie are compared along with the plain fields, before the loops
// below index both recipes with the same i.
bool SameRecipe(const solvarin::TPrzepis& a, const solvarin::TPrzepis& b) {
    if (a.tytul != b.tytul || a.autor != b.autor || a.tervina != b.tervina || a.ocena != b.ocena ||
        a.zdjecie != b.zdjecie || a.kalorie != b.kalorie || a.czas != b.czas || a.data != b.data ||
        a.ulubione != b.ulubione || !(a.porcje == b.porcje) || !(a.docelowa == b.docelowa) ||
        a.opis != b.opis || a.skladniki.size() != b.skladniki.size() ||
        a.kategorie.size() != b.kategorie.size())
        return false;
    for (std::size_t i = 0; i < a.skladniki.size(); ++i) {
        const auto& x = a.skladniki[i];
        const auto& y = b.skladniki[i];
        if (x.nazwa != y.nazwa || !(x.ilosc == y.ilosc) || x.jednostka != y.jednostka ||
            x.uwagi != y.uwagi)
            return false;
    }
    for (std::size_t i = 0; i < a.kategorie.size(); ++i)
        if (a.kategorie[i].nazwa != b.kategorie[i].nazwa)
            return false;
    return true;
}

// The full comparison used by CheckParts: both dictionaries and the recipes must agree in content
// and order, where Shape compares counts alone.
bool SameCollection(const TKolekcja& a, const TKolekcja& b) {
    if (a.przepisy.size() != b.przepisy.size() || !SameEntries(a.slwJednostki, b.slwJednostki) ||
        !SameEntries(a.slwSkladniki, b.slwSkladniki))
        return false;
    for (std::size_t i = 0; i < a.przepisy.size(); ++i)
        if (!SameRecipe(a.przepisy[i], b.przepisy[i]))
            return false;
    return true;
}

// A document read in parts, of at most `part` bytes each and at most `delivered` bytes per
// call of the source, reads exactly as the whole document does.
void CheckParts(std::string_view document, std::size_t part, std::size_t delivered) {
    TKolekcja whole, parts;
    const int32_t wholeCounter = solvarin::DatabaseReader(whole).Read(document);
    std::size_t at = 0;
    const solvarin::DatabaseReader::Source source = [&](char* into, std::size_t size) {
        // The smallest of what the reader asks for, the per-call limit and what is left. As n
        // never exceeds the rest, the subtraction cannot wrap, and once the document is used up
        // the source returns 0.
        const std::size_t n = std::min({size, delivered, document.size() - at});
        std::memcpy(into, document.data() + at, n);
        at += n;
        return n;
    };
    const int32_t partsCounter = solvarin::DatabaseReader(parts).ReadParts(source, {}, part);
    // The reader must have drawn the document to its last byte; stopping early would fail here
    // even if both collections came out equal.
    SOLVARIN_PROPERTY(at == document.size());
    SOLVARIN_PROPERTY(wholeCounter == partsCounter);
    SOLVARIN_PROPERTY(SameCollection(whole, parts));
}

// The counter and the sizes of one reading, which CheckDocument compares between runs. Read fills
// it by position, so the order of the fields matters.
struct Shape {
    int32_t counter;
    std::size_t recipes, units, ingredients;
};

Shape Read(std::string_view document, solvarin::ReadDiagnostics* diagnostics) {
    TKolekcja kolekcja;
    solvarin::DatabaseReader reader(kolekcja, diagnostics);
    // Passes a callback that does nothing, so reading with one set is covered too; CheckParts
    // calls Read with the document alone.
    const int32_t counter = reader.Read(document, [](int32_t) {});
    return {counter, kolekcja.przepisy.size(), kolekcja.slwJednostki.size(),
            kolekcja.slwSkladniki.size()};
}

void CheckDocument(std::string_view document) {
    solvarin::XmlScanner scanner;
    CheckingHandler handler(document);
    // One scanner serves both scans, so anything left over from the first would show in the
    // second. The handler keeps nothing between events and can be shared.
    scanner.Scan(document, handler, solvarin::XmlScanner::References::Bytes);
    scanner.Scan(document, handler, solvarin::XmlScanner::References::Utf8);

    // Looking for findings must not change what is read.
    CountingDiagnostics diagnostics;
    const Shape plain = Read(document, nullptr);
    const Shape checked = Read(document, &diagnostics);
    SOLVARIN_PROPERTY(plain.counter == checked.counter && plain.recipes == checked.recipes &&
                      plain.units == checked.units && plain.ingredients == checked.ingredients);
    // The counter is the recipes plus every unit entry met, kept or dropped.
    SOLVARIN_PROPERTY(plain.counter >= 0 &&
                      static_cast<std::size_t>(plain.counter) >= plain.recipes + plain.units);

    // One byte per part and per call: every token longer than a byte is split at each possible
    // place.
    CheckParts(document, 1, 1);
    // The part size follows the input's length and lies between 1 and 97: 100 bytes give 700 % 97
    // = 21, so 22. The source hands over at most 3 bytes a call, so a larger part takes several
    // calls to fill.
    CheckParts(document, 1 + document.size() * 7 % 97, 3);
    CheckParts(document, 4096, 4096);

    // A file cut short never holds more than the whole one.
    const Shape half = Read(document.substr(0, document.size() / 2), nullptr);
    // Each count is compared by itself. The half is rounded down, so a 5-byte document is cut to
    // its first 2 bytes, often in the middle of a tag.
    SOLVARIN_PROPERTY(half.recipes <= plain.recipes && half.units <= plain.units &&
                      half.ingredients <= plain.ingredients && half.counter <= plain.counter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDocument(bytes);
    // The declaration goes before the unchanged input, so an input with its own declaration then
    // has two. The string must live until CheckDocument returns, as the handler and the views
    // point into it.
    std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    declared.append(bytes);
    CheckDocument(declared);
    return 0;
}
