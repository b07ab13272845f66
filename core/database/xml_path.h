#pragma once
// The element path of the reader: the reference rules (TXMLPath) and a cheap equivalent
// (PathTracker) that knows only the places the reader cares about.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace solvarin {

// Invariant: the names of the open elements joined by "/", shifted by the drop quirks below.
class TXMLPath {
public:
    // The path becomes `name` when empty, else path + "/" + name.
    void Append(std::string_view name);
    // Removes everything from the last "/" on; a path without "/" is left unchanged.
    void Drop();
    void Clear() { path_.clear(); }
    const std::string& Text() const { return path_; }

private:
    std::string path_;
};

// The paths the reader acts on; Other is every path not listed.
enum class PathPlace : uint8_t {
    Empty,        // ""
    Root,         // MelvaroExpress
    Slowniki,     // MelvaroExpress/slowniki
    Jednostki,    // MelvaroExpress/slowniki/jednostki
    SlwSkladniki, // MelvaroExpress/slowniki/skladniki
    Przepisy,     // MelvaroExpress/przepisy
    Przepis,      // MelvaroExpress/przepisy/przepis
    Skladnik,     // MelvaroExpress/przepisy/przepis/skladnik
    Opis,         // MelvaroExpress/przepisy/przepis/opis
    Other,
};

// The full text of a place ("" for Empty and Other).
std::string_view PathPlaceText(PathPlace place);

// Invariant: place() is the PathPlace of the TXMLPath built by the same Append/Drop calls,
// for names that are non-empty and hold no "/" (the scanner never delivers others).
class PathTracker {
public:
    // As TXMLPath::Append.
    void Append(std::string_view name);
    // As TXMLPath::Drop: the first segment is never removed.
    void Drop() {
        if (depth_ > 1)
            --depth_;
    }
    void Clear() { depth_ = 0; }
    PathPlace place() const { return depth_ < kKept ? places_[depth_] : PathPlace::Other; }

private:
    // Every listed place is at most four segments deep; deeper is always Other.
    static constexpr std::size_t kKept = 5;
    std::size_t depth_ = 0;
    std::array<PathPlace, kKept> places_{PathPlace::Empty};
};

} // namespace solvarin
