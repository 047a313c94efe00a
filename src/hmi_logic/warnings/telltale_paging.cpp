// Pages the list of telltales through the two cycling positions: every four seconds, or every two
// while new warnings are being shown. The non-cycling telltale keeps the first position to itself.
#include <algorithm>
#include <utility>

#include "display/hmi_view/screens/reconfigurable_telltales.h"
#include "hmi_logic/core/signals/warning_signals.h"
#include "hmi_logic/warnings/display_regions.h"
#include "hmi_logic/warnings/telltale_inputs.h"
#include "hmi_logic/warnings/telltale_list.h"
#include "hmi_logic/warnings/warning_state.h"

namespace warning_display {
namespace {

using enum WarningDisplayEvent;

constexpr u8 kRttPositionCount = 2;

// Pages count from 1. A page's first entry is in the second position.
void wrn_ShowRttPage(u16 page, u8 entriesPerPage) {
    if (entriesPerPage == kRttPositionCount) {
        const u16 last = page * kRttPositionCount;
        HmiViewRttCycleSet({wrn_GetRttEntry(last), wrn_GetRttEntry(last - 1)});
    } else {
        HmiViewRttCycleSet(
            {beltCountCode(std::min(u8Beltcountvalue, kMostBeltsShown)), wrn_GetRttEntry(page)});
    }
}

void pageStep(bool advance) {
    const u8 entriesPerPage = wrn_HasNonCycleRtt() ? kRttPositionCount - 1 : kRttPositionCount;
    if (std::exchange(bWrnNonCycleRttInserted, false)) {
        state.page = 1;
        restartTurn();
    } else if (std::exchange(bWrnNonCycleRttRemoved, false)) {
        state.page = 1;
    }

    const auto pages = static_cast<u16>((wrn_GetRttCount() + entriesPerPage - 1) / entriesPerPage);
    if (std::exchange(bWrnRttInserted, false)) {
        state.page = pages;
        restartTurn();
    } else {
        if (std::exchange(bWrnRttRemoved, false)) {
            state.page = 1;
        }
        if (advance) {
            state.page = state.page < pages ? state.page + 1 : 1;
            restartTurn();
        }
    }
    wrn_ShowRttPage(state.page, entriesPerPage);
}

void evaluate() {
    wrn_UpdateRttIndicators();
    wrn_UpdateAllRttInputs();
    wrn_UpdateNonCycleRtt();
    if (wrn_GetRttCount() == 0 && !wrn_HasNonCycleRtt()) {
        stopTelltalePaging();
        return;
    }
    // After a blocking screen the list is unchanged, and nothing else would start the counters.
    if (!std::exchange(state.paging, true)) {
        restartTurn();
    }
    pageStep(false);
}

} // namespace

void telltalePaging(WarningDisplayEvent event) {
    if (event == Evaluate) {
        evaluate();
    } else if (state.paging && event == FourSecondsElapsed) {
        pageStep(true);
    } else if (state.paging && event == TwoSecondsElapsed) {
        pageStep(wrn_AnyNewPending());
    }
}

void stopTelltalePaging() {
    if (std::exchange(state.paging, false)) {
        bWrnRttRemoved = false;
        bWrnNonCycleRttRemoved = false;
        HmiViewRttCycleSet({TelltaleCode::None, TelltaleCode::None});
    }
}

} // namespace warning_display
