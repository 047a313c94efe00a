// Raises each warning over the wire, sees its popup on the panel, and sees it go.
#include "design/theme.h"
#include "hmi_logic/warnings/warning_table.h"
#include "tests/system/settings/settings_fixture.h"
#include "tests/system/warnings/warning_inputs.h"
#include "tests/system/warnings/warning_test.h"

#include <set>

namespace {

using warnings::Type;

// The steps of the low-fuel warning differ only in the distance that the vehicle sends.
bool sharesItsContent(WrnId id) { return id > kFirstLowFuelWarning && id < kLastLowFuelWarning; }

// The colour of the panel's left edge, as it is on the screen.
WarningBackground edgeColour() {
    constexpr u32 kFiveBits = 0xF8F8F8;
    switch (panelPicture({80, 160, 81, 161}).at(0, 0) & kFiveBits) {
    case design::theme::kAmber.standard: return WarningBackground::Amber;
    case design::theme::kRed.standard: return WarningBackground::Red;
    case design::theme::kTextSecondary.standard: return WarningBackground::Grey;
    default: return WarningBackground::None;
    }
}

std::ptrdiff_t brightPixels(const sim::Box& area) {
    constexpr u32 kHalfOfAnyChannel = 0x808080;
    return std::ranges::count_if(panelPicture(area).pixels,
                                 [](u32 pixel) { return (pixel & kHalfOfAnyChannel) != 0; });
}

constexpr sim::Box kIconArea{183, 58, 247, 122};
constexpr sim::Box kContentArea{86, 132, 344, 260};

class EveryWarning : public WarningTest, public testing::WithParamInterface<WarningInput> {
protected:
    void seeItCome(Signal signal, u32 value, const warnings::WarningDefinition& warning) {
        set(signal, value);
        ASSERT_EQ(popup(), warning.id);
        EXPECT_EQ(edgeColour(), warning.popup.background);
        EXPECT_GT(brightPixels(kContentArea), 200);
        if (warning.popup.icon != WarningIcon::None) {
            EXPECT_GT(brightPixels(kIconArea), 200);
        }

        const bool isNewText = mTexts.insert(shownTexts()).second;
        EXPECT_TRUE(isNewText || sharesItsContent(warning.id));
    }

    void seeItGo(Signal signal, const warnings::WarningDefinition& warning) {
        switch (warning.type()) {
        case Type::Timed:
            // Its condition has ended, and a second of its time has passed.
            set(signal, 0);
            wait(warning.durationMs() * 1ms - 1200ms);
            EXPECT_EQ(popup(), warning.id);
            wait(400ms);
            break;
        case Type::Acknowledgeable:
            pressLeftPad(Button::Ok);
            EXPECT_EQ(popup(), kNoWarning);
            set(signal, 0);
            break;
        case Type::Persistent:
            pressLeftPad(Button::Ok);
            wait(5s);
            EXPECT_EQ(popup(), warning.id);
            set(signal, 0);
            break;
        }
        EXPECT_EQ(popup(), kNoWarning);
        EXPECT_EQ(edgeColour(), WarningBackground::None);
    }

private:
    std::set<std::vector<std::wstring>> mTexts;
};

TEST_P(EveryWarning, ComesAndGoes) {
    const auto& [signal, byBit] = GetParam();
    start();
    for (u32 bit = 0; bit < byBit.size(); ++bit) {
        SCOPED_TRACE("bit " + std::to_string(bit));
        if (byBit[bit] == kNoWarning) {
            set(signal, 1U << bit);
            EXPECT_EQ(popup(), kNoWarning);
            continue;
        }
        const warnings::WarningDefinition& warning = tWrnProperties[byBit[bit]];
        if (warning.id == kTrafficSignWarning) {
            continue; // it needs its menu open, and has a test of its own
        }
        switchIgnition((warning.ignition & warnings::kRun) != 0);
        seeItCome(signal, 1U << bit, warning);
        seeItGo(signal, warning);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, EveryWarning, testing::ValuesIn(kWarningInputs),
                         [](const testing::TestParamInfo<WarningInput>& test) {
                             return "Signal" + std::to_string(static_cast<int>(test.param.signal));
                         });

using TrafficSignWarning = SettingsTest;

TEST_F(TrafficSignWarning, ComesOnlyOverItsMenuAndAfterAllOthers) {
    set(Signal::u8W1950_status, 1);
    startAt({L"Driver assist"});
    EXPECT_EQ(shownValue("lhs_wrn_deck"), 0);
    set(Signal::u8W1950_status, 0);
    open({L"Traffic signs"});

    set(Signal::u8BrakeFluidLow, 1);
    set(Signal::u8W1950_status, 1);
    wait(5s);
    EXPECT_FALSE(wrn_IsRequested(kTrafficSignWarning));
    pressLeftPad(Button::Ok);
    EXPECT_EQ(shownText("lhs_wrn_line_1_text"), L"Traffic sign recognition");
    EXPECT_EQ(edgeColour(), WarningBackground::Grey);
    wait(4s);
    EXPECT_EQ(headline(), L"Traffic signs");
}

TEST(WarningInputs, CoverEveryWarningOnce) {
    std::multiset<WrnId> ids;
    for (const WarningInput& input : kWarningInputs) {
        ids.insert(input.byBit.begin(), input.byBit.end());
    }
    for (WrnId id = 1; id <= kWarningCount; ++id) {
        EXPECT_EQ(ids.count(id), 1U) << id;
    }
}

} // namespace
