#pragma once
// An event scanner for the database files: tags, attributes and text pieces, nothing more.
//
// What it delivers:
// - Start tags, empty-element tags ("<a/>") and end tags, told apart. A tag name is the run of
//   bytes after "<" (or "</") up to white space or one of / > < = " '; a "<" not followed by
//   such a byte is ordinary text.
// - Attribute values exactly as they stand between double or single quotes (no entity
//   replacement, no conversion). A duplicated attribute name: the first one counts.
// - Text in pieces, one per stretch between two items of markup (tags, comments, processing
//   instructions, declarations, and CDATA sections, which are markup in XML's own terms, so
//   they end a piece like a comment does). In each piece the five predefined entities and numeric
//   references are replaced first; then white space (space, tab, CR, LF) is trimmed at both ends
//   and every inner run becomes one space. A piece that ends up empty is not delivered.
// - Nothing for comments, processing instructions, the XML declaration, the document type
//   declaration or CDATA sections.
// Choices where the format says nothing:
// - A numeric reference up to 255 gives the byte with that code. Above 255 it gives the
//   Windows-1250 byte of that character, or "?" when the code page lacks it. In Utf8 mode (for
//   documents whose text is UTF-8) every numeric reference gives the character's UTF-8 bytes.
//   Code points beyond U+10FFFF and surrogates give "?" (Bytes) or U+FFFD (Utf8).
// - An unknown entity, a reference without ";" within 32 bytes, or a malformed one is kept as
//   the literal text.
// Documents that are not well formed: a tag that runs into another "<" outside quotes is
// dropped and scanning goes on at that "<"; markup left open at the end of the buffer (a tag,
// attribute value, comment, CDATA section, declaration) delivers nothing. The scanner never
// reads outside the buffer, keeps no element stack and finishes in one pass.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

struct XmlAttribute {
    std::string_view name;
    std::string_view value; // raw, between the quotes
};

// The attributes of one tag; views into the document, valid during the handler call only.
class XmlAttributes {
public:
    explicit XmlAttributes(std::span<const XmlAttribute> list) : list_(list) {}

    // The value of the first attribute named exactly `name`; empty text when there is none.
    std::string_view Value(std::string_view name) const {
        for (const XmlAttribute& a : list_)
            if (a.name == name)
                return a.value;
        return {};
    }

    // Every attribute in document order.
    std::span<const XmlAttribute> list() const { return list_; }

private:
    std::span<const XmlAttribute> list_;
};

// Receives the scanner's events in document order. Views are valid during the call only.
class XmlHandler {
public:
    virtual void StartTag(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void EmptyTag(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void EndTag(std::string_view name) = 0;
    virtual void Content(std::string_view text) = 0;

protected:
    ~XmlHandler() = default;
};

// The "encoding" value of the XML declaration that opens the document (a UTF-8 byte order mark
// may precede it); empty when there is no declaration or it names no encoding.
std::string_view XmlDeclaredEncoding(std::string_view document);

// Invariant: holds only reusable buffers; one scanner may scan many documents in turn.
class XmlScanner {
public:
    // How numeric references above 127 are written into text (see the file comment).
    enum class References { Bytes, Utf8 };

    // Scans the whole document, calling the handler for each event.
    void Scan(std::string_view document, XmlHandler& handler,
              References references = References::Bytes);

    // Scans the start of a document of which more follows unless `final`; returns how many
    // bytes were consumed. The caller puts the rest in front of the next part. Scanning a
    // document in parts delivers exactly the events of scanning it whole.
    size_t ScanPart(std::string_view part, XmlHandler& handler, References references, bool final);

private:
    class Run;
    std::string text_;
    std::vector<XmlAttribute> attributes_;
};

} // namespace solvarin
