/*
 * Builds a throwaway program folder for each test and drives the main window on it. SetUp fills
 * the folder with templates, styles and stored settings; a test then adds databases or own
 * recipes, calls Start, and works the window through its child widgets, found by object name.
 * Files go in and out through WriteFile and ReadFile, which convert between the tests' UTF-8 and
 * the folder's Windows-1250. The window and the test share one FakeDesktop, which supplies the
 * answers to dialogs and records what was shown. The selecting, reading and clicking helpers look
 * inside the window, so they need Start first.
 */
#include "window_fixture.h"
#include "stored_settings.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QLocale>
#include <QSettings>
#include <QTabWidget>
#include <fstream>
#include <sstream>

#include "core/database/database_loader.h"
#include "core/database/own_recipes.h"
#include "core/text/text.h"
#include "ui/main/page_view.h"

namespace solvarin::test {

const char* const kUnits =
    "<slowniki><jednostki>"
    "<jednostka nazwa=\"szklanka\" m.lp=\"szklanka\" m.lm=\"szklanki\" d.lm=\"szklanek\" "
    "d.lp=\"szklanki\"/>"
    "</jednostki></slowniki>";

const char* const kPageTemplate =
    "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"></head><body>\n"
    "<h1>{title}</h1>\n"
    "<p><img src=\"ks.gif\" width=\"32\" height=\"32\"> <a href=\"$dodaj_przepis$\">[dodaj do "
    "notesu]</a> <a href=\"$dodaj_skladniki$\">[lista zakupów]</a> "
    "<a href=\"https://example.org/kuchnia\">strona</a></p>\n"
    "<table>\n"
    "<tr><td>Porcje:</td><td>{porcje}</td></tr>\n"
    "<tr><td>Wybrana liczba porcji:</td><td>{docelowa}</td></tr>\n"
    "</table>\n"
    "{skladniki}\n"
    "<div>{opis}</div>\n"
    "</body></html>\n";

// The texts are joined into the XML as they stand, with no escaping, so a caller has to pass an
// ampersand or a quote already written as an entity.
std::string Recipe(const std::string& tytul, const std::string& porcje, const std::string& inner) {
    return "<przepis tytul=\"" + tytul + "\" porcje=\"" + porcje + "\">" + inner + "</przepis>";
}

std::string Category(const std::string& nazwa) {
    return "<kategoria nazwa=\"" + nazwa + "\"/>";
}

std::string Ingredient(const std::string& nazwa, const std::string& ilosc,
                       const std::string& jednostka) {
    return "<skladnik nazwa=\"" + nazwa + "\" ilosc=\"" + ilosc + "\" jednostka=\"" + jednostka +
           "\"></skladnik>";
}

// Runs before each test and leaves the window uncreated, so that a test can still change files and
// settings before Start.
void WindowTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    // Lists sort in the cook's collation: Polish, as on the machines the program is made for.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    root = std::filesystem::path(dir.path().toStdString());
    // WriteFile opens a stream and creates no folders, so these must exist before the writes
    // below.
    for (const char* sub : {"data", "notes", "komentarze"})
        std::filesystem::create_directory(root / sub);
    WriteFile("data/szablon.html", kPageTemplate);
    WriteFile("data/szablon_produkty.html",
              "<html><body><h1>{title}</h1>{skladniki}</body></html>\n");
    WriteFile("data/style.css", "h1 { color: #803000; }\n");
    WriteFile("notes/style.css", "h1 { color: #803000; }\n");
    // Just the six-byte signature: the file exists for the template's img link but holds no
    // picture.
    WriteFile("notes/ks.gif", "GIF89a");
    desktop = std::make_shared<FakeDesktop>();
    const std::unique_ptr<QSettings> settings = StoredSettingsIn(ProgramFolder(root));
    // The music stays off unless a test asks for a first start: the folder has no music file.
    settings->setValue("Tmainform/play", "0");
    // Puts the value into the file now, before a window opens the same settings.
    settings->sync();
}

// Loads the folder into a collection of its own and adds the recipe through the program's own
// saving code, so the file has the form the program writes. A window already running keeps its own
// collection and does not see the addition.
void WindowTest::SaveOwnRecipe(const std::string& tytul, const std::string& kategoria) {
    TKolekcja k;
    const ProgramFolder folder(root);
    LoadProgramFolder(folder, k);
    TPrzepis r;
    r.tytul = Utf8ToCp1250(tytul);
    r.porcje = ParseIlosc("2");
    r.kategorie.push_back({Utf8ToCp1250(kategoria)});
    r.opis = {"Gotuj."};
    AddOwnRecipe(k, folder, r);
}

// Also drops the "play" value written by SetUp, so a Start after this call finds no settings at
// all.
void WindowTest::ForgetStoredSettings() {
    const std::unique_ptr<QSettings> settings = StoredSettingsIn(ProgramFolder(root));
    settings->clear();
    settings->sync();
}

std::filesystem::path WindowTest::SettingsPath() const {
    return SettingsFileOf(ProgramFolder(root));
}

// Destroys the window while the temporary folder still exists; without a window this does nothing.
void WindowTest::TearDown() {
    Stop();
}

void WindowTest::WriteOneRecipeDatabase() {
    WriteDatabase(
        "db1.xml",
        kUnits + std::string("<przepisy>") +
            Recipe("Bigos", "4", Category("Obiady") + Ingredient("kapusta", "1", "szklanka")) +
            "</przepisy>");
}

// The declaration names windows-1250 because WriteFile stores the text in that encoding; `body` is
// what stands inside the root element, such as kUnits followed by a przepisy element.
void WindowTest::WriteDatabase(const std::string& file, const std::string& body) {
    WriteFile("data/" + file, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                              "<MelvaroExpress>" +
                                  body + "</MelvaroExpress>\n");
}

// Replaces a file that is already there. Binary mode keeps line ends exactly as given.
void WindowTest::WriteFile(const std::filesystem::path& relative, const std::string& utf8) {
    std::ofstream out(root / relative, std::ios::binary);
    out << Utf8ToCp1250(utf8);
}

// A file that cannot be opened reads as empty text; use Exists to tell it from an empty file.
std::string WindowTest::ReadFile(const std::filesystem::path& relative) const {
    std::ifstream in(root / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Cp1250ToUtf8(bytes.str());
}

bool WindowTest::Exists(const std::filesystem::path& relative) const {
    return std::filesystem::exists(root / relative);
}

std::filesystem::path WindowTest::Path(const std::filesystem::path& relative) const {
    return root / relative;
}

// On a second call the new window is built before the old one is destroyed, so a test of a restart
// calls Stop first. The desktop stays the same, with its recorded messages and unused answers.
Tmainform& WindowTest::Start() {
    window = std::make_unique<Tmainform>(MainformSetup{root, desktop});
    window->show();
    return *window;
}

void WindowTest::Stop() {
    window.reset();
}

bool WindowTest::CloseAnswering(QMessageBox::StandardButton answer) {
    // Joins the end of the queue: answers left over from earlier are used up first, and this one
    // stays queued if the window asks nothing.
    desktop->answers.push_back(answer);
    const bool closed = window->close();
    return closed;
}

namespace {

// Takes the first row whose caption matches exactly, and makes it current through the view, so the
// window's handlers for a changed selection run.
void SelectByCaption(QAbstractItemView* view, const QString& caption) {
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() == caption) {
            view->setCurrentIndex(index);
            return;
        }
    }
    // Does not stop the test: it goes on with the earlier selection still in place.
    ADD_FAILURE() << "no entry " << caption.toStdString();
}

// Reads the model's rows, so entries scrolled out of sight are included.
QStringList Captions(const QAbstractItemView* view) {
    QStringList captions;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        captions.push_back(model->index(row, 0).data().toString());
    return captions;
}

} // namespace

void WindowTest::SelectCategory(const QString& caption) {
    SelectByCaption(Find<QAbstractItemView>("ListView1"), caption);
}

void WindowTest::SelectRecipe(const QString& caption) {
    SelectByCaption(Find<QAbstractItemView>("ListView2"), caption);
}

QStringList WindowTest::RecipeCaptions() const {
    return Captions(Find<QAbstractItemView>("ListView2"));
}

QStringList WindowTest::CategoryCaptions() const {
    return Captions(Find<QAbstractItemView>("ListView1"));
}

QString WindowTest::PageText() const {
    return Find<PageView>("WebBrowser1")->toPlainText();
}

// Emits the page view's signal directly; the page need not contain such a link for the window to
// receive it.
void WindowTest::ClickLink(const QString& href) {
    emit Find<PageView>("WebBrowser1")->anchorClicked(QUrl(href));
}

void WindowTest::OpenNotebookTab() {
    Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
}

QStringList WindowTest::NotebookEntries() const {
    const auto* list = Find<QListWidget>("ListBox1");
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    // Compares character codes, not the Polish collation: "Łazanki" comes after "Zupa". Expected
    // lists have to be written in that order.
    names.sort();
    return names;
}

} // namespace solvarin::test
