/*
 * Sets up the graphics and decides when the cluster is concealed or revealed. Each request is
 * stored first, then played unless a blocking screen is up; the same stored request tells other
 * code whether the cluster counts as revealed, and is played again when the last blocking screen
 * goes. Playing one chains the layout change, the welcome animation and the cluster fade through
 * the delays they return.
 */
#include "display/hmi_view/cluster/startup.h"

#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/cluster/cluster_texts.h"
#include "display/hmi_view/cluster/cluster_view.h"
#include "display/hmi_view/cluster/gear_indicator.h"
#include "display/hmi_view/cluster/hm_gfx_welcome.h"
#include "display/hmi_view/colour_offset.h"
#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"
#include "display/hmi_view/view_animation/hm_view_player.h"
#include "platform/files.h"

#include <algorithm>

namespace {

constexpr const char* kSkinFile = "./skins/halvern.txt";
constexpr u64 kWelcomeMs = 2000;

cHM_Gfx_Welcome mStartup{L"startup_sequence_deck", kWelcomeFirstFrame, kWelcomeLastFrame,
                         kWelcomeMs};
view::Forwarder mVariant{L"variant"};
view::Deck mNoConfigDeck{L"no_config_deck"};
view::Deck mAbnormalVoltageDeck{L"abnormal_voltage_deck"};

// The logic task makes no request before the start-up go, which follows HmiGfxInit's own.
tStartupRequest lastRequest;

bool isBlocked() { return mNoConfigDeck.isShown() || mAbnormalVoltageDeck.isShown(); }

// The presence of the skin file alone picks the variant; its content is not read here.
void applyColourVariant() {
    const bool skin = platform::fileExists(kSkinFile);
    COLOR_OFFSET = skin ? kSkinColourOffset : kStandardColourOffset;
    mVariant.send(skin ? ColourVariant::Skin : ColourVariant::Standard);
}

void HmiViewInitialValuesSet() {
    // The tree sends only changes, so its first refresh must find it bound.
    Cluster_RV2.bindNames();
    cHM_GfxAnimation::resolveAll();
    cHM_ViewPlayer::getInstance().setCycleObserver(&Cluster_RV2);
    view::resetGearIndicator();
}

void conceal(bool animated) {
    HmiViewLhsFrameClear();
    const u64 layoutMs = HmiViewClusterLayoutUpdate(0, animated);
    if (animated) {
        // The layers' fade ends together with the welcome animation's way back.
        const u64 endMs = layoutMs + mStartup.playToFirst(layoutMs);
        // With an end at 2000 ms, the 1000 ms fade is told to start at 1000. The cap starts it at
        // once when the way back is shorter than the fade.
        HmiViewClusterConceal(endMs - std::min(endMs, view::kLayerFadeMs), true);
    } else {
        mStartup.jumpToFirst(layoutMs);
        HmiViewClusterConceal(layoutMs, false);
    }
}

void reveal(bool animated) {
    u64 welcomeMs = 0;
    if (animated) {
        welcomeMs = mStartup.playToLast(0);
    } else {
        mStartup.jumpToLast();
    }
    // The parts wait for the welcome to end, and the layout is updated with the delay that the
    // reveal returns.
    HmiViewClusterLayoutUpdate(HmiViewClusterReveal(welcomeMs, animated), false);
}

void setBlockingScreen(view::Deck& screen, bool on) {
    screen.send(on);
    // Asks both decks after the send, so switching one screen off changes nothing while the other
    // is still on.
    if (isBlocked()) {
        Cluster_RV2.telltaleLayer.hide();
    } else {
        Cluster_RV2.telltaleLayer.show();
        HmiViewStartupSet(lastRequest);
    }
}

} // namespace

void HmiGfxInit() {
    HmiViewPlayerStart();
    HmiViewInitialValuesSet();
    applyColourVariant();
    // The queue must be linked before the first conceal, whose jump to the first frame can trigger
    // the start-up go.
    HmiLogicQueueLink();
    HmiViewStartupSet({.step = StartupStep::Conceal, .animated = false});
}

void HmiGfxDisplayOn() { HmiViewDisplayOn(); }

void HmiGfxShutdown() {
    HmiViewPlayerShutdown();
    HmiViewOdometerClear();
}

void HmiViewStartupSet(const tStartupRequest& request) {
    // Stored before the checks, so that a blocked request is not lost and isClusterRevealed below
    // already answers for the new one.
    lastRequest = request;
    if (isBlocked() || request.step > StartupStep::RevealAnimated) {
        return;
    }
    if (view::isClusterRevealed()) {
        reveal(request.animated);
    } else {
        conceal(request.animated);
    }
}

void HmiViewNoConfigSet(bool on) { setBlockingScreen(mNoConfigDeck, on); }

void HmiViewAbnormalVoltageSet(bool on) { setBlockingScreen(mAbnormalVoltageDeck, on); }

bool view::isClusterRevealed() {
    return lastRequest.step == StartupStep::Reveal ||
           lastRequest.step == StartupStep::RevealAnimated;
}
