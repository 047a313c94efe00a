/*
 * Checks the catalogue of frames and signals for consistency, and the reading and writing of
 * signals against bytes worked out separately. All of it runs on plain byte vectors, without a
 * link or a task. The Catalogue tests walk every frame and establish that positions are ordered,
 * disjoint and inside their frames. The Signals tests build on that: they take positions from the
 * same catalogue and check that values land there and nowhere else.
 */
#include "infrastructure/sbus/signals.h"

#include <gmock/gmock.h>
#include <map>
#include <numeric>
#include <set>

namespace {

using testing::ElementsAre;
using Bytes = std::vector<u8>;

TEST(Catalogue, EverySignalLiesInsideItsFrameAndOverlapsNoOther) {
    std::set<Signal> seen;
    for (const SbusFrameId id : sbus::allFrames()) {
        const u16 length = nw_sil_frame_length(id);
        EXPECT_LE(length,
                  sbus::isSentFrame(id) ? sbus::kLongestSentFrame : sbus::kLongestReceivedFrame);
        EXPECT_FALSE(sbus::signalsOf(id).empty()) << id;
        // Signals must be listed by rising start bit. Each has to begin at or after the end of the
        // one before it, so one pass finds every overlap.
        int firstFreeBit = 0;
        for (const Signal signal : sbus::signalsOf(id)) {
            const nw_sil_signal_position_t& position = sbus::positionOf(signal);
            EXPECT_EQ(position.frame, id);
            EXPECT_GE(position.startBit, firstFreeBit) << id;
            firstFreeBit = position.startBit + position.bitLength;
            EXPECT_TRUE(!sbus::isText(signal) || !sbus::signalBytes(Bytes(length), signal).empty());
            seen.insert(signal);
        }
        EXPECT_LE(firstFreeBit, 8 * length) << id;
    }
    // The set drops duplicates, so equality means that each signal was found in a frame and none
    // was left out.
    EXPECT_EQ(seen.size(), sbus::kSignalCount);
}

TEST(Catalogue, KnowsTheLengthOfItsFramesAndOfNothingElse) {
    // The zero entries are ids outside the catalogue, for which the length function must return 0.
    const std::map<u16, u16> lengths{{0x4026, 492}, {0xC000, 54}, {0x8088, 1}, {0x0007, 0},
                                     {0x4035, 0},   {0x8089, 0},  {0xC002, 0}, {0xFFFF, 0}};
    for (const auto& [id, length] : lengths) {
        EXPECT_EQ(nw_sil_frame_length(SbusFrameId{id}), length) << id;
    }
}

TEST(Catalogue, NineFramesHaveADefaultOtherThanZero) {
    // Builds a frame of zeros with one run of another value: zerosWith(13, 9, 1, 0x10) is thirteen
    // bytes with 0x10 at index 9.
    const auto zerosWith = [](std::size_t length, std::size_t first, std::size_t count, u8 value) {
        Bytes bytes(length);
        std::fill_n(bytes.begin() + static_cast<long>(first), count, value);
        return bytes;
    };
    const std::map<SbusFrameId, Bytes> defaults{
        {SBUS_SETTINGS_CONFIG_DATA, zerosWith(13, 9, 1, 0x10)},
        {SBUS_ETM_STATIC_DATA, zerosWith(73, 66, 7, 0x20)},
        {SBUS_ETM_STATIC2_DATA, Bytes(14, 0x20)},
        {SBUS_ETM_DYNAMIC1_DATA, zerosWith(35, 26, 1, 0x19)},
        {SBUS_RBM_DATA, {0x00, 0x01, 0x00, 0x80, 0x50}},
        {SBUS_RBM_W298_NEW_CMD, {0x01, 0x00, 0x80, 0x50}},
        {SBUS_ETM_AFE_BIAS_CMD, {0x03, 0x20}},
        {SBUS_LIST_REQUEST_CMD, {0x01, 0x00}},
        {SBUS_DIAL_PHONE_SPECIFIC_LIST_CMD, {0x01, 0x00}},
    };
    for (const SbusFrameId id : sbus::allFrames()) {
        // The 0xEE filling shows any byte that writeFrameDefault leaves unwritten. A frame without
        // an entry in the map must come out as all zeros.
        Bytes frame(nw_sil_frame_length(id), 0xEE);
        sbus::writeFrameDefault(id, frame);
        EXPECT_EQ(frame, defaults.contains(id) ? defaults.at(id) : Bytes(frame.size())) << id;
    }
}

TEST(Signals, CountTheirBitsFromTheFramesLastByte) {
    EXPECT_EQ(nw_sil_read_signal(Bytes{0xA5}, Signal::u8compass_value), 5U);
    EXPECT_EQ(nw_sil_read_signal(Bytes{0xA5}, Signal::u8compass_status), 2U);

    Bytes trip(39);
    nw_sil_write_signal(trip, Signal::u32TripADistance, 0x12345678);
    // The signal starts at bit 35 of 39 bytes, which is bit 3 of byte 34. The value is therefore
    // shifted left by three, to 0x91A2B3C0, and fills bytes 31 to 34. The zeros on both sides show
    // that nothing spills over.
    EXPECT_THAT(std::span(trip).subspan(30, 6), ElementsAre(0, 0x91, 0xA2, 0xB3, 0xC0, 0));

    Bytes chime(2);
    // Ten one bits are written but only nine arrive: the excess is cut off and does not reach the
    // neighbouring bits.
    nw_sil_write_signal(chime, Signal::WarningPlayChimeCmd, 0x3FF);
    EXPECT_THAT(chime, ElementsAre(0x01, 0xFF));
}

TEST(Signals, EveryNumberReadsBackAndLeavesTheOtherBitsAlone) {
    for (u16 number = 0; number < sbus::kSignalCount; ++number) {
        const Signal signal{number};
        const nw_sil_signal_position_t& position = sbus::positionOf(signal);
        if (sbus::isText(signal)) {
            continue;
        }
        // The odd multiplier gives every signal a different value spread over all 32 bits, so
        // narrow signals also receive bits that they must cut off.
        const u32 value = 0x9E3779B9U * (number + 1U);
        Bytes frame(position.frameLength, 0xA5);
        Bytes expected = frame;
        // Sets the expected frame one bit at a time, independently of the code under test. Bit 35
        // of a 39-byte frame, for instance, is bit 3 of byte 38 - 4 = 34.
        for (unsigned bit = 0; bit < position.bitLength; ++bit) {
            const unsigned at = position.startBit + bit;
            u8& byte = expected[expected.size() - 1 - at / 8];
            byte = static_cast<u8>((byte & ~(1U << at % 8)) | (value >> bit & 1U) << at % 8);
        }
        nw_sil_write_signal(frame, signal, value);
        ASSERT_EQ(frame, expected) << number;
        // The maximum serves as a mask, because it has every bit of the signal's width set.
        ASSERT_EQ(nw_sil_read_signal(frame, signal), value & sbus::maxValueOf(signal)) << number;
    }
}

TEST(Signals, ATextIsCopiedInFrameOrderAndOnlyWhereItFits) {
    Bytes list(492);
    std::iota(list.begin(), list.end(), u8{0});
    Bytes text(54);
    ASSERT_TRUE(nw_sil_read_byte_signal(Signal::strInfotainListBrowserEntry1, list, text));
    // The entry takes the last 54 of the 492 bytes and, unlike a number, is not reversed.
    EXPECT_EQ(text, Bytes(list.begin() + 438, list.end()));

    // One byte too short for the text. The refused reads, and the write to a frame of the wrong
    // length, must all leave the buffer as it was.
    Bytes small(53, 0xEE);
    EXPECT_FALSE(nw_sil_read_byte_signal(Signal::strInfotainListBrowserEntry1, list, small));
    EXPECT_FALSE(nw_sil_read_byte_signal(Signal::u8compass_status, list, small));
    nw_sil_write_signal(small, Signal::u8InfotainListBrowserListType, 0);
    EXPECT_EQ(small, Bytes(53, 0xEE));
}

} // namespace
