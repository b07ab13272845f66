#pragma once
// Name: a short text of the records (an ingredient, a unit, a category, a cuisine) held as a
// 32-bit number into one table of the process, where each distinct text is kept once.

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace solvarin {

// The table behind Name. Invariant: number 0 is the empty text; every other number stands for
// one text, different from every other number's, kept unchanged at the same address until the
// process ends (nothing is ever removed, so a number never dangles). Safe from any thread.
class NameTable {
public:
    // The number of `text`, added when the table does not hold it yet (0 for empty text);
    // Error once all 2^32 - 1 numbers are taken.
    static uint32_t Intern(std::string_view text);
    // The text of a number Intern gave.
    static const std::string& Text(uint32_t id) {
        return id == 0 ? kEmpty
                       : std::atomic_ref(chunks_[id >> kChunkBits])
                             .load(std::memory_order_acquire)[id & kChunkMask];
    }
    // How many distinct non-empty texts are held.
    static std::size_t Count();

private:
    friend struct NameTableStore;
    static constexpr uint32_t kChunkBits = 12;
    static constexpr uint32_t kChunkMask = (uint32_t{1} << kChunkBits) - 1;
    // Every 32-bit number has its place; the list is only address space until a chunk is made.
    static constexpr uint32_t kMaxChunks = uint32_t{1} << (32 - kChunkBits);
    // Defined once, in the model library: a shared library holds no copy of its own.
    static const std::string kEmpty;
    // Plain pointers, read and published through atomic_ref: zero before any code runs.
    static const std::string* chunks_[kMaxChunks];
};

// Invariant: `id_` is a number NameTable::Intern gave. Reads as a const std::string.
class Name {
public:
    Name() = default;
    Name(std::string_view text) : id_(NameTable::Intern(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}
    Name(const char* text) : Name(std::string_view(text)) {}

    // Puts `text` in place of the held one.
    Name& operator=(std::string_view text) {
        id_ = NameTable::Intern(text);
        return *this;
    }
    Name& operator=(const std::string& text) { return *this = std::string_view(text); }
    Name& operator=(const char* text) { return *this = std::string_view(text); }
    // Puts `text` in place of the held one (std::string's spelling).
    Name& assign(std::string_view text) { return *this = text; }
    // Makes it empty.
    void clear() { id_ = 0; }

    // The held text.
    const std::string& str() const { return NameTable::Text(id_); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    // The number in the table (0 for empty); equal numbers are equal texts.
    uint32_t id() const { return id_; }

    // std::string's reading members, on the held text.
    bool empty() const { return id_ == 0; }
    std::size_t size() const { return str().size(); }
    std::size_t length() const { return str().size(); }
    const char* data() const { return str().data(); }
    const char* c_str() const { return str().c_str(); }
    std::string::const_iterator begin() const { return str().begin(); }
    std::string::const_iterator end() const { return str().end(); }
    char operator[](std::size_t i) const { return str()[i]; }
    char front() const { return str().front(); }
    char back() const { return str().back(); }
    std::string substr(std::size_t pos = 0, std::size_t n = std::string::npos) const {
        return str().substr(pos, n);
    }
    std::size_t find(std::string_view s, std::size_t pos = 0) const { return str().find(s, pos); }
    std::size_t find(char c, std::size_t pos = 0) const { return str().find(c, pos); }
    bool starts_with(std::string_view s) const { return str().starts_with(s); }
    bool ends_with(std::string_view s) const { return str().ends_with(s); }
    int compare(std::string_view s) const { return str().compare(s); }

    friend bool operator==(const Name& a, const Name& b) { return a.id_ == b.id_; }
    friend bool operator==(const Name& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const Name& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const Name& a, const char* b) { return a.str() == b; }
    friend std::strong_ordering operator<=>(const Name& a, const Name& b) {
        return a.str() <=> b.str();
    }
    friend std::strong_ordering operator<=>(const Name& a, std::string_view b) {
        return std::string_view(a.str()) <=> b;
    }
    friend std::strong_ordering operator<=>(const Name& a, const std::string& b) {
        return a.str() <=> b;
    }
    friend std::strong_ordering operator<=>(const Name& a, const char* b) {
        return std::string_view(a.str()) <=> std::string_view(b);
    }
    friend std::string operator+(const Name& a, const Name& b) { return a.str() + b.str(); }
    friend std::string operator+(const Name& a, std::string_view b) {
        return std::string(a.str()).append(b);
    }
    friend std::string operator+(std::string_view a, const Name& b) {
        return std::string(a).append(b.str());
    }
    friend std::string operator+(const std::string& a, const Name& b) { return a + b.str(); }
    friend std::string operator+(std::string&& a, const Name& b) {
        return std::move(a.append(b.str()));
    }
    friend std::string operator+(const Name& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const Name& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const Name& b) { return a + b.str(); }
    friend std::string operator+(const Name& a, char b) { return a.str() + b; }

private:
    uint32_t id_ = 0;
};

} // namespace solvarin
