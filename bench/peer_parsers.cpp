/*
 * Reads one XML database file by several routes, from a plain read to complete tree parsers, and
 * reduces each parse to a single number. The expat pass streams the file through callbacks that
 * share one counter, while the tree readers build a document first and then walk it without
 * recursion. The event count and the tree counts measure different things, so they are not
 * comparable. A file that cannot be opened or parsed gives 0, or an empty string from the plain
 * read.
 */
#include "peer_parsers.h"

#include <expat.h>
#include <pugixml.hpp>
#ifdef SOLVARIN_BENCH_RAPIDXML
#include <rapidxml.hpp>
#endif

#include <cstdio>
#include <memory>
#include <string_view>

#include "core/text/text.h"

namespace solvarin::bench {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The code point of a one-character UTF-8 text (what our table gives each Windows-1250 byte).
int CodePoint(std::string_view utf8) {
    // Where char is signed, a lead byte such as 0xC4 would turn negative without this cast.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (utf8.size() == 1)
        return b(0);
    // For example C4 85 gives (4 << 6) | 5 = 0x105.
    if (utf8.size() == 2)
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (utf8.size() == 3)
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    // Any other length, empty included, gives -1, which in expat's map marks a byte as invalid.
    return -1;
}

// expat knows no Windows-1250; a single-byte map from our own conversion table teaches it.
int WindowsEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    if (std::string_view(name) != "windows-1250")
        return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte)
        info->map[byte] = CodePoint(Cp1250ToUtf8(std::string(1, static_cast<char>(byte))));
    info->data = nullptr;
    // No map entry is below -1, so there are no multi-byte sequences for expat to convert.
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

void CountElement(void* count, const XML_Char*, const XML_Char**) {
    ++*static_cast<std::size_t*>(count);
}

void CountEnd(void* count, const XML_Char*) {
    ++*static_cast<std::size_t*>(count);
}

// Expat may deliver one run of text in several calls, so this counts events, not text nodes. At
// its smallest, <a>x</a> gives 3: start, text, end.
void CountText(void* count, const XML_Char*, int) {
    ++*static_cast<std::size_t*>(count);
}

// Depth first through parent links, so deep nesting costs no stack. The root itself is not
// counted: <a x="1"><b/></a> gives 1 + 2 + 1 = 4.
std::size_t Walk(const pugi::xml_node& root) {
    std::size_t count = 0;
    for (pugi::xml_node node = root.first_child(); node;) {
        ++count;
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
            count += 1 + (a.value()[0] != '\0'); // a reader reads every value
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // After a leaf, climb to the nearest ancestor that still has a sibling; reaching the root
        // ends the walk.
        while (node && !node.next_sibling() && node != root)
            node = node.parent();
        if (!node || node == root)
            break;
        node = node.next_sibling();
    }
    return count;
}

#ifdef SOLVARIN_BENCH_RAPIDXML
// The walk above, over RapidXML's tree: its text is a data node of its own, as in pugixml.
std::size_t RapidWalk(const rapidxml::xml_node<>& root) {
    std::size_t count = 0;
    for (const rapidxml::xml_node<>* node = root.first_node(); node != nullptr;) {
        ++count;
        // Tests the value's length rather than its first character; x="" still adds 1.
        for (const rapidxml::xml_attribute<>* a = node->first_attribute(); a != nullptr;
             a = a->next_attribute())
            count += 1 + (a->value_size() != 0);
        if (node->first_node() != nullptr) {
            node = node->first_node();
            continue;
        }
        while (node != nullptr && node->next_sibling() == nullptr && node != &root)
            node = node->parent();
        if (node == nullptr || node == &root)
            break;
        node = node->next_sibling();
    }
    return count;
}
#endif

} // namespace

std::string ReadWhole(const std::filesystem::path& file) {
    File f(std::fopen(file.c_str(), "rb"));
    if (!f)
        return {};
    std::string bytes(std::filesystem::file_size(file), '\0');
    // Trims the buffer to what was actually read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f.get()));
    return bytes;
}

std::size_t ExpatCountOnly(const std::filesystem::path& file) {
    constexpr int kPart = 1 << 20;
    File f(std::fopen(file.c_str(), "rb"));
    if (!f)
        return 0;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                   XML_ParserFree);
    std::size_t count = 0;
    XML_SetUnknownEncodingHandler(parser.get(), WindowsEncoding, nullptr);
    XML_SetUserData(parser.get(), &count);
    XML_SetElementHandler(parser.get(), CountElement, CountEnd);
    XML_SetCharacterDataHandler(parser.get(), CountText);
    for (;;) {
        // Reading straight into expat's own buffer saves a copy.
        void* buffer = XML_GetBuffer(parser.get(), kPart);
        if (buffer == nullptr)
            return 0;
        const std::size_t n = std::fread(buffer, 1, kPart, f.get());
        // A short read marks the end. A file of exactly 1048576 bytes takes a second, empty read
        // to finish the parse.
        const bool last = n < static_cast<std::size_t>(kPart);
        if (XML_ParseBuffer(parser.get(), static_cast<int>(n), last) != XML_STATUS_OK)
            return 0;
        if (last)
            return count;
    }
}

std::size_t PugixmlLoadAndWalk(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str()))
        return 0;
    return Walk(doc);
}

#ifdef SOLVARIN_BENCH_RAPIDXML
std::size_t RapidxmlLoadAndWalk(const std::filesystem::path& file) {
    // Declared before the document because its nodes point into these bytes.
    std::string bytes = ReadWhole(file); // parsed in place; the terminating zero is the string's
    if (bytes.empty())
        return 0;
    rapidxml::xml_document<> doc;
    try {
        doc.parse<0>(bytes.data());
    } catch (const rapidxml::parse_error&) {
        return 0;
    }
    return RapidWalk(doc);
}
#endif

} // namespace solvarin::bench
