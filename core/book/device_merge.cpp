/*
 * Joins the files that each device keeps in a book folder, and writes those of one device. The
 * reading functions walk book.Devices(), so results follow the order of device names; the saving
 * ones take a device id and touch only that device's folder. Nothing is cached: every call goes
 * back to the files. Plan entries get a uid that starts with the device, which keeps entries of
 * different devices apart.
 */
#include "device_merge.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <system_error>
#include <unordered_set>

#include "core/model/title_file_name.h"
#include "core/text/errors.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace fs = std::filesystem;

namespace {

// The result becomes part of the uid of plan entries without an id, so another hash would rename
// those entries.
std::string Hex32(std::string_view text) {
    uint32_t h = 2166136261u; // FNV-1a: short, stable across machines and builds
    // Unsigned bytes matter: a signed char above 127 would be widened with ones and change the
    // hash.
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(8, '0');
    // Fills from the last digit backwards, so small values keep their leading zeros: 0x1a gives
    // "0000001a".
    for (int i = 7; i >= 0; --i, h >>= 4)
        out[static_cast<std::size_t>(i)] = kHex[h & 15];
    return out;
}

fs::path ListFile(const BookFolder& book, std::string_view device, BookNameList list) {
    return list == BookNameList::Favourites ? book.DeviceFavourites(device)
                                            : book.DevicePantry(device);
}

void MakeDirs(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        throw FileError(dir, "Nie mo\u017Cna utworzy\u0107 folderu " + dir.string() + ". " +
                                 ec.message());
}

// Throws for a title that cannot name a file, so callers that must not throw check
// IsValidFileTitle first.
fs::path CommentFile(const BookFolder& book, std::string_view device, std::string_view tytul) {
    fs::path file = RequireTitleFileName(tytul);
    // Appended, not set with replace_extension, which would cut a title at its last dot: "Zupa nr.
    // 2" must give "Zupa nr. 2.txt".
    file += ".txt";
    return book.DeviceComments(device) / file;
}

// The file's last change as "YYYY-MM-DD HH:MM" (UTC); empty when it cannot be read.
std::string WrittenAt(const fs::path& file) {
    std::error_code ec;
    const fs::file_time_type at = fs::last_write_time(file, ec);
    if (ec)
        return {};
    // The file clock's epoch is the library's own: carried over by the two clocks' present.
    const auto sys = std::chrono::system_clock::now() +
                     std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         at - fs::file_time_type::clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(sys);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // The text takes 16 characters and the closing zero.
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

} // namespace

std::vector<BookPlanEntry> MergedPlan(const BookFolder& book, std::vector<std::string>* skipped) {
    std::vector<BookPlanEntry> out;
    for (const std::string& device : book.Devices()) {
        std::vector<PlanEntry> plan;
        try {
            // Only a file that does not read as a plan is skipped; any other error leaves the
            // function and no partial result is returned.
            plan = LoadPlan(book.DevicePlan(device));
        } catch (const PlanFileError& e) {
            if (skipped)
                skipped->push_back(e.what());
            continue;
        }
        // Counted anew for each device and by title. Two "Bigos" entries without ids on device
        // "ab12" become "ab12-1-HASH" and "ab12-2-HASH"; entries with an id do not advance the
        // count.
        std::map<std::string, int> seen;
        for (PlanEntry& e : plan) {
            // An entry's own id survives removals before it; only a plan written as a list
            // (no ids yet) is named by its place among the entries of its title.
            std::string uid =
                e.id.empty() ? device + "-" + std::to_string(++seen[e.tytul]) + "-" + Hex32(e.tytul)
                             : device + "-" + e.id;
            // The uid must be ready before this line, since it is built from the entry that is
            // moved away here.
            out.push_back({device, std::move(uid), std::move(e)});
        }
    }
    return out;
}

void SaveDevicePlan(const BookFolder& book, std::string_view device,
                    const std::vector<PlanEntry>& plan) {
    // The device's folder may not exist yet; making it again does no harm.
    MakeDirs(book.DeviceDir(device));
    SavePlan(book.DevicePlan(device), plan);
}

std::vector<std::string> MergedNames(const BookFolder& book, BookNameList list) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (const std::string& device : book.Devices())
        for (std::string& name : LoadNameList(ListFile(book, device, list)))
            if (seen.insert(name).second)
                out.push_back(std::move(name));
    return out;
}

void SaveDeviceNames(const BookFolder& book, std::string_view device, BookNameList list,
                     const std::vector<std::string>& names) {
    MakeDirs(book.DeviceDir(device));
    SaveNameList(ListFile(book, device, list), names);
}

std::vector<DeviceComment> RecipeComments(const BookFolder& book, std::string_view tytul) {
    std::vector<DeviceComment> out;
    // No comment can exist under a title that names no file, so this answers with an empty list
    // where CommentFile would throw.
    if (!IsValidFileTitle(tytul))
        return out;
    for (const std::string& device : book.Devices()) {
        const fs::path file = CommentFile(book, device, tytul);
        std::error_code ec;
        // A device without a comment on this recipe gets no entry, rather than an empty one. The
        // date may still be empty when the file's time cannot be read.
        if (fs::is_regular_file(file, ec))
            out.push_back({device, ReadTextFile(file), WrittenAt(file)});
    }
    return out;
}

void SaveDeviceComment(const BookFolder& book, std::string_view device, std::string_view tytul,
                       std::string_view text) {
    // Built before the text is looked at, so an invalid title throws even when the comment is only
    // to be removed.
    const fs::path file = CommentFile(book, device, tytul);
    if (!text.empty()) {
        MakeDirs(file.parent_path());
        WriteTextFile(file, text);
        return;
    }
    std::error_code ec;
    fs::remove(file, ec);
    // Removing a comment that was never written counts as success.
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw FileError(file, "Nie mo\u017Cna usun\u0105\u0107 pliku " + file.string() + ". " +
                                  ec.message());
}

} // namespace solvarin
