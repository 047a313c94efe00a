// The driver-assist page inside the speedometer. Called by the logic task.
#pragma once

#include "display/hmi_view/screens/das_decks.h"
#include "display/hmi_view/screens/sign_status.h"
#include "display/hmi_view/wide_text.h"

enum class DasSignMode : u8 { Off = 0, Always = 1, OnDemand = 2 };

// Any higher value counts as Aged.
enum class NoPassingStatus : u8 { Plain = 0, New = 1, Aged = 2 };

struct DasSpeedSign {
    SpeedSign kind = SpeedSign::Unknown;
    SignStatus status = SignStatus::Plain;
    u8 speed = 0;
};

struct tDasViewData {
    DasContent content = DasContent::None;
    DasLayout layout = DasLayout::Simple;

    DasTelltale telltale = DasTelltale::None;
    Line setSpeed{};
    bool setSpeedInactive = false;
    Line unit{};
    bool unitInactive = false;
    Line statusText{};
    DasTextStyle statusStyle = DasTextStyle::None;

    bool laneKeeping = false;
    DasLane leftLane = DasLane::None;
    DasLane rightLane = DasLane::None;

    DasDistance distanceBar = DasDistance::None;
    u8 gapSetting = 0;
    bool carInFront = false;
    bool distanceIndication = false; // takes the place of the bar and the status text
    u8 distanceIndex = 0;

    bool navigationSignShown = false; // takes the place of the camera's signs
    u16 navigationSpeedLimit = 0;
    bool signsPresent = false;
    DasSignMode signMode = DasSignMode::Off;
    DasSpeedSign firstSign{};
    DasSpeedSign secondSign{};
    NoPassingSign noPassing = NoPassingSign::None; // takes the place of the second sign
    NoPassingStatus noPassingStatus = NoPassingStatus::Plain;

    u16 digitalSpeed = 0;
    Line digitalSpeedUnit{};
};

void HmiViewDasUpdate(const tDasViewData& page);
void HmiViewDasReset();

// Whether the page needs the speedometer opened.
bool HmiViewDasVisible();
