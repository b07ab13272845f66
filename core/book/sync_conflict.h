#pragma once
// The copies sync engines leave when two machines changed one file: Syncthing's
// "name.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.ext" and the Nextcloud client's
// "name (conflicted copy YYYY-MM-DD HHMMSS).ext", found in a book folder and resolved.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

enum class SyncEngine { Syncthing, Nextcloud };

// What a conflict copy's name says.
struct ConflictName {
    std::string original; // the name of the file it is a version of ("recipe.json")
    SyncEngine engine = SyncEngine::Syncthing;
    std::string stamp;  // "YYYYMMDD-HHMMSS" / "YYYY-MM-DD HHMMSS" as written
    std::string device; // Syncthing's short device id; empty for Nextcloud
    friend bool operator==(const ConflictName&, const ConflictName&) = default;
};

// The conflict copy a file name is, or nullopt for any other name.
std::optional<ConflictName> ParseConflictName(std::string_view fileName);

// Invariant: every copy is a conflict copy of `dir`/recipe.json, in name order.
struct RecipeVersions {
    std::filesystem::path dir;
    std::vector<std::filesystem::path> copies;
};

// The recipe folders of the book with conflict copies of their recipe.json ("Dwie wersje"),
// sorted by folder.
std::vector<RecipeVersions> FindRecipeConflicts(const std::filesystem::path& bookRoot);

// Keeps the current recipe.json: the copy is removed. Throws FileError.
void KeepCurrentVersion(const std::filesystem::path& copy);

// Keeps the copy: it replaces recipe.json of its folder in one rename. Throws FileError.
void KeepCopyVersion(const std::filesystem::path& copy);

// The title the second of two kept versions takes: "Tytuł (2)", or (3) and on when the book
// already has a recipe folder of that name; `taken` says whether a UTF-8 title is in use.
template <class Taken> std::string SecondVersionTitle(const std::string& tytulUtf8, Taken taken) {
    for (int n = 2;; ++n) {
        std::string candidate = tytulUtf8 + " (" + std::to_string(n) + ")";
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace solvarin
