#pragma once
// Text that a page takes as HTML (a description piece, a remark, a title) made from plain text
// and back, and HTML from elsewhere disarmed. Windows-1250 bytes throughout; only ASCII is
// markup, so every other byte passes as it stands.

#include <string>
#include <string_view>

namespace solvarin {

// Plain text as page text: "&", "<" and ">" written as entities, so the page shows exactly the
// text. For text that holds no markup (a web page's JSON, what the cook typed); applied once.
std::string EscapeMarkup(std::string_view plain);

// EscapeMarkup(plain) appended to `out`, for writers that build one long text.
void AppendEscapedMarkup(std::string& out, std::string_view plain);

// "<" and ">" written as entities, "&" kept: for a value lists and file names show as it
// stands (a title), where a lone "&" is no markup. Applying it again changes nothing.
std::string EscapeAngles(std::string_view text);

// Page text from elsewhere with every tag disarmed: "<" and ">" written as entities except in
// a line break ("<br>", "<br/>", "<br />" in any case), an "&" that starts no entity reference
// written "&amp;", entity references kept. Applying it again changes nothing, so text that
// went through it once (our own export) comes back the same.
std::string DisarmMarkup(std::string_view html);

// Page text as the cook reads it: a line break tag becomes "\n", other tags are dropped, the
// entities of XML, "&nbsp;" and numeric references of characters Windows-1250 holds become
// their characters; anything else stays as written. MarkupToPlain(EscapeMarkup(t)) == t.
std::string MarkupToPlain(std::string_view html);

} // namespace solvarin
