// The recipe editor on a collection of its own: the category pick list and the problem line.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/text/text.h"
#include "ui/editor/edytorfrm.h"
#include "ui/editor/formyfrm.h"

namespace solvarin::test {
namespace {

TPrzepis WithCategories(const std::string& title, std::initializer_list<const char*> names) {
    TPrzepis p;
    p.tytul = title;
    for (const char* n : names)
        p.kategorie.push_back({Utf8ToCp1250(n)});
    return p;
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        k.przepisy.push_back(WithCategories("A", {"Zupy", "Śniadania"}));
        k.przepisy.push_back(WithCategories("B", {"ciasteczka", "Sałatki"}));
        k.przepisy.push_back(WithCategories("C", {"Ciasta", "Żurki", "Ziemniaki"}));
        k.wlasne.przepisy = k.przepisy.size();
    }
    EdytorSetup Opening() {
        EdytorSetup s;
        s.kolekcja = &k;
        s.save = [this](const TPrzepis&, const NewWords&) { ++saved; };
        s.runDialog = [](QDialog&) { return int(QDialog::Rejected); };
        s.ask = [](QWidget&, const QString&) { return true; };
        return s;
    }
    template <class T> T* Child(QWidget& w, const char* name) {
        T* child = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    TKolekcja k;
    int saved = 0;
};

// The categories to pick from are in Polish alphabetical order, not in the order first met.
TEST_F(EditorTest, TheCategoryPickListIsInPolishOrder) {
    TEdytorFrm editor(Opening());
    auto* box = Child<QComboBox>(editor, "NowaKategoria");
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    EXPECT_EQ(shown.join(" | ").toStdString(),
              "Ciasta | ciasteczka | Sałatki | Śniadania | Ziemniaki | Zupy | Żurki");
    EXPECT_EQ(box->currentIndex(), -1);
}

// The problem line names a missing category and is cleared as soon as one is added; a problem
// of another field stays until the next save.
TEST_F(EditorTest, AddingACategoryClearsOnlyTheCategoryProblem) {
    TEdytorFrm editor(Opening());
    Child<QLineEdit>(editor, "Tytul")->setText(QStringLiteral("Gulasz"));
    editor.PrzyciskiSave();
    ASSERT_TRUE(editor.Message().startsWith(QStringLiteral("Kategorie:")))
        << editor.Message().toStdString();
    Child<QComboBox>(editor, "NowaKategoria")->setEditText(QStringLiteral("Obiady"));
    editor.DodajKategorieClick();
    EXPECT_EQ(editor.Message().toStdString(), "");
    EXPECT_EQ(Child<QListWidget>(editor, "Kategorie")->count(), 1);

    Child<QLineEdit>(editor, "Tytul")->clear();
    editor.PrzyciskiSave();
    ASSERT_TRUE(editor.Message().startsWith(QStringLiteral("Tytuł")))
        << editor.Message().toStdString();
    Child<QComboBox>(editor, "NowaKategoria")->setEditText(QStringLiteral("Kolacje"));
    editor.DodajKategorieClick();
    EXPECT_TRUE(editor.Message().startsWith(QStringLiteral("Tytuł")));
    EXPECT_EQ(saved, 0);
}

// The proposal of a new word's forms: carried over from a word with the same ending only
// where that ending covers every change; otherwise the word itself in every form, the boxes
// marked for the cook to check until typed in.
TEST(FormyFrmProposal, OnlyASureProposalIsCarriedOverElseTheWordMarked) {
    TKolekcja k;
    k.slwSkladniki.Add({"cukier", "cukier", "cukry", Utf8ToCp1250("cukrów"), "cukru"});
    k.slwSkladniki.Add({"jajko", "jajko", "jajka", "jajek", "jajka"});
    k.slwJednostki.Add({"szklanka", "szklanka", "szklanki", "szklanek", "szklanki"});
    k.slwJednostki.Add({"g", "gram", "gramy", Utf8ToCp1250("gramów"), "grama"});
    struct Case {
        const char* word;
        bool unit;
        const char* forms; // m_lp m_lm d_lm d_lp
        bool marked;
    };
    const Case cases[] = {
        {"skyr", false, "skyr skyr skyr skyr", true},            // "r" alone: cukier would give sry
        {"jabłko", false, "jabłko jabłka jabłek jabłka", false}, // "ko" covers jajk-o/-a/-ek
        {"tofu", false, "tofu tofu tofu tofu", true},            // no ending shared
        {"filiżanka", true, "filiżanka filiżanki filiżanek filiżanki", false},
        {"kilogram", true, "kilogram kilogramy kilogramów kilograma", false},
        {"kubek", true, "kubek kubek kubek kubek", true}, // "k" alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        TSkladnik line;
        line.nazwa = c.unit ? "mleko" : Utf8ToCp1250(c.word);
        line.jednostka = c.unit ? Utf8ToCp1250(c.word) : "";
        TFormyFrm dialog(k, line, c.unit, {});
        QStringList forms;
        for (const char* box : {"Mlp", "Mlm", "Dlm", "Dlp"})
            forms << dialog.findChild<QLineEdit*>(QString::fromLatin1(box))->text();
        EXPECT_EQ(forms.join(' ').toStdString(), c.forms);
        const QStringList all{"Mlp", "Mlm", "Dlm", "Dlp"};
        EXPECT_EQ(dialog.FieldsToCheck(), c.marked ? all : QStringList());
    }
    TSkladnik skyr;
    skyr.nazwa = "skyr";
    TFormyFrm dialog(k, skyr, false, {});
    QTest::keyClicks(dialog.findChild<QLineEdit*>("Dlm"), "u");
    EXPECT_EQ(dialog.FieldsToCheck(), (QStringList{"Mlp", "Mlm", "Dlp"}));
}

} // namespace
} // namespace solvarin::test
