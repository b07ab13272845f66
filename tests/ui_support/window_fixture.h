#pragma once
// A temporary program folder with tiny databases and templates, and the main window on it.

#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "fake_desktop.h"
#include "ui/main/mainform.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace solvarin::test {

// A unit dictionary with one entry, szklanka, and its four forms.
extern const char* const kUnits;
// A page template with the rows of the portions, the notebook links and the notebook icon.
extern const char* const kPageTemplate;

// The XML of one recipe; `inner` holds its categories, ingredient lines and description.
std::string Recipe(const std::string& tytul, const std::string& porcje, const std::string& inner);
// A category element.
std::string Category(const std::string& nazwa);
// An ingredient line element.
std::string Ingredient(const std::string& nazwa, const std::string& ilosc,
                       const std::string& jednostka);

class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes data/<file> as a database holding `body` (UTF-8 text, stored as Windows-1250).
    void WriteDatabase(const std::string& file, const std::string& body);
    // Writes data/db1.xml as the one-recipe collection many tests start from: the unit
    // dictionary of kUnits and "Bigos", 4 portions, in "Obiady", with 1 szklanka kapusta.
    void WriteOneRecipeDatabase();
    // Writes a file below the program folder, UTF-8 text stored as Windows-1250.
    void WriteFile(const std::filesystem::path& relative, const std::string& utf8);
    // A file below the program folder, Windows-1250 bytes read back as UTF-8.
    std::string ReadFile(const std::filesystem::path& relative) const;
    // Whether a file or folder below the program folder exists.
    bool Exists(const std::filesystem::path& relative) const;
    // The path of a file below the program folder.
    std::filesystem::path Path(const std::filesystem::path& relative) const;

    // Saves an own recipe of 2 portions in one category (UTF-8 texts) into the folder, as the
    // cook would have saved it in an earlier run; call before Start.
    void SaveOwnRecipe(const std::string& tytul, const std::string& kategoria = "Zupy");
    // Removes every stored setting, as before the very first start ("play" is 0 otherwise).
    void ForgetStoredSettings();
    // The settings file the window keeps in the program folder.
    std::filesystem::path SettingsPath() const;
    // Creates and shows the main window on the folder (the first showing runs).
    Tmainform& Start();
    // Destroys the window without the closing question.
    void Stop();
    // Asks the window to close, answering the question with `answer`; whether it closed.
    bool CloseAnswering(QMessageBox::StandardButton answer);

    // A child of the window by object name.
    template <class T> T* Find(const char* name) const {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Selects the category list's entry with this caption.
    void SelectCategory(const QString& caption);
    // Selects the recipe list's entry with this caption.
    void SelectRecipe(const QString& caption);
    // The recipe list's captions in shown order.
    QStringList RecipeCaptions() const;
    // The category list's captions in shown order.
    QStringList CategoryCaptions() const;
    // The text the page view shows.
    QString PageText() const;
    // Follows a link of the shown page as a click would.
    void ClickLink(const QString& href);
    // Makes the notebook tab the current one, as the cook's click does.
    void OpenNotebookTab();
    // The notebook list's entries, sorted (the folder gives them in no fixed order).
    QStringList NotebookEntries() const;

    QTemporaryDir dir;
    std::filesystem::path root;
    std::shared_ptr<FakeDesktop> desktop;
    std::unique_ptr<Tmainform> window;
};

} // namespace solvarin::test
