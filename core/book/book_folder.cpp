/*
 * Maps recipe titles and device ids to paths under one book root, lists the folders found there
 * and sets a folder up for use. The path methods only join names and touch no disk, while the
 * listings go through Subfolders, which sorts them and treats read errors as an early end.
 * PrepareBookFolder makes the device's folder and then the ignore file. LoadOrMakeDeviceId gives a
 * machine its id, and the file on disk decides when two starts race.
 */
#include "book_folder.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace fs = std::filesystem;

namespace {

// These are all ASCII, so comparing single bytes is enough: no byte of a longer UTF-8 sequence can
// match one.
constexpr std::string_view kReplaced = "/:?!\"\\'|&^#";
// Together with the three underscores this comes to kBookNameMax, so the two constants must change
// together.
constexpr std::size_t kCutKeep = 97;

// Folder entries are listed leniently: a folder the engine is rewriting may vanish meanwhile.
std::vector<fs::path> Subfolders(const fs::path& root) {
    // A root that is missing or cannot be opened gives an empty list, and an error midway ends the
    // walk with the folders found so far.
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // This error is kept apart from the loop's own, so one entry that cannot be checked is
        // passed over without ending the walk.
        std::error_code e2;
        if (it->is_directory(e2))
            out.push_back(it->path());
    }
    // The directory iterator promises no order; RecipeDirs and Devices rely on this sort for
    // theirs.
    std::sort(out.begin(), out.end());
    return out;
}

// Takes every name that starts with a dot, not just ".solvarin", so other hidden folders stay out
// of both recipe listings.
bool IsDeviceArea(const fs::path& dir) {
    const std::string name = dir.filename().string();
    return name.starts_with('.');
}

} // namespace

// Copies the title character by character and notes on the way where a cut would fall. The result
// cannot be turned back into a title: "A/B" and "A?B" both give "A_B".
std::string BookFolderName(std::string_view tytulUtf8) {
    std::string out;
    std::size_t chars = 0;
    std::size_t cutAt = std::string::npos;
    for (std::size_t i = 0; i < tytulUtf8.size();) {
        char32_t cp = 0;
        // A byte that is no character counts as one, so the rule never stalls on it.
        const std::size_t next = i + std::max<std::size_t>(1, DecodeUtf8(tytulUtf8, i, cp));
        // Here 97 characters have been copied and the 98th is about to follow. The offset is in
        // bytes, so a later cut never splits a character.
        if (chars == kCutKeep)
            cutAt = out.size();
        if (kReplaced.find(tytulUtf8[i]) != std::string_view::npos && next == i + 1)
            out += '_';
        else
            out.append(tytulUtf8.substr(i, next - i));
        ++chars;
        i = next;
    }
    // A title of 100 characters stays whole, while one of 101 becomes its first 97 plus "___",
    // again 100. More than 100 characters means the loop has passed the 97th, so cutAt is set.
    if (chars > kBookNameMax)
        out = out.substr(0, cutAt) + "___";
    return out;
}

fs::path BookFolder::RecipeDir(std::string_view tytulUtf8) const {
    return root_ / BookFolderName(tytulUtf8);
}
fs::path BookFolder::RecipeFile(const fs::path& dir) {
    return dir / "recipe.json";
}
fs::path BookFolder::PhotoFull(const fs::path& dir) {
    return dir / "full.jpg";
}
fs::path BookFolder::PhotoThumb(const fs::path& dir) {
    return dir / "thumb.jpg";
}
fs::path BookFolder::PhotoThumb16(const fs::path& dir) {
    return dir / "thumb16.jpg";
}

std::vector<fs::path> BookFolder::RecipeDirs() const {
    std::vector<fs::path> out;
    for (const fs::path& dir : Subfolders(root_)) {
        std::error_code ec;
        // The error code keeps the check from throwing: a folder whose recipe.json cannot be
        // examined counts as having none, here and in FoldersWithoutRecipe.
        if (!IsDeviceArea(dir) && fs::is_regular_file(RecipeFile(dir), ec))
            out.push_back(dir);
    }
    return out;
}

std::vector<fs::path> BookFolder::FoldersWithoutRecipe() const {
    std::vector<fs::path> out;
    for (const fs::path& dir : Subfolders(root_)) {
        std::error_code ec;
        if (!IsDeviceArea(dir) && !fs::is_regular_file(RecipeFile(dir), ec))
            out.push_back(dir);
    }
    return out;
}

fs::path BookFolder::DeviceDir(std::string_view device) const {
    return DevicesDir() / device;
}

// Sorted by Subfolders; a book without a ".solvarin" folder has no devices and gives an empty
// list.
std::vector<std::string> BookFolder::Devices() const {
    std::vector<std::string> out;
    for (const fs::path& dir : Subfolders(DevicesDir()))
        out.push_back(dir.filename().string());
    return out;
}

fs::path BookFolder::DevicePlan(std::string_view device) const {
    return DeviceDir(device) / "plan.txt";
}
fs::path BookFolder::DeviceFavourites(std::string_view device) const {
    return DeviceDir(device) / "ulubione.txt";
}
fs::path BookFolder::DevicePantry(std::string_view device) const {
    return DeviceDir(device) / "spizarnia.txt";
}
ShoppingFiles BookFolder::DeviceShopping(std::string_view device) const {
    // The members are filled by position: the list first, then the ticks.
    return {DeviceDir(device) / "zakupy_lista.txt", DeviceDir(device) / "zakupy.txt"};
}
fs::path BookFolder::DeviceComments(std::string_view device) const {
    return DeviceDir(device) / "komentarze";
}

// PrepareBookFolder looks for this exact text, so after a change here existing ignore files get
// the new lines added below the old ones.
std::string BookIgnoreText() {
    // Where the system has no unnamed files the writers name their temporaries so.
    return "(?d).solvarin-*.tmp\n(?d)*.*.tmp\n";
}

namespace {

void MakeDirs(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        throw FileError(dir, "Nie można utworzyć folderu " + dir.string() + ". " + ec.message());
}

} // namespace

void PrepareBookFolder(const BookFolder& book, std::string_view device) {
    // This comes first because it also makes the book's root, where the ignore file goes.
    MakeDirs(book.DeviceDir(device));
    std::error_code ec;
    if (!fs::exists(book.IgnoreFile(), ec)) {
        CreateFileOnce(book.IgnoreFile(), BookIgnoreText());
        return;
    }
    std::string text = ReadFileBytes(book.IgnoreFile());
    if (text.find(BookIgnoreText()) != std::string::npos)
        return;
    // Without the line end our first pattern would run on from the user's last line and spoil
    // both.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    WriteFileAtomic(book.IgnoreFile(), text + BookIgnoreText());
}

std::string LoadOrMakeDeviceId(const fs::path& file) {
    // Drops the line end that is written after the id, so a read id equals the one returned when
    // it was made.
    const auto read = [&file] {
        std::string id = ReadFileBytes(file, 64);
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
            id.pop_back();
        return id;
    };
    std::error_code ec;
    if (fs::exists(file, ec))
        return read();
    std::random_device seed;
    // The two draws of the seed fill the upper and lower half of 64 bits.
    std::mt19937_64 gen((static_cast<uint64_t>(seed()) << 32) ^ seed());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Sixteen digits of four bits each use up exactly the one 64-bit number drawn.
    for (uint64_t bits = gen(); id.size() < 16; bits >>= 4)
        id += kHex[bits & 15];
    MakeDirs(file.parent_path());
    // Another start made the file first: its id is the valid one and ours is dropped.
    if (!CreateFileOnce(file, id + "\n"))
        return read();
    return id;
}

} // namespace solvarin
