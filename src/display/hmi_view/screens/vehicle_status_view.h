// The pages of the left-hand menu that show the state of a vehicle system. Called by the logic
// task.
#pragma once

#include "display/hmi_view/page_anim.h"
#include "display/hmi_view/screens/settings_decks.h"
#include "display/hmi_view/screens/sign_status.h"
#include "display/hmi_view/screens/status_pages.h"

struct tDriverMonitorPage {
    Line headline{};
    Alertness state = Alertness::Unknown;
    Line text{};

    bool operator==(const tDriverMonitorPage&) const = default;
};

struct tAwdPage {
    Line headline{};
    // In percent: front left, front right, rear left, rear right.
    std::array<i8, 4> torque{};
    TerrainMode mode = TerrainMode::None;
    std::array<Line, 3> lines{};
};

struct SignOnShow {
    TrafficSign kind = TrafficSign::None;
    SignRestriction restriction = SignRestriction::None;
    SignStatus status = SignStatus::Plain;
    u8 speed = 0;
};

struct tTsrPage {
    Line headline{};
    SignOnShow first{};
    SignOnShow second{};
};

void HmiViewDriverMonitoringShow(const tDriverMonitorPage& page, tHmiPageAnim transition);
void HmiViewAwdShow(const tAwdPage& page, tHmiPageAnim transition);
void HmiViewTrafficSignShow(const tTsrPage& page, tHmiPageAnim transition);

// The menu has its own background, so these two ignore the record's.
void HmiViewRbmShow(const tRbmPage& page, tHmiPageAnim transition);
void HmiViewTyrePressureShow(const tTpmsPage& page, tHmiPageAnim transition);
