/*
 * Compares two records member by member, so a test can write a collection, read it back and learn
 * what changed. SameRecipe stops at the first difference and returns a gtest failure naming the
 * recipe and the field, which suits EXPECT_TRUE. SameEntry gives a bare bool and works for
 * whatever type has the five members it reads.
 */
#pragma once
// Field-by-field comparison of records, for tests that write and read back.

#include <gtest/gtest.h>

#include <string>

#include "core/model/collection.h"
#include "core/text/text.h"

namespace solvarin::testing_support {

// Prints the stored numbers as they are, without reducing them: 3 over 2 with Plus set gives
// "3/2+".
inline std::string Show(const TIlosc& q) {
    return std::to_string(q.Licznik) + "/" + std::to_string(q.Mianownik) + (q.Plus ? "+" : "");
}

// Every field the reader fills, and the two it leaves alone.
inline ::testing::AssertionResult SameRecipe(const TPrzepis& a, const TPrzepis& b) {
    // The title in the message comes from a, so when the titles themselves differ it is a's that
    // is shown.
    const auto differ = [&](const std::string& field) {
        return ::testing::AssertionFailure()
               << "\"" << Cp1250ToUtf8(a.tytul) << "\": " << field << " differs";
    };
    if (a.tytul != b.tytul || a.autor != b.autor || a.tervina != b.tervina || a.ocena != b.ocena ||
        a.zdjecie != b.zdjecie)
        return differ("a text attribute");
    if (a.kalorie != b.kalorie || a.czas != b.czas || a.data != b.data ||
        a.ulubione != b.ulubione || a.znaleziony != b.znaleziony)
        return differ("kalorie, czas, data or a flag");
    if (!(a.porcje == b.porcje) || !(a.docelowa == b.docelowa))
        return differ("porcje " + Show(a.porcje) + " / " + Show(b.porcje));
    // Sizes are compared before elements because the loop below indexes b with a's count and would
    // run past a shorter b.
    if (a.kategorie.size() != b.kategorie.size())
        return differ("the number of categories");
    for (size_t i = 0; i < a.kategorie.size(); ++i)
        if (a.kategorie[i].nazwa != b.kategorie[i].nazwa)
            return differ("category " + std::to_string(i));
    if (a.skladniki.size() != b.skladniki.size())
        return differ("the number of lines");
    // Lines are matched by position, so the same lines in another order count as a difference.
    for (size_t i = 0; i < a.skladniki.size(); ++i) {
        const TSkladnik& x = a.skladniki[i];
        const TSkladnik& y = b.skladniki[i];
        if (x.nazwa != y.nazwa || x.jednostka != y.jednostka || x.uwagi != y.uwagi)
            return differ("line " + std::to_string(i));
        if (!(x.ilosc == y.ilosc))
            return differ("ilosc of line " + std::to_string(i) + ": " + Show(x.ilosc) + " / " +
                          Show(y.ilosc));
    }
    if (a.opis != b.opis)
        return differ("opis");
    return ::testing::AssertionSuccess();
}

template <class Entry> bool SameEntry(const Entry& a, const Entry& b) {
    return a.nazwa == b.nazwa && a.m_lp == b.m_lp && a.m_lm == b.m_lm && a.d_lm == b.d_lm &&
           a.d_lp == b.d_lp;
}

} // namespace solvarin::testing_support
