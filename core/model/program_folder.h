#pragma once
// The program folder `katalog` and every fixed path built from it.

#include <filesystem>
#include <string_view>

namespace solvarin {

// Invariant: `katalog` is an absolute or relative folder path; files are katalog/<fixed path>.
class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path katalog) : katalog_(std::move(katalog)) {}

    const std::filesystem::path& katalog() const { return katalog_; }
    // katalog/data/<name>
    std::filesystem::path Data(std::string_view name) const { return katalog_ / "data" / name; }
    // katalog/data/szablon.html
    std::filesystem::path PageTemplate() const { return Data("szablon.html"); }
    // katalog/data/temp.html
    std::filesystem::path PageFile() const { return Data("temp.html"); }
    // katalog/data/szablon_produkty.html
    std::filesystem::path ShoppingTemplate() const { return Data("szablon_produkty.html"); }
    // katalog/notes
    std::filesystem::path NotesDir() const { return katalog_ / "notes"; }
    // katalog/komentarze
    std::filesystem::path CommentsDir() const { return katalog_ / "komentarze"; }
    // katalog/muzyka/snd.mp3
    std::filesystem::path MusicFile() const { return katalog_ / "muzyka" / "snd.mp3"; }

private:
    std::filesystem::path katalog_;
};

} // namespace solvarin
