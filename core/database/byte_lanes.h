#pragma once
// Looking at eight bytes at once: the bit tricks the XML scanner's hot loops are built on.
// A word holds the bytes of the text in reading order, the first byte lowest; a mark is the
// high bit of a byte.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace solvarin::byte_lanes {

// The bytes in one word.
inline constexpr std::size_t kWordBytes = sizeof(uint64_t);
// The byte b in every position: EveryByte(0x20) is 0x2020202020202020.
constexpr uint64_t EveryByte(uint8_t b) {
    return 0x0101010101010101u * b;
}

// A mark in exactly the bytes of w that are zero (no false marks, unlike the shorter trick).
constexpr uint64_t ZeroByteMarks(uint64_t w) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Fu;
    return ~(((w & low7) + low7) | w | low7);
}

// A mark in exactly the bytes of w that equal b.
constexpr uint64_t ByteMarks(uint64_t w, uint8_t b) {
    return ZeroByteMarks(w ^ EveryByte(b));
}

// A mark in exactly the bytes of w below 0x20 (the control bytes).
constexpr uint64_t ControlByteMarks(uint64_t w) {
    return ZeroByteMarks(w & EveryByte(0xE0));
}

// The eight bytes at p as a word, the first byte lowest, whatever the machine's byte order.
inline uint64_t LoadWord(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, kWordBytes);
    if constexpr (std::endian::native == std::endian::big) {
        uint64_t r = 0;
        for (std::size_t k = 0; k < kWordBytes; ++k, w >>= 8)
            r = (r << 8) | (w & 0xFF);
        w = r;
    }
    return w;
}

// The position (0 to 7) of the first marked byte; marks must not be 0.
constexpr std::size_t FirstMarkedByte(uint64_t marks) {
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

} // namespace solvarin::byte_lanes
