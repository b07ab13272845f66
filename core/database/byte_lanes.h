#pragma once
// Looking at eight bytes at once: the bit tricks the XML scanner's hot loops are built on.
// A word holds the bytes of the text in reading order, the first byte lowest; a mark is the
// high bit of a byte. A block is sixteen bytes looked at together; its mask has bit k set for
// its byte k. Blocks use SSE2 where the machine has it (every x86-64) and two words elsewhere;
// both give the same masks.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The bytes in one block.
inline constexpr std::size_t kBlockBytes = 16;

// One bit per byte of a word of marks, byte k to bit k.
constexpr uint32_t MarkBits(uint64_t marks) {
    // Each byte's mark moved to the top byte at its own bit; no two of them meet or carry.
    return static_cast<uint32_t>(((marks >> 7) * 0x0102040810204080u) >> 56);
}

// The word-based blocks: the reference the SSE2 ones agree with, and the path without SSE2.
namespace portable {

// Bit k set when byte k of the sixteen at p equals b.
inline uint32_t BlockByteMask(const char* p, uint8_t b) {
    return MarkBits(ByteMarks(LoadWord(p), b)) | MarkBits(ByteMarks(LoadWord(p + 8), b)) << 8;
}

// Bit k set when byte k of the sixteen at p is below `Limit` (a power of two up to 0x80).
template <uint8_t Limit> uint32_t BlockBelowMask(const char* p) {
    static_assert(Limit != 0 && (Limit & (Limit - 1)) == 0 && Limit <= 0x80);
    constexpr uint64_t high = EveryByte(static_cast<uint8_t>(0x100 - Limit));
    return MarkBits(ZeroByteMarks(LoadWord(p) & high)) |
           MarkBits(ZeroByteMarks(LoadWord(p + 8) & high)) << 8;
}

} // namespace portable

#if defined(__SSE2__)
inline uint32_t BlockByteMask(const char* p, uint8_t b) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(static_cast<char>(b)))));
}

template <uint8_t Limit> uint32_t BlockBelowMask(const char* p) {
    static_assert(Limit != 0 && (Limit & (Limit - 1)) == 0 && Limit <= 0x80);
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Unsigned: a byte is below the limit when the smaller of it and limit - 1 is itself.
    const __m128i low = _mm_min_epu8(block, _mm_set1_epi8(static_cast<char>(Limit - 1)));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, block)));
}
#else
using portable::BlockBelowMask;
using portable::BlockByteMask;
#endif

} // namespace solvarin::byte_lanes
