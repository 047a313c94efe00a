// For tests of screens: the real player, engine and design, with a record of all that the views
// send.
#pragma once

#include "display/engine/routing.h"
#include "display/hmi_view/cluster/startup.h"
#include "display/hmi_view/view_animation/hm_view_player.h"
#include "tests/support/pictures.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class ViewFixture : public testing::Test {
protected:
    // Long enough for the player to send whatever has no delay, and for the panel to show it.
    static constexpr auto kSoon = 20ms;
    static constexpr auto kSettled = 500ms;

    // Leaves the cluster concealed and the display off.
    static void initialise() {
        HmiViewPlayerStart();
        gfxReportFuncIdPtr = [](gfxAnimationId id, gfxAnimationValue value) {
            mSent[gfxFuncIndexName(id)].push_back(value);
        };
        HmiGfxInit();
    }

    static void startRevealed() {
        initialise();
        HmiViewStartupSet({.step = StartupStep::Reveal});
        HmiGfxDisplayOn();
        wait(kSettled);
    }

    static void wait(platform::Duration time = kSoon) { platform::sleepFor(time); }

    // The values that a name has been sent since it was last asked about, without repeats.
    static std::vector<i32> sent(const wchar_t* name) {
        std::vector<i32> values = std::exchange(mSent[name], {});
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }

    static i32 value(const wchar_t* name) { return gfxGetCurValueByName(name); }

    // The last text that a name was sent.
    static std::wstring text(const wchar_t* name) {
        std::wstring last;
        std::wstring current;
        for (const i32 character : mSent[name]) {
            if (character == 0) {
                last = std::exchange(current, {});
            } else {
                current += static_cast<wchar_t>(character);
            }
        }
        return last;
    }

    // The tachometer and whatever is inside it, once all has come to rest.
    static sim::Picture leftDial() {
        wait(kSettled);
        return panelPicture({0, 0, 430, 422});
    }

private:
    static inline std::map<std::wstring, std::vector<i32>> mSent;
};
