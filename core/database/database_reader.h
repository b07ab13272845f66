#pragma once
// The reader of one database document: the four scanner handlers that build the collection.
//
// Choices where the format leaves us free:
// - "kalorie" that is not a whole decimal number (optional sign, digits only, within 32 bits)
//   and "data" that is not a valid dd-mm-yyyy date leave the field 0, as an invalid "czas" does.
// - A document that declares UTF-8, or no encoding, has its content text (never attribute
//   values) converted to Windows-1250; characters the code page lacks become "?".
//   Its numeric references are read as Unicode characters before that conversion.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/read_diagnostics.h"
#include "core/database/xml_path.h"
#include "core/database/xml_scanner.h"
#include "core/model/collection.h"
#include "core/text/errors.h"
#include "core/text/text.h"

namespace solvarin {

// Whole decimal number with an optional sign; false for anything else or outside 32 bits.
bool TryParseKalorie(std::string_view text, int32_t& out);

// Whether the declared encoding means the text is UTF-8 (UTF-8 in any letter case, or none).
bool IsUtf8Encoding(std::string_view declared);

// Whether the declared encoding is the format's own: "windows-1250" or "cp1250", any letter case.
bool IsCp1250Encoding(std::string_view declared);

// The longest piece of one document (a run of text, a tag with its attributes, a comment) that
// a reader holds: far beyond any field a cook writes, far below the memory of the machine.
inline constexpr size_t kMaxPieceBytes = size_t{16} << 20;

// A document held a piece longer than kMaxPieceBytes; what came before it was read.
class DocumentTooLargeError : public Error {
public:
    DocumentTooLargeError(const std::string& message, int32_t counter)
        : Error(message), counter_(counter) {}
    // The counter of what was read before the piece.
    int32_t counter() const { return counter_; }

private:
    int32_t counter_;
};

// The recipe records reserved for database files of `bytes` in all before they are read: one
// per KiB (a recipe takes more in a file), never more than 262,144 from the size alone (a
// sparse file may claim any size).
size_t RecipeRoomFor(std::uintmax_t bytes);

// Invariant: an open ingredient implies an open recipe and is the last of skladniki_; `path_`
// mirrors `place_` only while diagnostics are wanted. Appends to the collection it was given; never
// removes anything.
class DatabaseReader final : public XmlHandler {
public:
    // `diagnostics` may be null: then no finding is looked for.
    explicit DatabaseReader(TKolekcja& kolekcja, ReadDiagnostics* diagnostics = nullptr);

    // Fills up to `size` bytes at `into` with the next bytes of a document; 0 at its end.
    using Source = std::function<size_t(char* into, size_t size)>;

    // Resets the reading state and reads one whole document; returns the counter (recipes
    // completed plus unit entries met). `progress` (may be empty) gets the counter at most
    // about every 16 ms.
    int32_t Read(std::string_view document, const std::function<void(int32_t)>& progress = {});

    // As Read, for a document that arrives in parts of about `part` bytes (more while one
    // piece of markup is longer); only the unscanned rest is held in memory. A piece that
    // outgrows kMaxPieceBytes while more of the document is to come ends the document: the
    // finding PieceTooLong is reported and DocumentTooLargeError thrown, the recipes completed
    // before it staying in the collection. A piece up to kMaxPieceBytes is always read.
    int32_t ReadParts(const Source& source, const std::function<void(int32_t)>& progress = {},
                      size_t part = size_t{1} << 20);

    // As Read, for the file's content. A file that is missing or cannot be opened reads as an
    // empty document; a read error ends the document where it happens. Throws
    // DocumentTooLargeError as ReadParts does.
    int32_t ReadFile(const std::filesystem::path& file,
                     const std::function<void(int32_t)>& progress = {});

    // Whether the last document read ended whole: its last tag closed the root element and no
    // recipe was left open. False for a damaged or cut-off file, and for an empty one.
    bool EndedWhole() const { return endedWhole_; }

    // From the next document on: a document declaring UTF-8 (or nothing) is read whole by that
    // encoding, its attribute values converted as its content text is, and every character the
    // code page lacks is noted in Lacking(). For the cook's own files and imports; the delivered
    // files keep the rule above.
    void ReadByDeclaredEncoding(bool whole) { byDeclaredEncoding_ = whole; }

    // The characters of the last document the code page could not keep (noted only under
    // ReadByDeclaredEncoding).
    const LackingCharacters& Lacking() const { return lacking_; }

    // The encoding the last document declared when it is neither UTF-8 (nor none) nor
    // Windows-1250 ("windows-1250", "cp1250", any letter case): its bytes were taken as
    // Windows-1250 all the same. Empty otherwise.
    const std::string& ForeignEncoding() const { return foreignEncoding_; }

    // Whether the last document held an element the reader skipped where recipes are: a child
    // of the recipe list other than a recipe with its end tag (a misspelt "<przepiz>", an empty
    // "<przepis/>"), or a child of the root other than the dictionaries and the recipe list.
    // What it held is not in the collection.
    bool SkippedRecipeElement() const { return skippedRecipe_; }

    void XmlScanner1StartTag(std::string_view name, const XmlAttributes& attributes);
    void XmlScanner1EmptyTag(std::string_view name, const XmlAttributes& attributes);
    void XmlScanner1EndTag(std::string_view name);
    void XmlScanner1Content(std::string_view text);

private:
    void StartTag(std::string_view name, const XmlAttributes& a) override {
        XmlScanner1StartTag(name, a);
    }
    void EmptyTag(std::string_view name, const XmlAttributes& a) override {
        XmlScanner1EmptyTag(name, a);
    }
    void EndTag(std::string_view name) override { XmlScanner1EndTag(name); }
    void Content(std::string_view text) override { XmlScanner1Content(text); }

    void Reset();
    XmlScanner::References RefMode() const {
        return utf8_ ? XmlScanner::References::Utf8 : XmlScanner::References::Bytes;
    }
    void Begin(std::string_view head, const std::function<void(int32_t)>& progress);
    int32_t Finish();
    [[noreturn]] void RefuseLongPiece(size_t offset);
    // The attribute value as the collection keeps it (converted when read whole as UTF-8).
    void AssignValue(std::string& to, std::string_view value);
    void AssignValue(Name& to, std::string_view value);
    std::string ContentText(std::string_view text);
    void NoteSkipped(PathPlace parent, std::string_view name, bool readAsRecipe);
    void OpenRecipe(const XmlAttributes& a);
    void OpenIngredient(const XmlAttributes& a);
    void CloseRecipe();
    void CloseIngredient();
    template <class Entry> bool AddEntry(Dictionary<Entry>& dictionary, const XmlAttributes& a);
    void Count();
    void Tick();
    void Report(ReadIssue issue, std::string_view subject, std::string_view detail = {});
    void CheckStartTag(std::string_view name);
    void CheckEmptyTag(std::string_view name);
    template <class Entry> void CheckEntry(const Entry& entry, bool added, bool unit);

    TKolekcja& kolekcja_;
    ReadDiagnostics* diagnostics_;
    XmlScanner scanner_;
    PathTracker place_;
    TXMLPath path_;
    bool utf8_ = false;
    bool byDeclaredEncoding_ = false;
    bool attributesUtf8_ = false; // attribute values are converted (UTF-8 read whole)
    bool skippedRecipe_ = false;
    LackingCharacters lacking_;
    std::string foreignEncoding_;
    bool recipeOpen_ = false;
    bool ingredientOpen_ = false;
    TPrzepis recipe_;
    // The open recipe's lists grow here (the open line last) and are copied to exact size when
    // the recipe closes.
    std::vector<TSkladnik> skladniki_;
    std::vector<TKategoria> kategorie_;
    std::vector<std::string> opis_;
    int32_t counter_ = 0;
    uint32_t endTags_ = 0;
    bool rootClosed_ = false; // the last tag met closed the root element
    int64_t depth_ = 0;       // start tags less end tags; a dropped tag leaves it off zero
    bool endedWhole_ = false;
    const std::function<void(int32_t)>* progress_ = nullptr;
    std::chrono::steady_clock::time_point lastProgress_;
};

} // namespace solvarin
