/*
 * Lets a bias be tried out and shows at once the average economy it would give. showEconomyBias
 * must run first: it takes the present bias and economy and works the bias out of the figure into
 * edit.rawEconomy. Each step then computes the shown figure from that raw value, not from the last
 * one shown, so rounding does not build up. Nothing is sent from here; economyBias hands out the
 * edited value.
 */
#include "hmi_logic/features/engineering_test/economy_bias.h"

#include <algorithm>

#include "display/hmi_view/screens/etm_view.h"
#include "hmi_logic/core/signals/engineering_test_signals.h"
#include "hmi_logic/core/signals/trip_signals.h"

namespace {

constexpr i32 kLowestBias = 800;
constexpr i32 kHighestBias = 1200;
constexpr u64 kHighestEconomy = 999; // tenths
constexpr u64 kRawScale = 100'000;

// The signal can bring other values too; the cast keeps them, and show writes them as INVALID.
enum class EconomyStatus : u8 { Valid = 0, Missing = 1 };

struct {
    u16 bias = 0;
    u64 rawEconomy = 0;       // with the bias taken out
    bool consumption = false; // l/100 km, which falls as the bias rises
    EconomyStatus status = EconomyStatus::Valid;
} edit;

u16 limitedBias(i32 bias) { return static_cast<u16>(std::clamp(bias, kLowestBias, kHighestBias)); }

void show(u64 economy) {
    tEtmPage page;
    copyText(page.line[0], L"AFE BIAS / AFE");
    if (edit.status == EconomyStatus::Valid) {
        // A higher bias can push the figure past the display: 99.9 at bias 800 would be 149.8 at
        // 1200, and is shown as 99.9.
        const auto tenths = static_cast<u32>(std::min(economy, kHighestEconomy));
        formatText(page.line[1], L"%04lu / %02lu.%01lu", edit.bias, tenths / 10, tenths % 10);
    } else {
        formatText(page.line[1], L"%04lu / %ls", edit.bias,
                   edit.status == EconomyStatus::Missing ? L"--.-" : L"INVALID");
    }
    HmiViewEtmPageShow(page);
}

void changeBias(i32 by) {
    // The sum is signed, so 800 less 15 gives 785 and is brought back to 800 instead of wrapping.
    edit.bias = limitedBias(edit.bias + by);
    show(edit.consumption ? edit.rawEconomy / edit.bias : edit.rawEconomy * edit.bias / kRawScale);
}

} // namespace

void showEconomyBias() {
    const u64 economy = std::min<u64>(u16EtmFuelDisplayedAFE, kHighestEconomy);
    edit.bias = limitedBias(u16EtmFuelAFEBias);
    edit.consumption = u8OdoUnits != 0 && u8FuelMetricUnits == 1;
    // The bias is already limited to 800 or more, so the division is never by zero. With 25.0 at
    // bias 1000 the raw value is 250 * 100000 / 1000 = 25000, and bias 1015 shows 25000 * 1015 /
    // 100000 = 253, or 25.3. As consumption, the raw value is 250 * 1000 = 250000, and 250000 /
    // 1015 = 246 shows 24.6.
    edit.rawEconomy = edit.consumption ? economy * edit.bias : economy * kRawScale / edit.bias;
    edit.status = EconomyStatus{u8EtmFuelDisplayedAFEStatus};
    show(economy);
}

u16 economyBias() { return edit.bias; }

void EtmAfeBiasAdd(u8 amount) { changeBias(amount); }

void EtmAfeBiasSub(u8 amount) { changeBias(-amount); }
