// The eight-bytes-at-once helpers: every byte value at every position, next to the neighbours
// that fool the shorter tricks (a borrow from a zero byte into the next).

#include "core/database/byte_lanes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace solvarin::byte_lanes {
namespace {

// The word of eight bytes, all `fill` but `value` at `at`.
std::array<char, kWordBytes> Bytes(uint8_t fill, std::size_t at, uint8_t value) {
    std::array<char, kWordBytes> b;
    b.fill(static_cast<char>(fill));
    b[at] = static_cast<char>(value);
    return b;
}

// The marks a plain byte-by-byte loop gives for `pick`.
template <class Pick> uint64_t Expected(const std::array<char, kWordBytes>& b, Pick pick) {
    uint64_t marks = 0;
    for (std::size_t k = 0; k < kWordBytes; ++k)
        if (pick(static_cast<uint8_t>(b[k])))
            marks |= uint64_t{0x80} << (8 * k);
    return marks;
}

TEST(WordScan, MarksMatchAByteByByteLookAtEveryValueAndPosition) {
    for (uint8_t fill : {0x00, 0x01, 0x20, 0x26, 0x7F, 0x80, 0xFF}) {
        for (std::size_t at = 0; at < kWordBytes; ++at) {
            for (int v = 0; v < 256; ++v) {
                const auto b = Bytes(fill, at, static_cast<uint8_t>(v));
                const uint64_t w = LoadWord(b.data());
                SCOPED_TRACE(std::to_string(fill) + " " + std::to_string(at) + " " +
                             std::to_string(v));
                ASSERT_EQ(ZeroByteMarks(w), Expected(b, [](uint8_t c) { return c == 0; }));
                ASSERT_EQ(ByteMarks(w, '&'), Expected(b, [](uint8_t c) { return c == '&'; }));
                ASSERT_EQ(ByteMarks(w, 0xFF), Expected(b, [](uint8_t c) { return c == 0xFF; }));
                ASSERT_EQ(ControlByteMarks(w), Expected(b, [](uint8_t c) { return c < 0x20; }));
            }
        }
    }
}

// The bits a plain byte-by-byte loop gives for `pick` over the sixteen bytes at p.
template <class Pick> uint32_t ExpectedBits(const char* p, Pick pick) {
    uint32_t bits = 0;
    for (std::size_t k = 0; k < kBlockBytes; ++k)
        if (pick(static_cast<uint8_t>(p[k])))
            bits |= 1u << k;
    return bits;
}

// Both block paths, the one the scanner uses on this machine and the word-based one, against
// the loop: every value at every position of a block, a neighbour of each fill beside it.
TEST(BlockScan, MasksMatchAByteByByteLookAtEveryValueAndPosition) {
    for (uint8_t fill : {0x00, 0x01, 0x1F, 0x20, 0x26, 0x3F, 0x40, 0x7F, 0x80, 0xFF}) {
        for (std::size_t at = 0; at < kBlockBytes; ++at) {
            for (int v = 0; v < 256; ++v) {
                std::array<char, kBlockBytes + 1> b;
                b.fill(static_cast<char>(fill));
                b[at] = static_cast<char>(v);
                b[(at + 1) % kBlockBytes] = static_cast<char>(v - 1);
                b[kBlockBytes] = static_cast<char>(v); // beyond the block: never seen
                const char* p = b.data();
                SCOPED_TRACE(std::to_string(fill) + " " + std::to_string(at) + " " +
                             std::to_string(v));
                const uint32_t amps = ExpectedBits(p, [](uint8_t c) { return c == '&'; });
                const uint32_t highs = ExpectedBits(p, [](uint8_t c) { return c == 0xFF; });
                const uint32_t controls = ExpectedBits(p, [](uint8_t c) { return c < 0x20; });
                const uint32_t below40 = ExpectedBits(p, [](uint8_t c) { return c < 0x40; });
                ASSERT_EQ(BlockByteMask(p, '&'), amps);
                ASSERT_EQ(portable::BlockByteMask(p, '&'), amps);
                ASSERT_EQ(BlockByteMask(p, 0xFF), highs);
                ASSERT_EQ(portable::BlockByteMask(p, 0xFF), highs);
                ASSERT_EQ(BlockBelowMask<0x20>(p), controls);
                ASSERT_EQ(portable::BlockBelowMask<0x20>(p), controls);
                ASSERT_EQ(BlockBelowMask<0x40>(p), below40);
                ASSERT_EQ(portable::BlockBelowMask<0x40>(p), below40);
            }
        }
    }
}

TEST(BlockScan, EveryPatternOfMarksBecomesItsBits) {
    for (uint32_t bits = 0; bits < 256; ++bits) {
        uint64_t marks = 0;
        for (std::size_t k = 0; k < kWordBytes; ++k)
            if (bits & (1u << k))
                marks |= uint64_t{0x80} << (8 * k);
        ASSERT_EQ(MarkBits(marks), bits) << bits;
    }
}

TEST(WordScan, TheFirstByteIsTheLowestAndFoundFirst) {
    const char text[] = "abcdefgh";
    const uint64_t w = LoadWord(text);
    EXPECT_EQ(w & 0xFF, uint64_t{'a'});
    EXPECT_EQ(w >> 56, uint64_t{'h'});
    const struct {
        const char* bytes;
        std::size_t first;
    } cases[] = {{"&bcdefgh", 0}, {"ab&d&fgh", 2}, {"abcdefg&", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(FirstMarkedByte(ByteMarks(LoadWord(c.bytes), '&')), c.first) << c.bytes;
}

} // namespace
} // namespace solvarin::byte_lanes
