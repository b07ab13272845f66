#pragma once
// Writing a database file in the delivered files' layout, so that the reader gives back
// exactly what was written.
//
// Attribute values are read raw (no entity is replaced), so each is written between the quote
// kind it does not contain; a value holding both kinds cannot be stored. Text content (remarks,
// description pieces) is escaped, and since the reader trims it and folds white space, only
// text that already has that shape reads back as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/collection.h"
#include "core/text/errors.h"

namespace solvarin {

// What one database file holds, in writing order.
struct DatabaseContent {
    std::vector<TSlwJednostka> jednostki;
    std::vector<TSlwSkladnik> skladniki;
    std::vector<TPrzepis> przepisy;
};

// Why a field cannot be written; texts are UTF-8 Polish, ready to show.
struct StorageProblem {
    std::string field;  // e.g. "Tytuł", "Składnik 3: uwagi"
    std::string reason; // e.g. "zawiera oba rodzaje cudzysłowu (\" i ')"
};

// The quantity as text that the quantity parser reads back to the same fields: the usual
// "2 1/4", "3/4", "250" where that holds, a decimal ("0,5") for decimals, else the unreduced
// fraction ("2/4"); empty for no quantity.
std::string QuantityText(const TIlosc& q);

// The preparation time as "H:MM" (or "H:MM:SS" when it has seconds); empty for 0.
std::string CzasText(TDateTime czas);

// White space as the reader leaves text content: trimmed, every inner run of space, tab, CR
// and LF made one space.
std::string FoldWhiteSpace(std::string_view text);

// The first field of the recipe that cannot be written so that it reads back the same
// (NUL or another control character, both quote kinds in an attribute, text content not
// folded, an empty description piece); nullopt when every field can.
std::optional<StorageProblem> FindUnstorable(const TPrzepis& przepis);

// The same for a dictionary entry; `kind` names it in the message ("Jednostka", "Składnik").
std::optional<StorageProblem> FindUnstorable(const TSlwJednostka& entry, std::string_view kind);
std::optional<StorageProblem> FindUnstorable(const TSlwSkladnik& entry, std::string_view kind);

// Thrown by WriteDatabase for content that cannot be stored; what() names the recipe (when the
// field is one of a recipe) and the field.
class UnstorableError : public Error {
public:
    explicit UnstorableError(StorageProblem problem, std::string_view tytul = {});
    const StorageProblem& problem() const { return problem_; }

private:
    StorageProblem problem_;
};

// The whole file as Windows-1250 bytes with CR LF line ends: the declaration, the dictionaries
// (only when there are entries), the recipes. Throws UnstorableError before writing anything
// when some field cannot be stored.
std::string WriteDatabase(const DatabaseContent& content);

} // namespace solvarin
