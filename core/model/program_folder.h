#pragma once
// Where every kind of file the program reads or writes lives, in either of its two modes.

#include <filesystem>
#include <string_view>

namespace solvarin {

// How the program was found at start.
enum class FolderMode {
    // Everything in one folder the program writes into: the executable's folder with data/.
    Portable,
    // Delivered files read-only under <prefix>/share/solvarin, the cook's files in the user's
    // own folders.
    Installed,
};

// The user's folders of an installed program (already ending in "solvarin").
struct UserFolders {
    // $XDG_DATA_HOME/solvarin: the notebook, the comments and the cook's other files.
    std::filesystem::path data;
    // $XDG_CACHE_HOME/solvarin: the page file with its style sheet and picture.
    std::filesystem::path cache;
    // $XDG_CONFIG_HOME/solvarin: the stored settings.
    std::filesystem::path config;
};

// Invariant: portable, every path is under `katalog`; installed, delivered files are under
// `katalog` (<prefix>/share/solvarin, laid out like a portable folder) and every file the
// program writes is under one of the user's folders. No other code builds a path of its own.
class ProgramFolder {
public:
    // A portable folder.
    explicit ProgramFolder(std::filesystem::path katalog);
    // An installed program: delivered files under `shared`, written files under `user`.
    ProgramFolder(std::filesystem::path shared, UserFolders user);

    FolderMode mode() const { return mode_; }
    // The folder the delivered files are laid out in (data/, notes/, muzyka/): portable the
    // program folder, installed <prefix>/share/solvarin. A folder `solvarin-db` can read.
    const std::filesystem::path& katalog() const { return katalog_; }

    // --- Delivered, read-only ---
    // katalog/data: the folder of the database files and templates.
    std::filesystem::path DataDir() const { return katalog_ / "data"; }
    // katalog/data/<name>: the database files and templates.
    std::filesystem::path Data(std::string_view name) const { return DataDir() / name; }
    // katalog/data/szablon.html
    std::filesystem::path PageTemplate() const { return Data("szablon.html"); }
    // katalog/data/szablon_produkty.html
    std::filesystem::path ShoppingTemplate() const { return Data("szablon_produkty.html"); }
    // katalog/data/szablon_lista.html
    std::filesystem::path MergedListTemplate() const { return Data("szablon_lista.html"); }
    // katalog/data/wartosci.txt: what 100 g of each ingredient holds, for the page's nutrition.
    std::filesystem::path NutritionTable() const { return Data("wartosci.txt"); }
    // katalog/muzyka/snd.mp3
    std::filesystem::path MusicFile() const { return katalog_ / "muzyka" / "snd.mp3"; }
    // katalog/muzyka/dzwonek.wav: the chime of a cooking-mode timer at zero.
    std::filesystem::path ChimeFile() const { return katalog_ / "muzyka" / "dzwonek.wav"; }
    // katalog/notes/<name>: the notebook's delivered support files (style.css, ks.gif).
    std::filesystem::path DeliveredNotes(std::string_view name) const;

    // --- Written by the program ---
    // Portable katalog/data/temp.html; installed cache/temp.html.
    std::filesystem::path PageFile() const;
    // The copy of a page handed to the desktop's browser, beside the page file:
    // portable katalog/data/przegladarka.html; installed cache/przegladarka.html.
    std::filesystem::path BrowserCopyFile() const {
        return PageFile().parent_path() / "przegladarka.html";
    }
    // Portable katalog/notes; installed data/notes.
    std::filesystem::path NotesDir() const;
    // Portable katalog/komentarze; installed data/komentarze.
    std::filesystem::path CommentsDir() const;
    // Portable katalog/<name>; installed data/<name>: one of the cook's own files.
    std::filesystem::path UserFile(std::string_view name) const;
    // The cook's own database: UserFile("moje/przepisy.xml").
    std::filesystem::path OwnRecipesFile() const;
    // The own database's previous version, kept beside it by every save:
    // UserFile("moje/przepisy.xml.bak").
    std::filesystem::path OwnRecipesBackup() const;
    // Where a damaged own database is kept before the first save over it, the n-th such copy:
    // UserFile("moje/przepisy.xml.uszkodzony"), then "...uszkodzony.2" and on.
    std::filesystem::path OwnRecipesDamaged(int n = 1) const;
    // The meal plan: UserFile("plan.txt").
    std::filesystem::path PlanFile() const;
    // The favourites: UserFile("ulubione.txt").
    std::filesystem::path FavouritesFile() const;
    // The ingredients ticked as at hand: UserFile("spizarnia.txt").
    std::filesystem::path PantryFile() const { return UserFile("spizarnia.txt"); }
    // The ticks of the last merged shopping list: UserFile("zakupy.txt").
    std::filesystem::path ShoppingTicksFile() const { return UserFile("zakupy.txt"); }
    // The items of the last merged shopping list, to be shown again: UserFile("zakupy_lista.txt").
    std::filesystem::path ShoppingListFile() const { return UserFile("zakupy_lista.txt"); }
    // The staples the ranking of recipes ignores: UserFile("podstawowe.txt").
    std::filesystem::path StaplesFile() const { return UserFile("podstawowe.txt"); }
    // The photos of the own recipes kept outside a book: UserFile("moje/zdjecia").
    std::filesystem::path OwnPhotosDir() const { return UserFile("moje") / "zdjecia"; }
    // The folder of one own recipe's photo files: OwnPhotosDir()/<the title's file name>.
    // Throws InvalidTitleError for a title that names no file.
    std::filesystem::path OwnPhotoDir(std::string_view tytul) const;
    // This machine's id in a shared book folder, made once: UserFile("urzadzenie.txt").
    std::filesystem::path DeviceIdFile() const { return UserFile("urzadzenie.txt"); }
    // The stored settings of the program called `programName` (the executable's name without
    // its extension): portable katalog/<name>.ini beside the program, so a portable folder
    // leaves nothing on the machine; installed config/<name>.conf.
    std::filesystem::path SettingsFile(const std::filesystem::path& programName) const;
    // The single-instance lock, beside what it protects: portable katalog/solvarin.lock,
    // installed cache/solvarin.lock (the page file two instances would share).
    std::filesystem::path LockFile() const;

private:
    FolderMode mode_;
    std::filesystem::path katalog_;
    UserFolders user_;
};

} // namespace solvarin
