#pragma once
// Finding a byte string inside a text, the inner loop of the name and description passes.

#include <cstring>
#include <string.h> // memmem, a GNU extension
#include <string_view>

namespace solvarin {

// The first position >= from where `part` occurs in `text`, or npos; the same answer as
// text.find(part, from) for a non-empty part. memmem skips ahead on short keys, where find
// stops at every byte equal to the key's first one.
inline std::size_t FindBytes(std::string_view text, std::string_view part, std::size_t from = 0) {
    if (from > text.size())
        return std::string_view::npos;
    if (part.empty())
        return from;
    const void* at = memmem(text.data() + from, text.size() - from, part.data(), part.size());
    return at == nullptr ? std::string_view::npos
                         : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

} // namespace solvarin
