// The whole process, with what the tests of the warnings have in common.
#pragma once

#include "display/hmi_view/screens/warning_decks.h"
#include "hmi_logic/warnings/warning_state.h"
#include "tests/support/cluster_test.h"

class WarningTest : public ClusterTest {
protected:
    // A stretch of time for which one thing was on the screen, in tenths of a second.
    template <typename Value>
    using Turns = std::vector<std::pair<Value, int>>;

    static WrnId popup() { return shownValue("lhs_wrn_deck") != 0 ? stWrnPopupID : kNoWarning; }

    // The popup's lines, joined by bars.
    static std::wstring message() {
        std::wstring text;
        for (const char* line : {"1", "2", "3", "4"}) {
            const std::wstring shown = shownText(std::string("lhs_wrn_line_") + line + "_text");
            if (!shown.empty() && shown != L" ") {
                text += (text.empty() ? L"" : L"|") + shown;
            }
        }
        return text;
    }

    static sim::Picture leftDial() { return panelPicture({0, 0, 430, 422}); }

    void switchIgnition(bool on) {
        setIgnition(on, on ? WelcomeState::Driving : WelcomeState::Asleep);
    }

    // Sends the values and then looks at the screen ten times a second.
    template <typename Look>
    auto watch(sim::Vehicle::Values values, platform::Duration duration, Look look) {
        vehicle.post(values);
        Turns<decltype(look())> turns;
        for (int tick = 0; tick < duration / 100ms; ++tick) {
            wait(100ms);
            if (turns.empty() || turns.back().first != look()) {
                turns.emplace_back(look(), 0);
            }
            ++turns.back().second;
        }
        return turns;
    }

    // The first tick of a turn may be a short one.
    template <typename Value>
    static auto turn(Value value, int tenths) {
        return testing::Pair(value,
                             testing::AllOf(testing::Ge(tenths - 1), testing::Le(tenths + 1)));
    }
};
