/*
 * Fades the cluster in and out on the shared view tree Cluster_RV2. Revealing swaps each gauge
 * layer from its idle view to its revealed one and shows the parts; concealing goes the other way,
 * with the parts starting ahead of the layers. Fade durations are set before the show or hide that
 * uses them, and the time that one step returns can become the delay of the next, so the order of
 * calls is part of the timing.
 */
#include "display/hmi_view/cluster/cluster_view.h"

#include <algorithm>
#include <array>

cHm_ClusterView Cluster_RV2;

namespace {

using view::kLayerFadeMs;

constexpr u64 kAtOnceMs = cHM_EventAnimation::kJumpMs;

// Between the gauge layers going dark and their return with nothing on them.
constexpr u64 kDarkGapMs = 50;

// What comes and goes with the welcome animation, the infotainment area aside.
constexpr std::array<cHm_ClassicView*, 11> kRevealedParts{
    &Cluster_RV2.tachometer,         &Cluster_RV2.redline,      &Cluster_RV2.temperatureGauge,
    &Cluster_RV2.lhsPopup,           &Cluster_RV2.lhsMenus,     &Cluster_RV2.infotainmentPopup,
    &Cluster_RV2.outsideTemperature, &Cluster_RV2.compass,      &Cluster_RV2.speedometer,
    &Cluster_RV2.fuelGauge,          &Cluster_RV2.driverAssist,
};

// Times are unsigned, so the lead is capped to keep the result from wrapping: 1500 less 1000 gives
// 500, but 300 less 1000 gives 0.
u64 earlierBy(u64 timeMs, u64 leadMs) { return timeMs - std::min(timeMs, leadMs); }

void resetBackdrop(u64 delayMs) {
    Cluster_RV2.backdropReset.setVisible(true);
    Cluster_RV2.backdropReset.hide(delayMs);
}

void concealLayersAtOnce() {
    for (auto& [idle, revealed] : Cluster_RV2.gaugeLayers) {
        revealed.setVisible(true);
        revealed.setFadeOutDuration(kAtOnceMs);
        idle.setVisible(true);
        idle.setFadeInDuration(kAtOnceMs);
    }
    Cluster_RV2.backgroundLayer.setFadeOutDuration(kAtOnceMs);
    Cluster_RV2.background.setVisible(false);
}

// Returns the milliseconds until the gauge layers are dark.
u64 fadeLayersOut(u64 delayMs) {
    u64 darkMs = 0;
    for (auto& [idle, revealed] : Cluster_RV2.gaugeLayers) {
        revealed.setVisible(true);
        idle.setVisible(false);
        revealed.setFadeOutDuration(kLayerFadeMs);
        idle.setFadeInDuration(view::kLayerReturnMs);
        // The three layers get the same delay and fade, so the value left by the last one stands
        // for them all.
        darkMs = revealed.hide(delayMs);
        idle.show(darkMs + kDarkGapMs);
    }
    Cluster_RV2.backgroundLayer.setFadeOutDuration(kLayerFadeMs);
    resetBackdrop(earlierBy(delayMs, kLayerFadeMs));
    Cluster_RV2.background.hide(earlierBy(darkMs, kDarkGapMs));
    return darkMs;
}

} // namespace

u64 HmiViewClusterReveal(u64 delayMs, bool animated) {
    if (!animated) {
        for (cHm_ClassicView* part : kRevealedParts) {
            part->setVisible(true);
        }
        Cluster_RV2.infotainment.setVisible(true);
        Cluster_RV2.background.setVisible(true);
        Cluster_RV2.backgroundLayer.setVisible(true);
        return 0;
    }

    for (auto& [idle, revealed] : Cluster_RV2.gaugeLayers) {
        revealed.setVisible(false);
        idle.setVisible(true);
        revealed.setFadeInDuration(kLayerFadeMs);
        idle.setFadeOutDuration(kAtOnceMs);
        // The idle view must be gone before the revealed one starts, since both drive the same
        // layer; its fade-out was made a jump to keep that wait short.
        revealed.show(idle.hide());
    }
    Cluster_RV2.backgroundLayer.setFadeInDuration(kLayerFadeMs);
    resetBackdrop(0);
    for (cHm_ClassicView* part : kRevealedParts) {
        part->show(delayMs);
    }
    Cluster_RV2.infotainment.show(delayMs);
    Cluster_RV2.background.show();
    Cluster_RV2.backgroundLayer.show();
    return delayMs;
}

u64 HmiViewClusterConceal(u64 delayMs, bool animated) {
    u64 darkMs = 0;
    if (animated) {
        darkMs = fadeLayersOut(delayMs);
    } else {
        concealLayersAtOnce();
    }
    // Both branches above have set this layer's fade duration, so the hide must come after them.
    Cluster_RV2.backgroundLayer.hide(delayMs);

    const u64 partsDelayMs = earlierBy(delayMs, kLayerFadeMs);
    for (cHm_ClassicView* part : kRevealedParts) {
        part->hide(partsDelayMs);
    }
    Cluster_RV2.infotainment.select(Cluster_RV2.noInfotainment, partsDelayMs);
    return darkMs;
}
