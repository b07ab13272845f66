#pragma once
// Helpers that drive the modal dialog: answer it once it is open, build small collections.

#include <QComboBox>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/text/text.h"
#include "tests/ui_support/when_modal.h"

namespace solvarin::testing {

// Windows-1250 bytes of a UTF-8 literal.
inline std::string W(const char* utf8) {
    return Utf8ToCp1250(utf8);
}

using solvarin::test::WhenModal;

// A recipe for the dialog tests.
struct RecipeFields {
    const char* tytul;
    std::vector<const char*> kategorie = {};
    std::vector<const char*> skladniki = {};
    const char* tervina = "";
    int kalorie = 0;
};

inline TKolekcja Collection(std::initializer_list<RecipeFields> recipes) {
    TKolekcja kolekcja;
    for (const RecipeFields& fields : recipes) {
        TPrzepis& r = kolekcja.przepisy.emplace_back();
        r.tytul = W(fields.tytul);
        for (const char* k : fields.kategorie)
            r.kategorie.push_back({W(k)});
        for (const char* s : fields.skladniki)
            r.skladniki.push_back({W(s), {}, {}, {}});
        r.tervina = W(fields.tervina);
        r.kalorie = fields.kalorie;
    }
    return kolekcja;
}

// The shown texts of a pick list's entries, in order.
inline std::vector<std::string> Entries(const QComboBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i)
        texts.push_back(list.itemText(i).toStdString());
    return texts;
}

// Which recipes are marked, by title (UTF-8), in collection order.
inline std::vector<std::string> Hits(const TKolekcja& kolekcja) {
    std::vector<std::string> titles;
    for (const TPrzepis& r : kolekcja.przepisy)
        if (r.znaleziony)
            titles.push_back(Cp1250ToUtf8(r.tytul));
    return titles;
}

} // namespace solvarin::testing
