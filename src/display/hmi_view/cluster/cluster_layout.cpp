/*
 * Derives the dial layouts, the backdrop and the infotainment panel from the pages that are up.
 * HmiViewClusterLayoutUpdate() asks for the visibility of the pages afresh on each call, so it can
 * be repeated after any change. The infotainment functions choose between tab and tray and
 * remember the choice in trayShown, which the backdrop decision then reads. Delays are chained:
 * the milliseconds one step returns are the delay of the next.
 */
#include "display/hmi_view/cluster/cluster_layout.h"

#include "display/hmi_view/cluster/cluster_view.h"
#include "display/hmi_view/cluster/startup.h"
#include "display/hmi_view/screens/das_view.h"
#include "display/hmi_view/screens/etm_view.h"
#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/screens/lhs_popup_view.h"
#include "display/hmi_view/screens/lhs_warning_view.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

view::Forwarder mTachometerDeck{L"tachometer_deck"};
view::Forwarder mSpeedometerDeck{L"speedometer_deck"};
view::Forwarder mInfotainmentConfig{L"infotainment_config"};

std::atomic<bool> trayShown = false;

DialLayout dialLayout(bool pageInside) { return pageInside ? DialLayout::Open : DialLayout::Plain; }

u64 selectMode(view::InfotainmentPanel& panel, InfotainmentMode mode, u64 delayMs) {
    switch (mode) {
    case InfotainmentMode::Entertainment: return panel.modes.select(panel.entertainment, delayMs);
    case InfotainmentMode::Navigation: return panel.modes.select(panel.navigation, delayMs);
    case InfotainmentMode::Phone: return panel.modes.select(panel.phone, delayMs);
    // None selects no card and passes the delay on unchanged.
    default: return delayMs;
    }
}

} // namespace

u64 HmiViewClusterLayoutUpdate(u64 delayMs, bool animated) {
    const bool overlay = HmiViewEtmVisible() || HmiViewLhsWarningDeckGet() ||
                         HmiViewPopupDeckVisible() || HmiViewLhsMenuVisible();
    const bool driverAssist = HmiViewDasVisible();
    mTachometerDeck.send(dialLayout(overlay));
    mSpeedometerDeck.send(dialLayout(driverAssist));

    cHm_GfxView& backdrop = Cluster_RV2.backdrop;
    const u64 fadeMs = animated ? view::kPanelFadeMs : cHM_EventAnimation::kJumpMs;
    // Before the reveal the backdrop is kept hidden whatever pages are up, although the dial
    // layouts have already been sent.
    if ((overlay || driverAssist || HmiViewInfoTrayShown()) && view::isClusterRevealed()) {
        backdrop.setFadeInDuration(fadeMs);
        return backdrop.show(delayMs);
    }
    backdrop.setFadeOutDuration(fadeMs);
    return backdrop.hide(delayMs);
}

void HmiViewInfotainmentConfigSet(const InfotainmentSummary& summary) {
    // Comes before the layout update because it clears trayShown, which that update reads. Before
    // the reveal it returns early, and only the configuration goes out.
    HmiViewInfoModeSet(summary.mode, InfotainmentDeck::Tab);
    // Entertainment and phone without navigation give 1 | 4 = 5.
    mInfotainmentConfig.send((summary.entertainment ? kEntertainmentConfigured : 0) |
                             (summary.navigation ? kNavigationConfigured : 0) |
                             (summary.phone ? kPhoneConfigured : 0));
    HmiViewClusterLayoutUpdate(view::kPanelFadeMs);
}

void HmiViewInfoModeSet(InfotainmentMode mode, InfotainmentDeck deck) {
    if (!view::isClusterRevealed()) {
        return;
    }
    trayShown = deck == InfotainmentDeck::Tray;
    view::InfotainmentPanel& shown = trayShown ? Cluster_RV2.tray : Cluster_RV2.tab;
    u64 delayMs = Cluster_RV2.infotainment.select(shown.panel);
    // Both panels get the mode although only one is shown, so the other has the right card when it
    // is brought up later.
    delayMs = selectMode(Cluster_RV2.tray, mode, delayMs);
    delayMs = selectMode(Cluster_RV2.tab, mode, delayMs);
    shown.deck.show(delayMs);
}

bool HmiViewInfoTrayShown() {
    // trayShown holds only the last request; the tray does not count as shown while noInfotainment
    // is fully opaque, but does once that begins to fade.
    return trayShown && Cluster_RV2.noInfotainment.getOpacity() != view::kOpaque;
}
