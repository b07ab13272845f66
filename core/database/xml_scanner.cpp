#include "core/database/xml_scanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/database/byte_lanes.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

enum : uint8_t { kSpace = 1, kNameEnd = 2, kAmp = 4 };

// Returned by the markup readers when the buffer ends before the markup does.
constexpr size_t kOpen = static_cast<size_t>(-1);

constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> t{};
    for (unsigned char c : {' ', '\t', '\r', '\n'})
        t[c] = kSpace | kNameEnd;
    for (unsigned char c : {'/', '>', '<', '=', '"', '\''})
        t[c] = kNameEnd;
    t['&'] = kAmp;
    return t;
}
constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

bool IsSpace(char c) {
    return kClasses[static_cast<unsigned char>(c)] & kSpace;
}
bool EndsName(char c) {
    return kClasses[static_cast<unsigned char>(c)] & kNameEnd;
}
bool IsQuote(char c) {
    return c == '"' || c == '\'';
}
bool StopsText(char c) {
    return kClasses[static_cast<unsigned char>(c)] & (kSpace | kAmp);
}

struct NamedEntity {
    std::string_view name;
    char value;
};
constexpr NamedEntity kEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'},
};

constexpr size_t kMaxReference = 32;
using byte_lanes::kBlockBytes;
using byte_lanes::kWordBytes;

// Every byte that ends a name is below 0x40, which lets NameEnd pass over higher bytes a word
// at a time.
constexpr bool NameEndsBelow0x40() {
    for (size_t c = 0x40; c < 256; ++c)
        if (kClasses[c] & kNameEnd)
            return false;
    return true;
}
static_assert(NameEndsBelow0x40());
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

// Digits of a numeric reference ("65", "x41"); false when malformed. Values past the Unicode
// range saturate so that huge digit strings cannot overflow.
bool ParseCodePoint(std::string_view digits, uint32_t& out) {
    unsigned base = 10;
    if (!digits.empty() && digits[0] == 'x') {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return false;
    uint32_t value = 0;
    for (char c : digits) {
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        value = value > kMaxCodePoint ? value : value * base + d;
    }
    out = value;
    return true;
}

} // namespace

std::string_view XmlDeclaredEncoding(std::string_view doc) {
    if (doc.starts_with("\xEF\xBB\xBF"))
        doc.remove_prefix(3);
    if (!doc.starts_with("<?xml") || doc.size() < 6 || !IsSpace(doc[5]))
        return {};
    const size_t close = doc.find("?>");
    const std::string_view decl = doc.substr(0, close);
    size_t at = decl.find("encoding");
    if (at == std::string_view::npos)
        return {};
    at += 8;
    while (at < decl.size() && IsSpace(decl[at]))
        ++at;
    if (at >= decl.size() || decl[at] != '=')
        return {};
    ++at;
    while (at < decl.size() && IsSpace(decl[at]))
        ++at;
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\''))
        return {};
    const size_t end = decl.find(decl[at], at + 1);
    if (end == std::string_view::npos)
        return {};
    return decl.substr(at + 1, end - at - 1);
}

// One scan of one document. Positions are offsets into `p_`; every read checks `n_`.
class XmlScanner::Run {
public:
    Run(std::string_view doc, XmlHandler& handler, References refs, std::string& text,
        std::vector<XmlAttribute>& attributes)
        : p_(doc.data()), n_(doc.size()), handler_(handler), refs_(refs), text_(text),
          attributes_(attributes) {}

    // Scans the buffer; without `final`, stops in front of the text or markup that may go on
    // past the buffer's end. Returns how many bytes were consumed.
    size_t All(bool final) {
        size_t textStart = 0;
        size_t pos = 0;
        while (pos < n_) {
            // Most text between markup is indentation: white space straight up to the next "<"
            // needs neither the search nor Text.
            size_t at = SkipSpace(pos);
            const bool blank = pos == textStart && at < n_ && p_[at] == '<';
            if (!blank)
                at = FindByte('<', at);
            if (at == kOpen)
                break;
            if (!final && n_ - at <= 2)
                return textStart; // "<" or "</" whose next byte decides what it is
            if (IsLiteral(at)) {
                pos = at + 1;
                continue;
            }
            if (!blank)
                Text(textStart, at);
            const size_t next = Markup(at);
            if (next == kOpen)
                return final ? n_ : at;
            pos = textStart = next;
        }
        if (!final)
            return textStart;
        Text(textStart, n_);
        return n_;
    }

private:
    std::string_view View(size_t from, size_t to) const { return {p_ + from, to - from}; }

    // The first `c` at or after `from`, or kOpen. Most hits are a few bytes away (the end of a
    // short attribute value, the next tag after indentation), where a library call costs more
    // than the search: the first 32 bytes are looked at here, a block at a time.
    size_t FindByte(char c, size_t from) const {
        for (int k = 0; k < 2 && n_ - from >= kBlockBytes; ++k, from += kBlockBytes) {
            const uint32_t hits = byte_lanes::BlockByteMask(p_ + from, static_cast<uint8_t>(c));
            if (hits)
                return from + static_cast<size_t>(std::countr_zero(hits));
        }
        const void* hit = std::memchr(p_ + from, c, n_ - from);
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - p_) : kOpen;
    }

    size_t Find(std::string_view needle, size_t from) const {
        const size_t at = std::string_view(p_, n_).find(needle, from);
        return at == std::string_view::npos ? kOpen : at + needle.size();
    }

    bool At(size_t i, std::string_view s) const {
        return i <= n_ && n_ - i >= s.size() && std::memcmp(p_ + i, s.data(), s.size()) == 0;
    }

    // A "<" that starts no markup: not followed by "!", "?" or a tag name.
    bool IsLiteral(size_t at) const {
        size_t name = at + 1;
        if (name < n_ && (p_[name] == '!' || p_[name] == '?'))
            return false;
        if (name < n_ && p_[name] == '/')
            ++name;
        return name >= n_ || EndsName(p_[name]);
    }

    // The markup starting at the "<" at `at`: delivers its event and returns where scanning
    // goes on.
    size_t Markup(size_t at) {
        switch (p_[at + 1]) { // IsLiteral said there is a byte after "<"
        case '!':
            if (At(at, "<!--"))
                return Find("-->", at + 4);
            if (At(at, "<![CDATA["))
                return Find("]]>", at + 9);
            return Declaration(at + 2);
        case '?':
            return Find("?>", at + 2);
        case '/':
            return EndTag(at + 2);
        default:
            return Tag(at + 1);
        }
    }

    // <!DOCTYPE ...> and the like: ">" ends it, except inside quotes, comments or an internal
    // subset.
    size_t Declaration(size_t i) const {
        char quote = 0;
        bool subset = false;
        for (; i < n_; ++i) {
            const char c = p_[i];
            if (!quote && At(i, "<!--")) {
                i = Find("-->", i + 4);
                if (i == kOpen)
                    return kOpen;
                --i;
            } else if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                subset = true;
            } else if (c == ']') {
                subset = false;
            } else if (c == '>' && !subset) {
                return i + 1;
            }
        }
        return kOpen;
    }

    // A block at a time: only its bytes below 0x40 (a digit, ".", "-" or an end) are looked up.
    size_t NameEnd(size_t i) const {
        for (; n_ - i >= kBlockBytes; i += kBlockBytes) {
            for (uint32_t low = byte_lanes::BlockBelowMask<0x40>(p_ + i); low; low &= low - 1) {
                const size_t k = i + static_cast<size_t>(std::countr_zero(low));
                if (EndsName(p_[k]))
                    return k;
            }
        }
        while (i < n_ && !EndsName(p_[i]))
            ++i;
        return i;
    }

    size_t SkipSpace(size_t i) const {
        while (i < n_ && IsSpace(p_[i]))
            ++i;
        return i;
    }

    size_t EndTag(size_t i) {
        const size_t end = NameEnd(i);
        for (size_t k = end; k < n_; ++k) {
            if (p_[k] == '>') {
                handler_.EndTag(View(i, end));
                return k + 1;
            }
            if (p_[k] == '<')
                return k;
        }
        return kOpen;
    }

    size_t Tag(size_t i) {
        const size_t nameEnd = NameEnd(i);
        const std::string_view name = View(i, nameEnd);
        count_ = 0;
        size_t k = nameEnd;
        for (;;) {
            // One space and a name: what SkipSpace and the tests below would come to.
            if (n_ - k >= 2 && p_[k] == ' ' && !EndsName(p_[k + 1])) {
                k = Attribute(k + 1);
                if (k == kOpen)
                    return kOpen;
                continue;
            }
            k = SkipSpace(k);
            if (k >= n_)
                return kOpen;
            const char c = p_[k];
            if (c == '>') {
                handler_.StartTag(name, Attributes());
                return k + 1;
            }
            if (c == '/') {
                if (k + 1 < n_ && p_[k + 1] == '>') {
                    handler_.EmptyTag(name, Attributes());
                    return k + 2;
                }
                ++k;
            } else if (c == '<') {
                return k;
            } else if (c == '"' || c == '\'') {
                // a value without a name: skip it whole
                k = FindByte(c, k + 1);
                if (k == kOpen)
                    return kOpen;
                ++k;
            } else if (c == '=') {
                ++k;
            } else {
                k = Attribute(k);
                if (k == kOpen)
                    return kOpen;
            }
        }
    }

    // One attribute starting at its name; returns the position after it, kOpen when the buffer
    // ends inside its value.
    size_t Attribute(size_t k) {
        const size_t nameEnd = NameEnd(k);
        const std::string_view attrName = View(k, nameEnd);
        // name="value" with nothing between: no space to skip on either side of "=".
        if (n_ - nameEnd >= 2 && p_[nameEnd] == '=' && IsQuote(p_[nameEnd + 1]))
            return QuotedValue(attrName, nameEnd + 1);
        size_t v = SkipSpace(nameEnd);
        if (v >= n_ || p_[v] != '=') {
            Add(attrName, {});
            return nameEnd;
        }
        v = SkipSpace(v + 1);
        if (v >= n_)
            return kOpen;
        if (IsQuote(p_[v]))
            return QuotedValue(attrName, v);
        // unquoted value: up to white space, ">", "<" or "/>"
        size_t end = v;
        while (end < n_ && !IsSpace(p_[end]) && p_[end] != '>' && p_[end] != '<' &&
               !(p_[end] == '/' && end + 1 < n_ && p_[end + 1] == '>'))
            ++end;
        if (end >= n_ || (p_[end] == '/' && end + 1 >= n_))
            return kOpen;
        Add(attrName, View(v, end));
        return end;
    }

    // The value in the quotes starting at `v`; the position after the closing quote.
    size_t QuotedValue(std::string_view attrName, size_t v) {
        const size_t end = FindByte(p_[v], v + 1);
        if (end == kOpen)
            return kOpen;
        Add(attrName, View(v + 1, end));
        return end + 1;
    }

    XmlAttributes Attributes() const {
        return XmlAttributes(std::span<const XmlAttribute>(attributes_.data(), count_));
    }

    // The list only grows, so the common tag costs one store per attribute.
    void Add(std::string_view name, std::string_view value) {
        if (count_ == room_)
            Grow();
        slots_[count_++] = {name, value};
    }

    void Grow() {
        attributes_.resize(std::max<size_t>(16, count_ * 2));
        slots_ = attributes_.data();
        room_ = attributes_.size();
    }

    // Decodes, trims and collapses the text between `from` and `to`, then delivers it.
    void Text(size_t from, size_t to) {
        while (from < to && IsSpace(p_[from]))
            ++from;
        while (to > from && IsSpace(p_[to - 1]))
            --to;
        if (from == to)
            return;
        size_t i = Plain(from, to);
        if (i == to) {
            handler_.Content(View(from, to)); // nothing to change: no copy
            return;
        }
        text_.assign(p_ + from, i - from);
        pendingSpace_ = false;
        while (i < to) {
            const char c = p_[i];
            if (c == '&') {
                i = Reference(i, to);
            } else if (IsSpace(c)) {
                pendingSpace_ = true;
                ++i;
            } else {
                const size_t end = Plain(i, to);
                FlushSpace();
                text_.append(p_ + i, end - i);
                i = end;
            }
        }
        if (!text_.empty())
            handler_.Content(text_);
    }

    // The end of the run from `i` that is delivered as it stands: no reference, and no white
    // space other than single spaces between ordinary bytes.
    size_t Plain(size_t i, size_t to) const {
        while (to - i > kBlockBytes && OrdinaryBlock(i))
            i += kBlockBytes;
        while (to - i > kWordBytes && OrdinaryWord(i))
            i += kWordBytes;
        for (; i < to; ++i) {
            if (!StopsText(p_[i]))
                continue;
            if (p_[i] != ' ' || i + 1 >= to || StopsText(p_[i + 1]))
                break;
            ++i; // a single space: the byte after it is ordinary
        }
        return i;
    }

    // Whether the eight bytes at `i` are ordinary text: no "&", no control byte, no two spaces
    // in a row, and a space in the last byte only before an ordinary byte. A byte follows
    // them (the caller keeps one in reserve).
    bool OrdinaryWord(size_t i) const {
        const uint64_t w = byte_lanes::LoadWord(p_ + i);
        const uint64_t controls = byte_lanes::ControlByteMarks(w);
        const uint64_t amps = byte_lanes::ByteMarks(w, '&');
        const uint64_t spaces = byte_lanes::ByteMarks(w, ' ');
        if (controls | amps | (spaces & (spaces >> 8)))
            return false;
        constexpr uint64_t lastByte = uint64_t{0x80} << 56;
        return !(spaces & lastByte) || !StopsText(p_[i + kWordBytes]);
    }

    // OrdinaryWord for the sixteen bytes at `i`.
    bool OrdinaryBlock(size_t i) const {
        const uint32_t controls = byte_lanes::BlockBelowMask<0x20>(p_ + i);
        const uint32_t amps = byte_lanes::BlockByteMask(p_ + i, '&');
        const uint32_t spaces = byte_lanes::BlockByteMask(p_ + i, ' ');
        if (controls | amps | (spaces & (spaces >> 1)))
            return false;
        return !(spaces & (1u << (kBlockBytes - 1))) || !StopsText(p_[i + kBlockBytes]);
    }

    void FlushSpace() {
        if (pendingSpace_ && !text_.empty())
            text_.push_back(' ');
        pendingSpace_ = false;
    }

    void Put(char c) {
        if (IsSpace(c)) {
            pendingSpace_ = true;
            return;
        }
        FlushSpace();
        text_.push_back(c);
    }

    // The reference starting at the "&" at `i`; returns the position after it.
    size_t Reference(size_t i, size_t to) {
        const size_t limit = to - i < kMaxReference ? to : i + kMaxReference;
        const void* semi = std::memchr(p_ + i + 1, ';', limit - i - 1);
        if (!semi) {
            Put('&');
            return i + 1;
        }
        const size_t end = static_cast<size_t>(static_cast<const char*>(semi) - p_);
        const std::string_view body = View(i + 1, end);
        if (!body.empty() && body[0] == '#') {
            uint32_t cp = 0;
            if (ParseCodePoint(body.substr(1), cp)) {
                PutCodePoint(cp);
                return end + 1;
            }
        } else {
            for (const NamedEntity& e : kEntities) {
                if (e.name == body) {
                    Put(e.value);
                    return end + 1;
                }
            }
        }
        Put('&');
        return i + 1;
    }

    void PutCodePoint(uint32_t cp) {
        if (cp < 0x80 || (cp <= 0xFF && refs_ == References::Bytes)) {
            Put(static_cast<char>(static_cast<unsigned char>(cp)));
            return;
        }
        if (refs_ == References::Bytes) {
            const int b = Cp1250ByteOf(cp);
            Put(b < 0 ? kCp1250Replacement : static_cast<char>(b));
            return;
        }
        scratch_.clear();
        AppendUtf8(scratch_, cp);
        for (char c : scratch_)
            Put(c);
    }

    const char* p_;
    size_t n_;
    XmlHandler& handler_;
    References refs_;
    std::string& text_;
    std::vector<XmlAttribute>& attributes_;
    std::string scratch_;
    size_t count_ = 0; // attributes of the current tag
    // attributes_'s storage, kept here so that adding one reads no vector
    XmlAttribute* slots_ = attributes_.data();
    size_t room_ = attributes_.size();
    bool pendingSpace_ = false;
};

void XmlScanner::Scan(std::string_view document, XmlHandler& handler, References references) {
    Run(document, handler, references, text_, attributes_).All(true);
}

size_t XmlScanner::ScanPart(std::string_view part, XmlHandler& handler, References references,
                            bool final) {
    return Run(part, handler, references, text_, attributes_).All(final);
}

} // namespace solvarin
