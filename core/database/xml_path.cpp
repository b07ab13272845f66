/*
 * Keeps the reader's place in the element tree in two ways: as joined text, and as a stack of enum
 * values that avoids building strings. Both must see the same Append and Drop calls to agree.
 * Child holds the tree for the stack, and kTexts maps its places back to text.
 */
#include "core/database/xml_path.h"

namespace solvarin {

namespace {

// The place one step below `parent` for an element named `name`; the places form a tree, so
// each parent is looked at for its own children only.
PathPlace Child(PathPlace parent, std::string_view name) {
    switch (parent) {
    case PathPlace::Empty:
        return name == "MelvaroExpress" ? PathPlace::Root : PathPlace::Other;
    case PathPlace::Root:
        if (name == "przepisy")
            return PathPlace::Przepisy;
        return name == "slowniki" ? PathPlace::Slowniki : PathPlace::Other;
    case PathPlace::Slowniki:
        if (name == "jednostki")
            return PathPlace::Jednostki;
        return name == "skladniki" ? PathPlace::SlwSkladniki : PathPlace::Other;
    case PathPlace::Przepisy:
        return name == "przepis" ? PathPlace::Przepis : PathPlace::Other;
    case PathPlace::Przepis:
        if (name == "skladnik")
            return PathPlace::Skladnik;
        return name == "opis" ? PathPlace::Opis : PathPlace::Other;
    // Places with no listed children, and Other itself, lead to Other, so an unknown element hides
    // its whole subtree.
    default:
        return PathPlace::Other;
    }
}

struct PlaceText {
    PathPlace place;
    std::string_view text;
};

constexpr PlaceText kTexts[] = {
    {PathPlace::Root, "MelvaroExpress"},
    {PathPlace::Slowniki, "MelvaroExpress/slowniki"},
    {PathPlace::Jednostki, "MelvaroExpress/slowniki/jednostki"},
    {PathPlace::SlwSkladniki, "MelvaroExpress/slowniki/skladniki"},
    {PathPlace::Przepisy, "MelvaroExpress/przepisy"},
    {PathPlace::Przepis, "MelvaroExpress/przepisy/przepis"},
    {PathPlace::Skladnik, "MelvaroExpress/przepisy/przepis/skladnik"},
    {PathPlace::Opis, "MelvaroExpress/przepisy/przepis/opis"},
};

} // namespace

void TXMLPath::Append(std::string_view name) {
    if (!path_.empty())
        path_.push_back('/');
    path_.append(name);
}

void TXMLPath::Drop() {
    // "MelvaroExpress/przepisy" becomes "MelvaroExpress", which a further Drop leaves as it is.
    const size_t slash = path_.rfind('/');
    if (slash != std::string::npos)
        path_.erase(slash);
}

std::string_view PathPlaceText(PathPlace place) {
    for (const PlaceText& t : kTexts)
        if (t.place == place)
            return t.text;
    return {};
}

void PathTracker::Append(std::string_view name) {
    // Must be read before the depth changes, while place() is still the parent. Slot 0 therefore
    // stays Empty.
    const PathPlace next = Child(place(), name);
    ++depth_;
    // Deeper levels are counted but not stored, so Drop calls balance: a child of Skladnik makes
    // the depth 5, and one Drop finds Skladnik again in slot 4.
    if (depth_ < kKept)
        places_[depth_] = next;
}

} // namespace solvarin
