/*
 * Saves a list file that several writers share by merging this writer's change into what the file
 * holds now. The loaders note the file's stamp together with its entries; a later save compares
 * that stamp under the lock and merges only when it no longer matches. The merge numbers entries
 * with equal keys, so repeated titles are told apart by their turn in the list. After a save, the
 * caller's list and its noted version are both what was written, ready for the next change.
 */
#include "core/plan/list_change.h"

#include <map>
#include <utility>

#include "core/text/text_file.h"

namespace solvarin {
namespace {

const std::string& KeyOf(const PlanEntry& e) {
    return e.tytul;
}
// A name is its own key, so a renamed entry counts as one removed and another added, not as a
// changed value.
const std::string& KeyOf(const std::string& name) {
    return name;
}

// Each entry with its key and which entry of that key it is in its list.
template <class Entry>
std::map<std::pair<std::string, int>, Entry> Numbered(const std::vector<Entry>& list) {
    std::map<std::pair<std::string, int>, Entry> out;
    std::map<std::string, int> seen;
    // Numbers start at 0 for each key: the list A, B, A gets the ids (A, 0), (B, 0) and (A, 1).
    for (const Entry& e : list)
        out.emplace(std::make_pair(KeyOf(e), seen[KeyOf(e)]++), e);
    return out;
}

// The first pass keeps the order of `theirs` while dropping and updating entries, the second
// appends what is new. Base A, mine A and B, theirs A and C give A, C, B.
template <class Entry>
std::vector<Entry> MergeChange(const std::vector<Entry>& base, const std::vector<Entry>& mine,
                               const std::vector<Entry>& theirs) {
    const auto was = Numbered(base);
    const auto now = Numbered(mine);
    std::vector<Entry> out;
    std::map<std::string, int> counts;
    for (const Entry& e : theirs) {
        const std::pair<std::string, int> id(KeyOf(e), counts[KeyOf(e)]++);
        const auto before = was.find(id);
        const auto after = now.find(id);
        if (before != was.end() && after == now.end())
            continue; // removed by this writer
        // When `before` is found, `after` is too, since the test above has skipped the other case;
        // only so may it be dereferenced.
        out.push_back(before != was.end() && after->second != before->second ? after->second : e);
    }
    // Added in the order this writer added them.
    const auto kept = Numbered(out);
    // `mine` is numbered from the start again, or its ids would not match those in `was` and
    // `kept`.
    counts.clear();
    for (const Entry& e : mine) {
        const std::pair<std::string, int> id(KeyOf(e), counts[KeyOf(e)]++);
        if (!was.contains(id) && !kept.contains(id))
            out.push_back(e);
    }
    return out;
}

template <class Entry, class Load, class Write>
void SaveChange(const std::filesystem::path& path, ListVersion<Entry>& seen,
                std::vector<Entry>& list, Load load, Write write) {
    // Held until the function returns, so no writer that takes the same lock can save between the
    // stamp check, the read, the write and the new stamp.
    const WriteLock lock(path);
    // Work goes on in a copy: if loading or writing throws, `list` and `seen` stay as they were.
    std::vector<Entry> result = list;
    if (lock.ChangedSince(seen.seen))
        result = MergeChange(seen.held, list, load(lock.file()));
    write(lock.file(), result);
    // The stamp must be taken after the write, and `result` copied here before the next line moves
    // it away.
    seen = {StampOf(lock.file()), result};
    list = std::move(result);
}

} // namespace

std::vector<PlanEntry> MergePlanChange(const std::vector<PlanEntry>& base,
                                       const std::vector<PlanEntry>& mine,
                                       const std::vector<PlanEntry>& theirs) {
    return MergeChange(base, mine, theirs);
}

std::vector<std::string> MergeNamesChange(const std::vector<std::string>& base,
                                          const std::vector<std::string>& mine,
                                          const std::vector<std::string>& theirs) {
    return MergeChange(base, mine, theirs);
}

std::vector<PlanEntry> LoadPlan(const std::filesystem::path& path, PlanVersion& seen) {
    // The stamp is taken before the read. If another writer saves in between, the noted stamp is
    // the older one and the next save merges; the other way round, old entries could pass for the
    // new version.
    const FileStamp stamp = StampOf(path);
    std::vector<PlanEntry> plan = LoadPlan(path);
    seen = {stamp, plan};
    return plan;
}

std::vector<std::string> LoadNameList(const std::filesystem::path& path, NamesVersion& seen) {
    const FileStamp stamp = StampOf(path);
    std::vector<std::string> names = LoadNameList(path);
    seen = {stamp, names};
    return names;
}

void SavePlanChange(const std::filesystem::path& path, PlanVersion& seen,
                    std::vector<PlanEntry>& plan) {
    // The lambdas choose among the overloads of LoadPlan, which a template argument cannot do from
    // the bare name.
    SaveChange(
        path, seen, plan, [](const std::filesystem::path& p) { return LoadPlan(p); },
        [](const std::filesystem::path& p, const std::vector<PlanEntry>& v) { SavePlan(p, v); });
}

void SaveNamesChange(const std::filesystem::path& path, NamesVersion& seen,
                     std::vector<std::string>& names) {
    SaveChange(
        path, seen, names, [](const std::filesystem::path& p) { return LoadNameList(p); },
        [](const std::filesystem::path& p, const std::vector<std::string>& v) {
            SaveNameList(p, v);
        });
}

} // namespace solvarin
