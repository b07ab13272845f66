#pragma once
// What the reader can tell a collection check about one file while reading it.

#include <string_view>

namespace solvarin {

enum class ReadIssue {
    SkippedElement,    // subject: element name, detail: the path it was met at
    WrittenWithEndTag, // subject: element read only as an empty-element tag, detail: the path
    WrittenAsEmptyTag, // subject: element read only with start and end tags, detail: the path
    BadKalorie,        // subject: the attribute text
    BadData,
    BadCzas,
    BadPorcje,     // subject: the text; its fault count is not 0
    BadIlosc,      // subject: the text, detail: the ingredient name
    DuplicateUnit, // subject: the dropped entry's name
    DuplicateIngredient,
    EmptyUnitForms, // subject: the kept entry's name, detail: the empty forms, e.g. "m.lm d.lp"
    EmptyIngredientForms,
    UnclosedRecipe, // the open recipe at the end of the document, never added
    PieceTooLong,   // subject: the byte offset where the piece starts; the rest is not read
};

// Receives the findings of one file in document order. Texts are Windows-1250 bytes, valid
// during the call only; `recipe` is the title of the open recipe, empty outside one.
class ReadDiagnostics {
public:
    virtual void Report(ReadIssue issue, std::string_view recipe, std::string_view subject,
                        std::string_view detail) = 0;

protected:
    ~ReadDiagnostics() = default;
};

} // namespace solvarin
