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
