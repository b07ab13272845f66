#include "database/xml_path.h"

namespace solvarin {

namespace {

struct Step {
    PathPlace from;
    std::string_view name;
    PathPlace to;
};

constexpr Step kSteps[] = {
    {PathPlace::Empty, "MelvaroExpress", PathPlace::Root},
    {PathPlace::Root, "slowniki", PathPlace::Slowniki},
    {PathPlace::Root, "przepisy", PathPlace::Przepisy},
    {PathPlace::Slowniki, "jednostki", PathPlace::Jednostki},
    {PathPlace::Slowniki, "skladniki", PathPlace::SlwSkladniki},
    {PathPlace::Przepisy, "przepis", PathPlace::Przepis},
    {PathPlace::Przepis, "skladnik", PathPlace::Skladnik},
    {PathPlace::Przepis, "opis", PathPlace::Opis},
};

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
    const PathPlace parent = place();
    PathPlace next = PathPlace::Other;
    if (parent != PathPlace::Other) {
        for (const Step& s : kSteps) {
            if (s.from == parent && s.name == name) {
                next = s.to;
                break;
            }
        }
    }
    ++depth_;
    if (depth_ < kKept)
        places_[depth_] = next;
}

} // namespace solvarin
