/*
 * Recognises sync engines' conflict copies by file name alone, lists those of recipe.json in a
 * book's folders, and settles one by deleting it or renaming it over the current file.
 * ParseConflictName tries the two name patterns in turn, and FindRecipeConflicts runs it over the
 * files one level below the book root. The paths it collects are what the two Keep functions take.
 */
#include "sync_conflict.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/book/book_folder.h"
#include "core/text/errors.h"

namespace solvarin {

namespace fs = std::filesystem;

namespace {

bool Digits(std::string_view s, std::size_t from, std::size_t n) {
    // A range running past the end is a plain no, so callers may ask before they know the name is
    // long enough.
    if (from + n > s.size())
        return false;
    return std::all_of(s.begin() + from, s.begin() + from + n,
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<ConflictName> Syncthing(std::string_view name) {
    static constexpr std::string_view kMark = ".sync-conflict-";
    const std::size_t at = name.find(kMark);
    if (at == std::string_view::npos)
        return std::nullopt;
    // In "recipe.sync-conflict-20240102-030405-ABCDEFG.json" the mark starts at 6 and s is 21:
    // date at 21, dash at 29, time at 30, dash at 36, device from 37.
    const std::size_t s = at + kMark.size();
    // The length test must come before the indexing: it guarantees that s + 15 is inside the name.
    if (!Digits(name, s, 8) || name.size() < s + 16 || name[s + 8] != '-' ||
        !Digits(name, s + 9, 6) || name[s + 15] != '-')
        return std::nullopt;
    std::size_t end = s + 16;
    while (end < name.size() && std::isalnum(static_cast<unsigned char>(name[end])))
        ++end;
    // The device id may not be empty, and only an extension or the end of the name may follow it.
    if (end == s + 16 || (end < name.size() && name[end] != '.'))
        return std::nullopt;
    ConflictName c;
    // The first mark counts, so a copy of a copy has the earlier copy as its original, not
    // recipe.json.
    c.original = std::string(name.substr(0, at)) + std::string(name.substr(end));
    c.stamp = std::string(name.substr(s, 15));
    c.device = std::string(name.substr(s + 16, end - s - 16));
    return c;
}

std::optional<ConflictName> Nextcloud(std::string_view name) {
    static constexpr std::string_view kMark = " (conflicted copy ";
    const std::size_t at = name.find(kMark);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = name.find(')', at);
    // "2024-01-02 030405" is 17 characters; a shorter gap would put s inside the mark.
    if (close == std::string_view::npos || close < at + kMark.size() + 17)
        return std::nullopt;
    // Newer clients put the user's name before the stamp: the stamp is the last 17 characters.
    const std::size_t s = close - 17;
    if (!Digits(name, s, 4) || name[s + 4] != '-' || !Digits(name, s + 5, 2) ||
        name[s + 7] != '-' || !Digits(name, s + 8, 2) || name[s + 10] != ' ' ||
        !Digits(name, s + 11, 6))
        return std::nullopt;
    // The stamp either follows the mark directly or is parted by a space from the words before it,
    // as in "(conflicted copy kitchen 2024-01-02 030405)".
    if (s != at + kMark.size() && name[s - 1] != ' ')
        return std::nullopt;
    const std::string_view rest = name.substr(close + 1);
    if (!rest.empty() && rest.front() != '.')
        return std::nullopt;
    ConflictName c;
    // Has to be set, since a fresh ConflictName says Syncthing.
    c.engine = SyncEngine::Nextcloud;
    c.original = std::string(name.substr(0, at)) + std::string(rest);
    c.stamp = std::string(name.substr(s, 17));
    return c;
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw FileError(from,
                        "Nie można zmienić nazwy pliku " + from.string() + ". " + ec.message());
}

} // namespace

std::optional<ConflictName> ParseConflictName(std::string_view fileName) {
    if (auto c = Syncthing(fileName))
        return c;
    return Nextcloud(fileName);
}

std::vector<RecipeVersions> FindRecipeConflicts(const fs::path& bookRoot) {
    std::vector<RecipeVersions> out;
    std::error_code ec;
    // A root that cannot be opened gives an empty list, not an exception.
    for (fs::directory_iterator it(bookRoot, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code for each folder, so one that cannot be read does not end the outer
        // walk.
        std::error_code e2;
        if (!it->is_directory(e2) || it->path().filename().string().starts_with('.'))
            continue;
        RecipeVersions v{it->path(), {}};
        for (fs::directory_iterator f(it->path(), e2), fend; !e2 && f != fend; f.increment(e2)) {
            const auto c = ParseConflictName(f->path().filename().string());
            if (c && c->original == "recipe.json")
                v.copies.push_back(f->path());
        }
        if (!v.copies.empty()) {
            // Directory iteration has no promised order; sorting keeps the list the same from call
            // to call.
            std::sort(v.copies.begin(), v.copies.end());
            out.push_back(std::move(v));
        }
    }
    std::sort(out.begin(), out.end(),
              [](const RecipeVersions& a, const RecipeVersions& b) { return a.dir < b.dir; });
    return out;
}

void KeepCurrentVersion(const fs::path& copy) {
    std::error_code ec;
    // A copy that is already gone also throws: remove then returns false without setting the error
    // code.
    if (!fs::remove(copy, ec) || ec)
        throw FileError(copy, "Nie można usunąć pliku " + copy.string() + ". " + ec.message());
}

void KeepCopyVersion(const fs::path& copy) {
    // The rename replaces an existing recipe.json, so no delete beforehand is needed and a failed
    // rename leaves it in place.
    Rename(copy, BookFolder::RecipeFile(copy.parent_path()));
}

} // namespace solvarin
