/*
 * Parses a page into a Gumbo tree and walks that tree for three independent results: JSON-LD
 * script bodies, microdata recipes and the page's own lists. Microdata goes from an item element
 * to a flat list of its properties, from which the recipe's fields and steps are filled. The
 * page's own lists are found by flattening the body into headings, items and paragraphs, then
 * reading these in order with a small state machine. Both routes take visible text through
 * AppendText and FoldLines, so lines split at the same places. Nodes are borrowed pointers that
 * live only as long as the parser output, while results are copied into strings.
 */
#include "core/exchange/html_page.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace solvarin {
namespace {

using Node = const GumboNode*;

// Gumbo gives <template> a node type of its own but keeps its data in the same union member as an
// element. For other node types v.element must not be read, so this test has to come first.
bool IsElement(Node n) {
    return n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_TEMPLATE;
}

// Text and document nodes give GUMBO_TAG_UNKNOWN, so callers can compare tags without checking the
// node type.
GumboTag TagOf(Node n) {
    return IsElement(n) ? n->v.element.tag : GUMBO_TAG_UNKNOWN;
}

// Null means the attribute is absent; an attribute written without a value gives an empty string.
// HasItemScope relies on that difference. The pointer belongs to the parse tree.
const char* Attr(Node n, const char* name) {
    if (!IsElement(n))
        return nullptr;
    const GumboAttribute* a = gumbo_get_attribute(&n->v.element.attributes, name);
    return a ? a->value : nullptr;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return out;
}

std::string Trim(std::string_view s) {
    const std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

std::string LineOfText(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

// Elements whose text is not shown to a reader. <head> is among them, which is why TitleOf reads
// the <title> text nodes directly.
bool IsSkipped(GumboTag t) {
    return t == GUMBO_TAG_SCRIPT || t == GUMBO_TAG_STYLE || t == GUMBO_TAG_NOSCRIPT ||
           t == GUMBO_TAG_TEMPLATE || t == GUMBO_TAG_HEAD;
}

// Tags inside a run of words ("<b>żur</b>ek"): no space where they begin or end.
bool IsInline(GumboTag t) {
    return t == GUMBO_TAG_B || t == GUMBO_TAG_I || t == GUMBO_TAG_EM || t == GUMBO_TAG_STRONG ||
           t == GUMBO_TAG_U || t == GUMBO_TAG_SUP || t == GUMBO_TAG_SUB || t == GUMBO_TAG_SMALL ||
           t == GUMBO_TAG_MARK || t == GUMBO_TAG_A || t == GUMBO_TAG_ABBR;
}

bool IsHeading(GumboTag t) {
    return t >= GUMBO_TAG_H1 && t <= GUMBO_TAG_H6;
}

// The text of the node: a line break for <br> and around block elements, a space around
// other elements (a name element beside an amount element), nothing around inline ones.
void AppendText(Node n, std::string& out) {
    if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE ||
        n->type == GUMBO_NODE_CDATA) {
        out += n->v.text.text;
        return;
    }
    if (!IsElement(n) || IsSkipped(TagOf(n)))
        return;
    const GumboTag t = TagOf(n);
    if (t == GUMBO_TAG_BR) {
        out += '\n';
        return;
    }
    const bool inlineTag = IsInline(t);
    // Elements not named here count as blocks, so an unfamiliar tag separates lines rather than
    // gluing words together.
    const bool block = !inlineTag && t != GUMBO_TAG_SPAN && t != GUMBO_TAG_META &&
                       t != GUMBO_TAG_TIME && t != GUMBO_TAG_DATA && t != GUMBO_TAG_LABEL;
    // The edges may pile up because FoldLines cleans them: <li><span>200
    // g</span><span>mleka</span></li> gives "\n 200 g  mleka \n", which folds to "200 g mleka".
    const char edge = block ? '\n' : ' ';
    if (!inlineTag)
        out += edge;
    const GumboVector& kids = n->v.element.children;
    for (unsigned i = 0; i < kids.length; ++i)
        AppendText(static_cast<Node>(kids.data[i]), out);
    if (!inlineTag)
        out += edge;
}

// Spaces folded within each line, empty lines dropped, lines joined by "\n".
std::string FoldLines(const std::string& raw) {
    std::string out;
    std::string line;
    // A space seen but not yet written. It is written only when another character follows on the
    // same line, so trailing spaces vanish.
    bool space = false;
    auto endLine = [&] {
        if (!line.empty())
            out += (out.empty() ? "" : "\n") + line;
        line.clear();
        space = false;
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // A no-break space is two bytes in UTF-8. The byte C2 occurs only as a lead byte, so this
        // cannot match in the middle of another character.
        const bool nbsp = raw.compare(i, 2, "\xC2\xA0") == 0;
        if (c == '\n' || c == '\r') {
            endLine();
        } else if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || nbsp) {
            // Stays false at the start of a line, which drops leading spaces.
            space = !line.empty();
            // Steps over the second byte of the no-break space; otherwise it would be copied as a
            // stray byte.
            i += nbsp ? 1 : 0;
        } else {
            if (space)
                line += ' ';
            space = false;
            line += c;
        }
    }
    // The last line usually has no line break after it and is written here.
    endLine();
    return out;
}

// The text of the node as lines.
std::string TextOf(Node n) {
    std::string raw;
    AppendText(n, raw);
    return FoldLines(raw);
}

// The text on one line.
std::string LineOf(Node n) {
    std::string t = TextOf(n);
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t;
}

// Returns no empty strings: "a\n\nb" gives "a" and "b", and empty text gives an empty list.
// CollectBlocks relies on this when it looks at a line's last character.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i <= text.size()) {
        const std::size_t e = std::min(text.find('\n', i), text.size());
        if (e > i)
            out.push_back(text.substr(i, e - i));
        // When no further "\n" is found, e is the text's size, so this moves i past the size and
        // ends the loop.
        i = e + 1;
    }
    return out;
}

// Children sit in different union members for documents and elements. Nodes of other types have
// none, so recursive walks end there without a check of their own.
template <class F> void ForEachChild(Node n, F&& f) {
    if (n->type != GUMBO_NODE_ELEMENT && n->type != GUMBO_NODE_DOCUMENT &&
        n->type != GUMBO_NODE_TEMPLATE)
        return;
    const GumboVector& kids =
        n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
    for (unsigned i = 0; i < kids.length; ++i)
        f(static_cast<Node>(kids.data[i]));
}

// ---- JSON-LD

void CollectJsonLd(Node n, std::vector<std::string>& out) {
    if (TagOf(n) == GUMBO_TAG_SCRIPT) {
        const char* type = Attr(n, "type");
        if (type && LowerAscii(Trim(type)) == "application/ld+json") {
            std::string body;
            // The bytes as the page holds them: the parser would put U+FFFD for the control
            // characters some sites leave in their JSON, which the JSON reader reads leniently.
            ForEachChild(n, [&](Node c) {
                // original_text points into the buffer given to the parser, so that buffer must
                // still be alive here; the append makes the copy.
                if (c->type == GUMBO_NODE_TEXT || c->type == GUMBO_NODE_WHITESPACE ||
                    c->type == GUMBO_NODE_CDATA)
                    body.append(c->v.text.original_text.data, c->v.text.original_text.length);
            });
            out.push_back(std::move(body));
        }
        return;
    }
    ForEachChild(n, [&](Node c) { CollectJsonLd(c, out); });
}

// ---- Microdata

bool HasItemScope(Node n) {
    return Attr(n, "itemscope") != nullptr;
}

// Compares the last path segment of each space-separated type, so the vocabulary's host does not
// matter. A type ending in "/Recipe/" loses its final slash, then everything up to the last
// remaining one, and matches "Recipe". Letter case counts.
bool TypeIs(Node n, std::string_view type) {
    const char* t = Attr(n, "itemtype");
    if (t == nullptr)
        return false;
    std::string s = Trim(t);
    for (std::size_t i = 0; i <= s.size();) {
        const std::size_t e = std::min(s.find(' ', i), s.size());
        std::string_view one = std::string_view(s).substr(i, e - i);
        while (!one.empty() && one.back() == '/')
            one.remove_suffix(1);
        const std::size_t slash = one.rfind('/');
        if ((slash == std::string_view::npos ? one : one.substr(slash + 1)) == type)
            return true;
        i = e + 1;
    }
    return false;
}

// One itemprop name and the element that carries it. An element with several names gives one entry
// for each, all with the same node.
struct Prop {
    std::string name;
    Node node;
};

// The properties of the item at `item`: elements with itemprop under it, not those inside a
// nested item.
void CollectProps(Node n, std::vector<Prop>& out, bool top) {
    // The starting item is exempt: its own itemprop belongs to the item around it, and its
    // itemscope would otherwise stop the walk at once.
    if (!top && IsElement(n)) {
        if (const char* p = Attr(n, "itemprop")) {
            std::string s = Trim(p);
            for (std::size_t i = 0; i <= s.size();) {
                const std::size_t e = std::min(s.find(' ', i), s.size());
                if (e > i)
                    out.push_back(Prop{s.substr(i, e - i), n});
                i = e + 1;
            }
        }
        // The nested item has already been recorded as a property of the outer one; only what lies
        // below it is left out. An element with itemprop but no itemscope is still searched, so
        // properties within it count for the same item.
        if (HasItemScope(n))
            return;
    }
    ForEachChild(n, [&](Node c) { CollectProps(c, out, false); });
}

std::vector<Prop> PropsOf(Node item) {
    std::vector<Prop> out;
    CollectProps(item, out, true);
    return out;
}

// A property's value as text: the attribute the element carries it in, else its text.
std::string ValueOf(Node n) {
    // <time datetime="PT45M">45 minut</time> gives "PT45M", not the words. If the tag's attribute
    // is absent, "content" is tried and then the text; an attribute that is present but empty
    // still wins and gives empty text.
    const GumboTag t = TagOf(n);
    const char* attr = nullptr;
    if (t == GUMBO_TAG_META)
        attr = "content";
    else if (t == GUMBO_TAG_IMG || t == GUMBO_TAG_SOURCE || t == GUMBO_TAG_VIDEO ||
             t == GUMBO_TAG_AUDIO || t == GUMBO_TAG_IFRAME || t == GUMBO_TAG_EMBED)
        attr = "src";
    else if (t == GUMBO_TAG_A || t == GUMBO_TAG_LINK || t == GUMBO_TAG_AREA)
        attr = "href";
    else if (t == GUMBO_TAG_TIME)
        attr = "datetime";
    else if (t == GUMBO_TAG_DATA || t == GUMBO_TAG_METER)
        attr = "value";
    if (attr != nullptr)
        if (const char* v = Attr(n, attr))
            return Trim(v);
    // Older pages put the value in "content" on any element.
    if (const char* v = Attr(n, "content"))
        return Trim(v);
    return TextOf(n);
}

// The non-empty values of every property with this name, in page order. Values taken from element
// text may hold several lines; First puts them on one.
std::vector<std::string> Values(const std::vector<Prop>& props, std::string_view name) {
    std::vector<std::string> out;
    for (const Prop& p : props)
        if (p.name == name) {
            std::string v = HasItemScope(p.node) ? std::string() : ValueOf(p.node);
            if (HasItemScope(p.node)) {
                // A property that is itself an item has no plain value, so the first of these keys
                // with a value stands for it: an author item with a "name" gives that name. The
                // lookup calls Values again, so items nested deeper resolve the same way.
                const std::vector<Prop> inner = PropsOf(p.node);
                for (const char* key : {"name", "url", "contentUrl", "text"})
                    if (const auto vs = Values(inner, key); !vs.empty()) {
                        v = vs.front();
                        break;
                    }
            }
            if (!v.empty())
                out.push_back(std::move(v));
        }
    return out;
}

std::string First(const std::vector<Prop>& props, std::string_view name) {
    std::vector<std::string> v = Values(props, name);
    return v.empty() ? std::string() : LineOfText(v.front());
}

// Declared ahead because StepsOfItem and StepsOf call each other: a section's parts may be items
// or blocks that hold items.
void StepsOf(Node n, const std::string& section, std::vector<WebStep>& out);

// Values "per 100 g" are no portion's: a recipe's calories are per portion.
bool PerHundredGrams(const std::string& servingSize) {
    // Spaces are removed first so that "100 g" and "100g" are found alike.
    std::string s;
    for (char c : servingSize)
        if (c != ' ')
            s += c;
    return s.find("100g") != std::string::npos;
}

void StepsOfItem(Node item, const std::string& section, std::vector<WebStep>& out) {
    const std::vector<Prop> props = PropsOf(item);
    // A section gives no step of its own; its name is handed down and stored with each step found
    // in its parts.
    if (TypeIs(item, "HowToSection")) {
        std::string name = First(props, "name");
        for (const Prop& p : props)
            if (p.name == "itemListElement" || p.name == "step" || p.name == "steps")
                StepsOf(p.node, name, out);
        return;
    }
    // One item becomes one step, however many lines it has. The fields are tried from the most to
    // the least specific, and the item's whole text is used only when none has a value.
    std::vector<std::string> text = Values(props, "text");
    if (text.empty())
        text = Values(props, "description");
    if (text.empty())
        text = Values(props, "name");
    const std::string all = text.empty() ? TextOf(item) : text.front();
    std::string line = all;
    std::replace(line.begin(), line.end(), '\n', ' ');
    if (!line.empty())
        out.push_back(WebStep{section, line});
}

void StepsOf(Node n, const std::string& section, std::vector<WebStep>& out) {
    if (HasItemScope(n)) {
        StepsOfItem(n, section, out);
        return;
    }
    // A block of text: nested steps when it holds items, else one step per line.
    bool nested = false;
    std::vector<Node> items;
    // Held in a std::function because it passes itself to ForEachChild. It stops at each item it
    // meets, so only the outermost ones are gathered and StepsOfItem deals with what they contain.
    std::function<void(Node)> find = [&](Node c) {
        if (IsElement(c) && HasItemScope(c)) {
            items.push_back(c);
            return;
        }
        ForEachChild(c, find);
    };
    ForEachChild(n, find);
    nested = !items.empty();
    // Once items are found, only they give steps; loose text between them is not read.
    if (nested) {
        for (Node item : items)
            StepsOfItem(item, section, out);
        return;
    }
    for (std::string& line : SplitLines(ValueOf(n)))
        out.push_back(WebStep{section, std::move(line)});
}

WebRecipe RecipeOfItem(Node item) {
    const std::vector<Prop> props = PropsOf(item);
    WebRecipe r;
    r.name = First(props, "name");
    r.description = First(props, "description");
    r.url = First(props, "url");
    r.yield = Values(props, "recipeYield");
    if (r.yield.empty())
        r.yield = Values(props, "yield");
    // Values may keep line breaks from the element's text, while a yield is wanted on one line.
    for (std::string& y : r.yield)
        y = LineOfText(y);
    r.totalTime = First(props, "totalTime");
    r.prepTime = First(props, "prepTime");
    r.cookTime = First(props, "cookTime");
    r.cuisines = Values(props, "recipeCuisine");
    r.categories = Values(props, "recipeCategory");
    r.authors = Values(props, "author");
    r.datePublished = First(props, "datePublished");
    r.image = First(props, "image");
    // Calories inside a nutrition item take precedence over a bare "calories" property, whichever
    // comes first: the item's value overwrites, the bare one only fills an empty field. The bare
    // case also covers a nutrition element without itemscope, since CollectProps looks inside it.
    for (const Prop& p : props)
        if (p.name == "nutrition" && HasItemScope(p.node)) {
            const std::vector<Prop> nutrition = PropsOf(p.node);
            const auto kcal = Values(nutrition, "calories");
            if (!kcal.empty() && !PerHundredGrams(First(nutrition, "servingSize")))
                r.calories = LineOfText(kcal.front());
        } else if (p.name == "calories" && r.calories.empty()) {
            r.calories = LineOfText(ValueOf(p.node));
        }
    for (const char* key : {"recipeIngredient", "ingredients"})
        for (const Prop& p : props)
            if (p.name == key)
                for (std::string& line : SplitLines(ValueOf(p.node)))
                    r.ingredients.push_back(std::move(line));
    for (const Prop& p : props)
        if (p.name == "recipeInstructions")
            StepsOf(p.node, "", r.steps);
    return r;
}

// Items of other types are searched further, so a Recipe within a page or article item is found.
void CollectMicrodata(Node n, std::vector<WebRecipe>& out) {
    if (IsElement(n) && HasItemScope(n) && TypeIs(n, "Recipe")) {
        out.push_back(RecipeOfItem(n));
        return;
    }
    ForEachChild(n, [&](Node c) { CollectMicrodata(c, out); });
}

// ---- The page's own lists

enum class BlockKind { Heading, Item, Paragraph };

// The level is read for headings only; items and paragraphs leave it at 0.
struct Block {
    BlockKind kind;
    std::string text;
    int level = 0; // 1-6 for <h1>-<h6>, 7 for other headings
};

// A short text standing alone is a heading: at most six words, no sentence in it.
bool ShortText(const std::string& text) {
    // The size is in UTF-8 bytes, so a letter such as "ł" counts as two. Six words have five
    // single spaces, which passes the test; this relies on text already folded by FoldLines.
    return !text.empty() && text.size() <= 60 && std::count(text.begin(), text.end(), ' ') < 6;
}

// Whether the element's only content is one inline emphasis ("<p><strong>Krem</strong></p>").
bool OnlyEmphasis(Node n) {
    int elements = 0;
    bool emphasis = false;
    bool text = false;
    // Whitespace nodes and comments are not counted, so indentation around the <strong> does no
    // harm, but a single word beside it makes the paragraph ordinary text.
    ForEachChild(n, [&](Node c) {
        if (IsElement(c)) {
            ++elements;
            emphasis = TagOf(c) == GUMBO_TAG_STRONG || TagOf(c) == GUMBO_TAG_B;
        } else if (c->type == GUMBO_NODE_TEXT) {
            text = true;
        }
    });
    return elements == 1 && emphasis && !text;
}

// Flattens the tree into blocks in page order. Headings, list items and paragraphs are taken whole
// and not searched further, so a list nested in an <li> becomes part of that item's line.
void CollectBlocks(Node n, std::vector<Block>& out) {
    if (!IsElement(n) && n->type != GUMBO_NODE_DOCUMENT)
        return;
    const GumboTag t = TagOf(n);
    if (IsSkipped(t))
        return;
    if (IsHeading(t)) {
        // Gumbo numbers H1 to H6 consecutively, so <h3> gives 2 + 1 = 3.
        out.push_back(Block{BlockKind::Heading, LineOf(n), static_cast<int>(t - GUMBO_TAG_H1) + 1});
        return;
    }
    if (t == GUMBO_TAG_LI || t == GUMBO_TAG_DT || t == GUMBO_TAG_DD) {
        out.push_back(Block{BlockKind::Item, LineOf(n)});
        return;
    }
    if (t == GUMBO_TAG_P) {
        const std::string text = TextOf(n);
        const std::vector<std::string> lines = SplitLines(text);
        // <p>Na krem:</p> is a heading because of its colon, and <p><b>Na krem</b></p> because of
        // its emphasis; both get level 7, below any real heading tag. The size test comes first,
        // since front() needs a line to exist.
        const bool heading = lines.size() == 1 && ShortText(lines.front()) &&
                             (OnlyEmphasis(n) || lines.front().back() == ':');
        if (heading) {
            out.push_back(Block{BlockKind::Heading, lines.front(), 7});
        } else {
            for (const std::string& line : lines)
                out.push_back(Block{BlockKind::Paragraph, line});
        }
        return;
    }
    // Reached only by bold text outside paragraphs, list items and headings, as those return
    // above. Longer bold text falls through and is read as loose text.
    if ((t == GUMBO_TAG_STRONG || t == GUMBO_TAG_B) && ShortText(LineOf(n))) {
        out.push_back(Block{BlockKind::Heading, LineOf(n), 7});
        return;
    }
    ForEachChild(n, [&](Node c) {
        if (c->type == GUMBO_NODE_TEXT) {
            // Loose text in a block (a list written with <br>) reads as paragraphs.
            for (std::string& line : SplitLines(FoldLines(c->v.text.text)))
                out.push_back(Block{BlockKind::Paragraph, std::move(line)});
            return;
        }
        CollectBlocks(c, out);
    });
}

// The heading's words lower-cased, without a final colon.
std::string HeadingKey(const std::string& text) {
    std::string k = LowerAscii(Trim(text));
    while (!k.empty() && (k.back() == ':' || k.back() == ' '))
        k.pop_back();
    return k;
}

// Text shorter than the prefix simply compares unequal, so no length check is needed.
bool StartsWith(const std::string& s, std::string_view p) {
    return s.compare(0, p.size(), p) == 0;
}

bool IsIngredientsHeading(const std::string& key) {
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "ad" of "adniki" would become part of \x82. The "b" after \xB3 in IsStepsHeading is kept
    // apart for the same reason.
    return StartsWith(key, "sk\xC5\x82"
                           "adniki");
}

bool IsStepsHeading(const std::string& key) {
    // Written in lower case to match HeadingKey, and compared as prefixes, so "Przygotowanie
    // kremu:" counts too.
    for (std::string_view w : {"przygotowanie",
                               "spos\xC3\xB3"
                               "b przygotowania",
                               "wykonanie",
                               "spos\xC3\xB3"
                               "b wykonania",
                               "instrukcje", "kroki"})
        if (StartsWith(key, w))
            return true;
    return false;
}

bool HasDigit(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TitleOf(Node root) {
    std::string h1;
    std::string title;
    std::function<void(Node)> walk = [&](Node n) {
        // Ends the walk once an <h1> with text is found. One without text, such as a heading
        // around an image, leaves h1 empty and the search goes on.
        if (!h1.empty())
            return;
        if (TagOf(n) == GUMBO_TAG_H1) {
            h1 = LineOf(n);
            return;
        }
        // Only the first <title> with text counts, so a later one, such as the title of an inline
        // SVG drawing, is not joined to it.
        if (TagOf(n) == GUMBO_TAG_TITLE && title.empty()) {
            ForEachChild(n, [&](Node c) {
                if (c->type == GUMBO_NODE_TEXT)
                    title += c->v.text.text;
            });
        }
        ForEachChild(n, walk);
    };
    walk(root);
    return h1.empty() ? FoldLines(title) : h1;
}

WebRecipe OwnLists(Node root) {
    std::vector<Block> blocks;
    CollectBlocks(root, blocks);
    WebRecipe r;
    r.name = TitleOf(root);
    enum class Mode { Before, Ingredients, Steps, Done } mode = Mode::Before;
    // The level of the heading that opened the steps; set whenever the mode becomes Steps, before
    // it is compared.
    int stepsLevel = 7;
    for (const Block& b : blocks) {
        const std::string key = HeadingKey(b.text);
        // While steps are being read, an ingredients heading does not switch back; it is handled
        // below like other headings.
        if (b.kind == BlockKind::Heading && IsIngredientsHeading(key) && mode != Mode::Steps) {
            mode = Mode::Ingredients;
            continue;
        }
        if (b.kind == BlockKind::Heading && IsStepsHeading(key) && mode != Mode::Done) {
            mode = Mode::Steps;
            stepsLevel = b.level;
            continue;
        }
        // Tried in any mode, since portions are often named before the ingredients. The stem
        // "porcj" covers "porcja", "porcje" and "porcji"; the first match is kept.
        if (r.yield.empty() && b.text.size() <= 60 && HasDigit(b.text) &&
            b.text.find("porcj") != std::string::npos)
            r.yield.push_back(b.text);
        if (mode == Mode::Ingredients) {
            if (b.kind == BlockKind::Item) {
                r.ingredients.push_back(b.text);
            } else if (b.kind == BlockKind::Heading && ShortText(b.text)) {
                std::string h = Trim(b.text);
                // Group headings are stored among the ingredients, marked by a final colon: "Na
                // krem" becomes "Na krem:". ShortText has ruled out empty text, so back() is
                // valid.
                r.ingredients.push_back(h.back() == ':' ? h : h + ":");
            } else if (b.kind == BlockKind::Paragraph && !r.ingredients.empty() &&
                       b.text.size() > 80) {
                mode = Mode::Done;
            }
        } else if (mode == Mode::Steps) {
            // A heading of the same or higher rank ends the steps once there is at least one. With
            // steps opened by <h3>, a later <h2> or <h3> ends them, while an <h4> or a bold line
            // (level 7) is passed over and the steps go on.
            if (b.kind == BlockKind::Heading && b.level <= stepsLevel && !r.steps.empty()) {
                mode = Mode::Done;
            } else if (b.kind != BlockKind::Heading) {
                r.steps.push_back(WebStep{"", b.text});
            }
        }
    }
    return r;
}

// The output must be released with the same options it was parsed with, because they carry the
// allocator.
struct OutputDeleter {
    void operator()(GumboOutput* o) const { gumbo_destroy_output(&kGumboDefaultOptions, o); }
};

} // namespace

bool LooksLikeHtml(std::string_view text) {
    // The three bytes of a UTF-8 byte order mark are in the skipped set, so a page that starts
    // with one is still recognised. Empty or blank text gives false.
    const std::size_t b = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return b != std::string_view::npos && text[b] == '<';
}

HtmlPage ReadHtmlPage(std::string_view utf8) {
    // Owns the whole tree. The nodes used by the calls below are valid only until this goes out of
    // scope, and utf8 must stay unchanged as long, since the tree points into it.
    std::unique_ptr<GumboOutput, OutputDeleter> out(
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.data(), utf8.size()));
    HtmlPage page;
    if (!out)
        return page;
    CollectJsonLd(out->document, page.jsonLd);
    CollectMicrodata(out->document, page.microdata);
    page.own = OwnLists(out->document);
    return page;
}

} // namespace solvarin
