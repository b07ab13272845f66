/*
 * Compares text with keys the caller has already upper-cased, folding only the text, so a key that
 * still holds a..z matches nothing.
 */
#include "search/ascii_key.h"

namespace solvarin {

bool EqualsUpperKey(std::string_view text, std::string_view upperKey) {
    if (text.size() != upperKey.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (AsciiUpperByte(text[i]) != upperKey[i])
            return false;
    }
    return true;
}

bool ContainsUpperKey(std::string_view text, std::string_view upperKey, std::string& scratch) {
    if (upperKey.size() > text.size())
        return false;
    // A caller passing the same scratch again reuses its capacity; its old contents are
    // overwritten.
    scratch.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        scratch[i] = AsciiUpperByte(text[i]);
    return std::string_view(scratch).find(upperKey) != std::string_view::npos;
}

} // namespace solvarin
