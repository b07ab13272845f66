#pragma once
// The charset a saved web page declares, and its text in UTF-8 by it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solvarin {

// How far into a page its declaration is looked for: a page's <head> comes first, and a
// declaration further in would be a text about charsets, not the page's own.
inline constexpr std::size_t kCharsetDeclarationBytes = 64 * 1024;

// The charset the first <meta> naming one declares (`<meta charset=...>` or an http-equiv
// Content-Type's "charset=..."), lowered, within the first kCharsetDeclarationBytes; empty
// when none does.
std::string DeclaredCharset(std::string_view page);

// The page in UTF-8 when it declares ISO-8859-2 or Windows-1250 (by any of their usual names)
// and its bytes are not UTF-8 already (a page saved again in UTF-8 may keep its old
// declaration; pasted text is always UTF-8); nullopt when the bytes stay as they are.
std::optional<std::string> DecodeDeclaredCharset(std::string_view page);

} // namespace solvarin
