#pragma once
// A word-form dictionary: first entry wins among names equal under the ASCII rule.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text/text.h"

namespace solvarin {

// Invariant: no two entries have names equal under AsciiUpper; `index_` maps each entry's
// upper-cased name to its position in `entries_`.
template <class Entry> class Dictionary {
public:
    // Appends the entry unless a name equal under the ASCII rule is there. Returns the entry
    // kept (moved from `entry`), or nullptr when refused, `entry` then left as it was.
    const Entry* Add(Entry&& entry) {
        auto [it, inserted] = index_.try_emplace(AsciiUpper(entry.nazwa), entries_.size());
        if (!inserted)
            return nullptr;
        entries_.push_back(std::move(entry));
        return &entries_.back();
    }
    // Add of a copy.
    const Entry* Add(const Entry& entry) { return Add(Entry(entry)); }

    // The first entry whose name equals `nazwa` byte for byte, or nullptr.
    const Entry* FindExact(std::string_view nazwa) const {
        auto it = index_.find(AsciiUpper(nazwa));
        if (it == index_.end())
            return nullptr;
        const Entry& e = entries_[it->second];
        return e.nazwa == nazwa ? &e : nullptr;
    }

    // The entry whose name equals `nazwa` under the ASCII rule, or nullptr.
    const Entry* FindNoCase(std::string_view nazwa) const {
        auto it = index_.find(AsciiUpper(nazwa));
        return it == index_.end() ? nullptr : &entries_[it->second];
    }

    // Drops the entries from position `size` on (none when there are no more).
    void Truncate(std::size_t size) {
        for (std::size_t i = size; i < entries_.size(); ++i)
            index_.erase(AsciiUpper(entries_[i].nazwa));
        if (size < entries_.size())
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(size), entries_.end());
    }

    // Puts `entry`'s forms on the entry at `at` when its name is that entry's under the ASCII
    // rule; false (nothing changed) otherwise or when there is no such entry.
    bool Correct(std::size_t at, const Entry& entry) {
        if (at >= entries_.size() || AsciiUpper(entry.nazwa) != AsciiUpper(entries_[at].nazwa))
            return false;
        const std::string nazwa = entries_[at].nazwa;
        entries_[at] = entry;
        entries_[at].nazwa = nazwa;
        return true;
    }

    // Removes the entry at `at` (the later ones move one place up); nothing when there is none.
    void RemoveAt(std::size_t at) {
        if (at >= entries_.size())
            return;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(AsciiUpper(entries_[i].nazwa), i);
    }

    // Entries in reading order.
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace solvarin
