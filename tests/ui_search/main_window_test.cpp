// The search command on the real main window, over a tiny program folder.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "dialog_driver.h"
#include "tests/ui_support/stored_settings.h"
#include "ui/main/desktop.h"
#include "ui/main/mainform.h"
#include "ui/search/searchfrm.h"

namespace {

using namespace solvarin::testing;

// Records the message boxes instead of showing them.
class RecordingDesktop : public solvarin::Desktop {
public:
    // Keeps a copy of the request and answers Ok at once, so a search that reports something
    // returns to the test without waiting for a click. The tests read `messages` afterwards.
    QMessageBox::StandardButton Message(QWidget*, const solvarin::MessageRequest& r) override {
        messages.push_back(r);
        return QMessageBox::Ok;
    }
    bool OpenUrl(const QUrl&) override { return true; }
    std::vector<solvarin::MessageRequest> messages;
};

// The titles are stored out of alphabetical order on purpose of the listing checks: Zupa ogórkowa
// comes first here and last in the window's list. Two recipes share the cuisine polska, and Sernik
// has neither cuisine nor calories.
const char* const kRecipes =
    "<przepisy>"
    "<przepis tytul=\"Zupa ogórkowa\" porcje=\"4\" tervina=\"polska\" kalorie=\"200\">"
    "<kategoria nazwa=\"Zupy\"/><skladnik nazwa=\"ogórki\" ilosc=\"3\" jednostka=\"\"></skladnik>"
    "</przepis>"
    "<przepis tytul=\"Barszcz\" porcje=\"4\" tervina=\"polska\" kalorie=\"150\">"
    "<kategoria nazwa=\"Zupy\"/><skladnik nazwa=\"buraki\" ilosc=\"1\" jednostka=\"\"></skladnik>"
    "</przepis>"
    "<przepis tytul=\"Gulasz\" porcje=\"4\" tervina=\"węgierska\" kalorie=\"800\">"
    "<kategoria nazwa=\"Dania mięsne\"/>"
    "<skladnik nazwa=\"wołowina\" ilosc=\"1\" jednostka=\"\"></skladnik>"
    "</przepis>"
    "<przepis tytul=\"Sernik\" porcje=\"8\"><kategoria nazwa=\"Ciasta\"/></przepis>"
    "</przepisy>";

// Each test gets a temporary program folder and a real Tmainform over it. ListView1 holds the
// categories and ListView2 the recipes of the chosen one; a test runs Search and then reads both
// lists back through Captions and Selected.
class SearchOnMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // or window that was not made.
        ASSERT_TRUE(dir_.isValid());
        const std::filesystem::path root(dir_.path().toStdString());
        // The folders must exist before the files are written, because an ofstream creates a file
        // but not its directory.
        for (const char* sub : {"data", "notes", "komentarze"})
            std::filesystem::create_directory(root / sub);
        Write(root / "data/szablon.html", "<html><body><h1>{title}</h1></body></html>\n");
        // The XML declares windows-1250, which matches the bytes because Write converts the UTF-8
        // literals to that encoding.
        Write(root / "data/db1.xml", std::string("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"
                                                 "<MelvaroExpress>") +
                                         kRecipes + "</MelvaroExpress>\n");
        // The folder has no music file: the music stays off, as a cook who switched it off.
        const std::unique_ptr<QSettings> settings =
            solvarin::test::StoredSettingsIn(solvarin::ProgramFolder(root));
        settings->setValue("Tmainform/play", "0");
        // Flushes the value now: `settings` lives until SetUp ends, which is after the window has
        // been built over the same folder.
        settings->sync();
        window_ = std::make_unique<Tmainform>(MainformSetup{root, desktop_});
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // A known category is chosen, as the cook would have one.
        Select("ListView1", "Ciasta");
        // Shows that the database was read and that choosing a category fills the recipe list.
        // Every test starts from this one-recipe listing, so a changed list is the search's doing.
        ASSERT_EQ(Captions("ListView2"), QStringList{"Sernik"});
    }

    // Binary mode keeps each \n a single byte on every platform. The stream is a temporary that
    // closes at the end of the statement, so the file is complete when Write returns.
    static void Write(const std::filesystem::path& path, const std::string& utf8) {
        std::ofstream(path, std::ios::binary) << W(utf8.c_str());
    }

    // Looks through the whole widget tree by object name. An unknown name gives null and the
    // callers dereference the result, so a view must be named exactly as in the window.
    QAbstractItemView* View(const char* name) const {
        return window_->findChild<QAbstractItemView*>(QString::fromLatin1(name));
    }

    // Reads the first column from the model, not from the screen, so rows scrolled out of sight
    // count too and the order is the listing's own.
    QStringList Captions(const char* view) const {
        QStringList captions;
        const QAbstractItemModel* model = View(view)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            captions.push_back(model->index(row, 0).data().toString());
        return captions;
    }

    // Takes the first row whose caption matches exactly. A missing caption is recorded as a
    // failure, but the test goes on with the earlier selection.
    void Select(const char* view, const QString& caption) {
        const QAbstractItemModel* model = View(view)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == caption) {
                View(view)->setCurrentIndex(model->index(row, 0));
                return;
            }
        ADD_FAILURE() << "no entry " << caption.toStdString();
    }

    // Asks the selection, not the current index, since a row can be current without being
    // highlighted. An empty string means that no row is selected.
    QString Selected(const char* view) const {
        const QModelIndexList rows = View(view)->selectionModel()->selectedRows();
        return rows.isEmpty() ? QString() : rows.front().data().toString();
    }

    // Runs the search command from the button; `answer` acts on the open dialog.
    void Search(std::function<void(TSearchfrm&)> answer) {
        // The answer has to be registered before the click, because the click does not return
        // until the modal dialog is closed. `answer` is captured by value, so the callback does
        // not depend on this call's parameter.
        WhenModal([answer](QWidget& modal) {
            auto* dialog = qobject_cast<TSearchfrm*>(&modal);
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
        window_->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
    }

    // The key goes to whichever field has the focus, as a cook's would, so this also checks that
    // Enter confirms from there.
    static void Enter(TSearchfrm& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }
    static void Escape(TSearchfrm& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }
    // Relies on the name field having the focus when the dialog opens. The returned function keeps
    // just the pointer, so `name` must outlive it; the tests pass literals.
    static std::function<void(TSearchfrm&)> Typing(const char* name) {
        return [name](TSearchfrm& d) {
            QTest::keyClicks(d.focusWidget(), QString::fromUtf8(name));
            Enter(d);
        };
    }

    // Members are destroyed in reverse order: the window goes first, then the test's hold on the
    // desktop, and the folder is removed last, when no window uses it any more.
    QTemporaryDir dir_;
    std::shared_ptr<RecordingDesktop> desktop_ = std::make_shared<RecordingDesktop>();
    std::unique_ptr<Tmainform> window_;
};

TEST_F(SearchOnMainWindow, NothingChosenListsTheWholeCollection) {
    Search(Enter);
    EXPECT_EQ(Captions("ListView2"), (QStringList{"Barszcz", "Gulasz", "Sernik", "Zupa ogórkowa"}));
    // The category list highlights the entry whose recipes are listed; no recipe is chosen.
    EXPECT_EQ(Selected("ListView1"), "[Ostatnie wyszukiwanie]");
    EXPECT_EQ(Selected("ListView2"), "");
    EXPECT_TRUE(desktop_->messages.empty());
}

TEST_F(SearchOnMainWindow, NothingFoundSaysSo) {
    Search(Typing("bigos"));
    EXPECT_TRUE(Captions("ListView2").isEmpty());
    // Must be fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(desktop_->messages.size(), 1u);
    const solvarin::MessageRequest& m = desktop_->messages.front();
    EXPECT_EQ(m.text, "Niestety nie znaleziono przepisów spełniających podane kryteria.");
    EXPECT_EQ(m.caption, "Informacja:");
    EXPECT_EQ(m.icon, QMessageBox::Information);
    EXPECT_EQ(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST_F(SearchOnMainWindow, CancelLeavesTheListAndSaysNothing) {
    Search(Typing("zupa"));
    ASSERT_EQ(Captions("ListView2"), QStringList{"Zupa ogórkowa"});
    Search([](TSearchfrm& d) {
        QTest::keyClicks(d.focusWidget(), "bigos");
        Escape(d);
    });
    // Had the cancelled "bigos" been applied, the list would be empty and a message recorded, as
    // in NothingFoundSaysSo.
    EXPECT_EQ(Captions("ListView2"), QStringList{"Zupa ogórkowa"});
    EXPECT_TRUE(desktop_->messages.empty());
    // A cancelled search after a category was chosen leaves that category highlighted.
    Select("ListView1", "Dania mięsne");
    Search(Escape);
    EXPECT_EQ(Selected("ListView1"), "Dania mięsne");
    EXPECT_EQ(Captions("ListView2"), QStringList{"Gulasz"});
}

// Each kind of entry in the category list has a picture of its own.
TEST_F(SearchOnMainWindow, TheLastSearchAndTheFavouritesHavePicturesOfTheirOwn) {
    Search(Enter);
    // Compares drawn pixels, because QIcon has no equality operator. A missing caption is reported
    // and gives a null image.
    const auto image = [&](const char* caption) {
        const QAbstractItemModel* m = View("ListView1")->model();
        for (int row = 0; row < m->rowCount(); ++row)
            if (m->index(row, 0).data().toString() == QString::fromUtf8(caption))
                return m->index(row, 0)
                    .data(Qt::DecorationRole)
                    .value<QIcon>()
                    .pixmap(32, 32)
                    .toImage();
        ADD_FAILURE() << caption;
        return QImage();
    };
    const QImage lastSearch = image("[Ostatnie wyszukiwanie]");
    const QImage favourites = image("[Ulubione]");
    const QImage category = image("Ciasta");
    EXPECT_NE(favourites, lastSearch);
    EXPECT_NE(favourites, category);
    EXPECT_NE(lastSearch, category);
}

TEST_F(SearchOnMainWindow, LastSearchListsTheHitsLater) {
    Search([](TSearchfrm& d) {
        auto* cuisine = d.findChild<QComboBox*>(QStringLiteral("ComboBox11"));
        // findText gives -1 for an unknown text, which would leave no cuisine chosen; the exact
        // list asserted below would then not match.
        cuisine->setCurrentIndex(cuisine->findText(QStringLiteral("polska")));
        Enter(d);
    });
    ASSERT_EQ(Captions("ListView2"), (QStringList{"Barszcz", "Zupa ogórkowa"}));
    // Browsing another category in between must not clear the marks that the last-search entry
    // lists from.
    Select("ListView1", "Dania mięsne");
    ASSERT_EQ(Captions("ListView2"), QStringList{"Gulasz"});
    Select("ListView1", "[Ostatnie wyszukiwanie]");
    EXPECT_EQ(Captions("ListView2"), (QStringList{"Barszcz", "Zupa ogórkowa"}));
}

// The dialog is the same one each time: the calorie band chosen once stays chosen, the
// categories it offers are the window's, without the last-search entry.
TEST_F(SearchOnMainWindow, OneDialogForTheWholeRun) {
    TSearchfrm* first = nullptr;
    Search([&first](TSearchfrm& d) {
        first = &d;
        // The band at index 3 takes in Gulasz with 800 calories and leaves out 150, 200 and the
        // recipe without a value.
        d.findChild<QComboBox*>(QStringLiteral("ComboBox13"))->setCurrentIndex(3);
        Enter(d);
    });
    EXPECT_EQ(Captions("ListView2"), QStringList{"Gulasz"});
    TSearchfrm* second = nullptr;
    std::vector<std::string> categories;
    // Starts at -2 because -1 is a real answer from currentIndex, meaning nothing chosen.
    int band = -2;
    Search([&](TSearchfrm& d) {
        second = &d;
        band = d.findChild<QComboBox*>(QStringLiteral("ComboBox13"))->currentIndex();
        categories = Entries(*d.findChild<QComboBox*>(QStringLiteral("ComboBox8")));
        Escape(d);
    });
    // The addresses are just compared; `first` is not dereferenced after its search has ended.
    EXPECT_EQ(first, second);
    EXPECT_EQ(band, 3);
    // Zupy belongs to two recipes and is offered once.
    EXPECT_EQ(categories, (std::vector<std::string>{"Ciasta", "Dania mięsne", "Zupy"}));
}

// The command answers the button, the menu item and Ctrl+F alike.
TEST_F(SearchOnMainWindow, MenuItemAndShortcutOpenTheDialog) {
    auto* action = window_->findChild<QAction*>(QStringLiteral("Szukaj1"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    int opened = 0;
    auto answer = [&opened](QWidget& modal) {
        ++opened;
        Escape(static_cast<TSearchfrm&>(modal));
    };
    window_->activateWindow();
    // Activation is asynchronous, and a window shortcut fires only while its window is active, so
    // the key has to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    WhenModal(answer);
    QWidget* focus = QApplication::focusWidget();
    // Falls back to the window itself when no widget has the focus. The count is checked straight
    // after, so the dialog must have opened and closed within the key click.
    QTest::keyClick(focus != nullptr ? focus : window_.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    // An answer is registered again for each opening.
    WhenModal(answer);
    action->trigger();
    EXPECT_EQ(opened, 2);
}

} // namespace
