#pragma once
// A cook's list file (the plan, the favourites, the ingredients at hand, the staples) saved by
// one of several writers: the one change this writer made is applied to what another saved
// since this one read the file, under the file's WriteLock, so neither undoes the other.

#include <filesystem>
#include <string>
#include <vector>

#include "core/plan/plan_file.h"
#include "core/text/write_lock.h"

namespace solvarin {

// A list file as this writer last read or wrote it. Invariant: `held` is what the file of
// version `seen` holds (empty for no file).
template <class Entry> struct ListVersion {
    FileStamp seen;
    std::vector<Entry> held;
};

using PlanVersion = ListVersion<PlanEntry>;
using NamesVersion = ListVersion<std::string>;

// The change from `base` to `mine` applied to `theirs`. An entry is its key (the title) and
// which of the entries of that key it is (the first, the second, ...): an entry of `base`
// missing from `mine` is removed from `theirs`, one whose value changed takes the new value
// there, and one `mine` added is appended unless `theirs` has it (an order changed in `mine`
// alone is not a change: the saves call this only when another writer saved meanwhile).
std::vector<PlanEntry> MergePlanChange(const std::vector<PlanEntry>& base,
                                       const std::vector<PlanEntry>& mine,
                                       const std::vector<PlanEntry>& theirs);
std::vector<std::string> MergeNamesChange(const std::vector<std::string>& base,
                                          const std::vector<std::string>& mine,
                                          const std::vector<std::string>& theirs);

// LoadPlan that also notes the version read in `seen`.
std::vector<PlanEntry> LoadPlan(const std::filesystem::path& path, PlanVersion& seen);
// LoadNameList that also notes the version read in `seen`.
std::vector<std::string> LoadNameList(const std::filesystem::path& path, NamesVersion& seen);

// Saves `plan` under the file's lock; when the file is no longer the version `seen`, the one
// change from `seen.held` to `plan` is applied to what it holds now. Then `plan` is what the
// file holds and `seen` its version. Writes through a link to its target. Throws FileError,
// or PlanFileError when another writer left no plan in the file (then nothing is written).
void SavePlanChange(const std::filesystem::path& path, PlanVersion& seen,
                    std::vector<PlanEntry>& plan);
// The same for a one-name-a-line file.
void SaveNamesChange(const std::filesystem::path& path, NamesVersion& seen,
                     std::vector<std::string>& names);

} // namespace solvarin
