#pragma once
// A shared book folder: one folder per recipe in Nextcloud Cookbook's layout, and each
// device's own files under ".solvarin/DEVICE/", so no file there has two writers.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan/shopping_items.h"

namespace solvarin {

// The longest recipe folder name, in characters, before it is cut.
inline constexpr std::size_t kBookNameMax = 100;

// The folder name of a recipe titled `tytulUtf8`: each of / : ? ! " \ ' | & ^ # becomes "_",
// and a name over kBookNameMax characters keeps its first 97 followed by "___".
std::string BookFolderName(std::string_view tytulUtf8);

// Invariant: every path is under root(); recipe folders are its direct subfolders, the
// devices' files under root()/.solvarin, which holds no recipe.json.
class BookFolder {
public:
    explicit BookFolder(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }

    // root/BookFolderName(title): the folder of the recipe with that (UTF-8) title.
    std::filesystem::path RecipeDir(std::string_view tytulUtf8) const;
    // dir/recipe.json
    static std::filesystem::path RecipeFile(const std::filesystem::path& dir);
    // dir/full.jpg, dir/thumb.jpg, dir/thumb16.jpg: the photo in its three sizes.
    static std::filesystem::path PhotoFull(const std::filesystem::path& dir);
    static std::filesystem::path PhotoThumb(const std::filesystem::path& dir);
    static std::filesystem::path PhotoThumb16(const std::filesystem::path& dir);
    // The subfolders of root holding a recipe.json (conflict copies aside), sorted by name.
    std::vector<std::filesystem::path> RecipeDirs() const;
    // The subfolders of root that are neither a device folder nor hold a recipe.json.
    std::vector<std::filesystem::path> FoldersWithoutRecipe() const;

    // root/.solvarin
    std::filesystem::path DevicesDir() const { return root_ / ".solvarin"; }
    // root/.solvarin/DEVICE: only the device `device` writes there.
    std::filesystem::path DeviceDir(std::string_view device) const;
    // The device folders' names, sorted.
    std::vector<std::string> Devices() const;
    // DeviceDir/plan.txt, DeviceDir/ulubione.txt, DeviceDir/spizarnia.txt, DeviceDir/komentarze
    std::filesystem::path DevicePlan(std::string_view device) const;
    std::filesystem::path DeviceFavourites(std::string_view device) const;
    std::filesystem::path DevicePantry(std::string_view device) const;
    std::filesystem::path DeviceComments(std::string_view device) const;
    // DeviceDir/zakupy_lista.txt and DeviceDir/zakupy.txt: the device's last shopping list and
    // its ticks.
    ShoppingFiles DeviceShopping(std::string_view device) const;

    // root/.stignore: Syncthing's ignore file, which keeps our temporaries home.
    std::filesystem::path IgnoreFile() const { return root_ / ".stignore"; }

private:
    std::filesystem::path root_;
};

// What the ignore file holds: the writers' temporary names, never carried to another machine.
std::string BookIgnoreText();

// Makes the book folder, its device folder and the ignore file when missing (an existing ignore
// file lacking our line gets it appended). Throws FileError.
void PrepareBookFolder(const BookFolder& book, std::string_view device);

// This machine's id in book folders: read from `file`, else made (16 hex digits) and written
// once, so two starts at the same time agree. Throws FileError.
std::string LoadOrMakeDeviceId(const std::filesystem::path& file);

} // namespace solvarin
