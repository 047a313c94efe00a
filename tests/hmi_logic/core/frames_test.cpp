// What the frame handlers leave in the signal globals.
#include "display/target/font/font_engine.h"
#include "hmi_logic/core/frames/dispatch.h"
#include "hmi_logic/core/initial_state.h"
#include "hmi_logic/core/signals/engineering_test_signals.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/core/timers.h"
#include "infrastructure/sbus/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Bytes = std::vector<u8>;

// The frame of these signals, with the first bytes of one text if it has any.
void receive(std::initializer_list<sbus::SignalValue> values, Signal text = {},
             const Bytes& bytes = {}) {
    // The first signal decides the frame, so the list must not be empty and the others must belong
    // to the same frame.
    const SbusFrameId id = sbus::frameOf(values.begin()->signal);
    Bytes frame(nw_sil_frame_length(id));
    for (const sbus::SignalValue& entry : values) {
        nw_sil_write_signal(frame, entry.signal, entry.value);
    }
    // The copy checks no bounds, so the bytes must fit into the field of the text.
    std::ranges::copy(bytes, sbus::writableSignalBytes(frame, text).begin());
    dispatchFrame(id, frame);
}

std::wstring textOf(TextView text) { return std::wstring(text); }

TEST(Frames, TextsAreDecodedByTheirStringTypeAndCutToTheirGlobal) {
    // Type 0 is read as 16-bit units with the high byte first: 04 16 is Ж, and the lone surrogate
    // D800 is kept. Type 1 takes one byte for each character, so the leading 0 byte ends the text
    // at once, and A4 is the euro sign. 42 bytes give 42 or 21 characters, and both are cut to 20.
    const struct {
        u32 eightBit;
        Bytes bytes;
        std::wstring text;
    } cases[] = {
        {0, {0x00, 0x41, 0x04, 0x16, 0xD8, 0x00}, L"AЖ\xD800"},
        {1, {0x00, 0x41, 0x00, 0x42}, L""},
        {1, {0xA4, 0xE9, 0xBD, 0xA5}, L"€éœ¥"},
        {1, Bytes(42, 'x'), std::wstring(20, L'x')},
        {0, Bytes(42, 0xFF), std::wstring(20, L'\xFFFF')},
    };
    for (const auto& street : cases) {
        receive({{Signal::u8NavStreetNameStringType, street.eightBit}},
                Signal::strNavStreetNameText, street.bytes);
        EXPECT_EQ(textOf(strNavStreetNameText), street.text);
    }

    // Here A4 becomes ¤ and not the euro sign, so this text is decoded in another way than the
    // street name. Nine bytes are cut to the eight that the global holds, and the raw frequency
    // 115 is stored as 875.
    receive({{Signal::u16FMFrequency, 115}}, Signal::strRadioProgramStationNameText,
            Bytes(9, 0xA4));
    EXPECT_EQ(textOf(strRadioProgramStationNameText), std::wstring(8, L'¤'));
    EXPECT_EQ(u16FMFrequency, 875);
}

TEST(Frames, AListReplacesTheLastOneWhole) {
    // The count of 12 is limited to the 9 entries there are. The two statuses are not treated
    // alike: 2 on the left becomes icon 5, while 3 on the right stays 3.
    receive({{Signal::u8InfotainListBrowserListStringType, 1},
             {Signal::u8InfotainListBrowserListEntries, 12},
             {Signal::u8InfotainListBrowserFirstStatus8, 2},
             {Signal::u8InfotainListBrowserSecondStatus8, 3}},
            Signal::strInfotainListBrowserEntry8, {'A', 'n', 'n'});
    const InfotainListEntry& last = u8InfotainListBrowserStrings.back();
    EXPECT_EQ(u8InfotainListBrowserListEntries, 9);
    EXPECT_EQ(textOf(last.text), L"Ann");
    EXPECT_EQ(last.leftIcon, 5);
    EXPECT_EQ(last.rightIcon, 3);

    // The signals not named here are 0 in the new frame, which must clear the ninth entry and
    // leave nothing of the old list.
    receive({{Signal::u8InfotainListBrowserListEntries, 1}});
    EXPECT_EQ(textOf(last.text), L"");
    EXPECT_EQ(last.leftIcon, 0);
}

TEST(Frames, OnlyTheAwaitedListStopsTheRequestTimeout) {
    awaitedInfotainList = InfotainListType::Phone;
    for (const InfotainListType type : {InfotainListType::Entertainment, InfotainListType::Phone}) {
        // The timeout has one tick to live, so the next tick reports it unless the frame has
        // stopped it. The entertainment list leaves it running, and the phone list stops it.
        HmiTimeoutStart(HmiTimeoutId::ListRequest, kTimeoutTickMs);
        receive({{Signal::u8InfotainListBrowserListType, static_cast<u32>(type)}});
        EXPECT_EQ(HmiTimeoutTick(), type != InfotainListType::Phone);
    }
}

TEST(Frames, TwoCallsIgnoreTheStatesThatASwapPassesThrough) {
    u8SysInitDataComplete = 1;
    // Each step starts from the value the last one stored, so the order matters. While 7 is
    // stored, 3 and 4 are dropped; 5 is taken, and from there 3 is taken as well.
    for (const auto& [received, stored] : {std::pair{7U, 7}, {3U, 7}, {4U, 7}, {5U, 5}, {3U, 3}}) {
        receive({{Signal::u8PhoneStatus, received}});
        EXPECT_EQ(u8PhoneStatus, stored) << received;
    }
}

TEST(Frames, TheBackupSlotOutlastsTheKeySlotState) {
    receive({{Signal::u8StgPESlotStateIn, 2}});
    // The state follows the signal back to 0, but the backup slot keeps the last 2.
    receive({{Signal::u8StgPESlotStateIn, 0}});
    EXPECT_EQ(u8StgPESlotStateIn, 0);
    EXPECT_EQ(u8StgBackupSlot, 2);
}

TEST(Frames, TheFontFollowsTheLanguageAndItsBundle) {
    // The same language number means different things in different bundles: 5 selects the
    // Taiwanese font with bundle 6 and the default one with bundle 2.
    const struct {
        u32 bundle, language;
        u8 font;
    } cases[] = {
        {6, 5, kTaiwaneseLinkedFont},
        {6, 16, kDefaultLinkedFont},
        {2, 22, kTaiwaneseLinkedFont},
        {2, 5, kDefaultLinkedFont},
    };
    ASSERT_EQ(startFontEngine(), 0);
    for (const auto& choice : cases) {
        receive({{Signal::u8StgLanguageStatus, choice.language}});
        // The bundle comes second, when the language is already stored, so its frame has to choose
        // the font again. Until then the language is paired with the bundle of the previous row.
        receive({{Signal::u8StgLanguageBundleConfig, choice.bundle}});
        EXPECT_EQ(GetFontEngine(), choice.font) << choice.bundle << ", " << choice.language;
    }
}

TEST(Frames, NumberedRunsOfSignalsKeepTheirOrder) {
    // Checks the two ends: signal 0 must land in the first element and signal 55 in the last.
    receive({{Signal::u8EtmVopsConfig0, 1}, {Signal::u8EtmVopsConfig55, 56}});
    EXPECT_EQ(u8EtmVopsConfig.front(), 1);
    EXPECT_EQ(u8EtmVopsConfig.back(), 56);
}

} // namespace
