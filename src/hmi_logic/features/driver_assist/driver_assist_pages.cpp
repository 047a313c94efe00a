/*
 * Translates raw vehicle signals into one tDasViewData and hands it to the view. Each builder
 * starts a fresh page with the telltale, set speed and status text of its function, then passes it
 * to DasRefreshPage, which adds layout, signs, lanes and distance and shows it. Nothing is kept
 * between calls: fields that a builder does not set have their defaults. Raw values mostly go
 * through lookUp or upTo, which turn those out of range into the entry with value 0.
 */
#include "hmi_logic/features/driver_assist/driver_assist_pages.h"

#include "display/hmi_view/screens/das_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/driver_assist_signals.h"
#include "hmi_logic/core/signals/settings_signals.h"

namespace {

// What the vehicle's signals mean, where they are compared rather than looked up.
constexpr u8 kSpeedNotSet = 0;
constexpr u8 kSpeedSet = 1;
constexpr u8 kCruiseColourInactive = 2;
constexpr u8 kLimiterColourInactive = 1;
constexpr u8 kLimiterManual = 0;
constexpr u8 kLimiterAutomatic = 2;
// Lies just past the end of kLanes, so lookUp gives the empty entry for it.
constexpr u8 kNoLaneMarker = 4;
constexpr u8 kMilesPerHour = 0;

// Tables by the value of a signal.
constexpr std::array kUnits{Text::UnitMilesPerHour, Text::UnitKmPerHour};
constexpr std::array kStatusTexts{Text::AssistStandby, Text::AssistOverride, Text::AssistCancelled,
                                  Text::AssistTakeOver};
constexpr std::array kCruiseTelltales{DasTelltale::CruiseActive, DasTelltale::CruiseStandby};
constexpr std::array kAdaptiveTelltales{DasTelltale::AdaptiveCruiseActive,
                                        DasTelltale::AdaptiveCruiseStandby};
// The order is that of the signal's values, not of urgency: 0 is active, 1 none, 2 standby and 3
// too close.
constexpr std::array kDistanceBars{DasDistance::Active, DasDistance::None, DasDistance::Standby,
                                   DasDistance::TooClose};
constexpr std::array kLanes{DasLane::Tracked, DasLane::NotFound, DasLane::Departing,
                            DasLane::Steering};
// 0 and 1 both mean no sign, so the bans start at index 2; a value of 5 gives Lorries.
constexpr std::array kNoPassingSigns{
    NoPassingSign::None,
    NoPassingSign::None,
    NoPassingSign::Cars,
    NoPassingSign::CarsConditional,
    NoPassingSign::CarsEnded,
    NoPassingSign::Lorries,
    NoPassingSign::LorriesConditional,
    NoPassingSign::LorriesEnded,
};

// The same limit in two units: 162 mph is about 261 km/h. Higher digital speeds are not shown.
constexpr u16 kHighestMph = 162;
constexpr u16 kHighestKmh = 261;

// A value beyond the table gives the entry that shows nothing, which is 0 in all of them.
template <typename Entry, std::size_t Size>
Entry lookUp(const std::array<Entry, Size>& table, u8 value) {
    return value < Size ? table[value] : Entry{};
}

// Does for enums what lookUp does for tables. It checks only the upper end, so the enum must run
// from 0 to last without gaps.
template <typename Enum>
Enum upTo(Enum last, u8 value) {
    return Enum{value} <= last ? Enum{value} : Enum{};
}

// 0 means on here, the reverse of the usual flag. The same holds for the sign recognition below.
bool isLaneKeepingOn() { return u8DA_LaneAssistRTTStatus == 0; }
bool isLimiterAutomatic() { return u8DA_ASLD_RTTStatus == kLimiterAutomatic; }
bool hasSignRecognition() { return u8StgTrafficSignRecogConfig == 0; }
DasSignMode signSetting() { return upTo(DasSignMode::OnDemand, u8StgTSRStatus); }

// Status 1 prints the number and 0 the text for no set speed; other values leave the field blank,
// and speed is then ignored.
void DasSetSetSpeed(tDasViewData& page, u8 status, u8 speed) {
    if (status == kSpeedSet) {
        formatText(page.setSpeed, L"%lu", speed);
    } else {
        page.setSpeed = HmiTextGet(status == kSpeedNotSet ? Text::AssistNoSetSpeed : Text::Blank);
    }
}

void DasSetSpeedUnit(tDasViewData& page, u8 units) {
    page.unit = HmiTextGet(lookUp(kUnits, units));
}

void DasSetStatusText(tDasViewData& page) {
    const Text text = lookUp(kStatusTexts, u8DA_TextStatus);
    page.statusText = HmiTextGet(text);
    // The style follows the text found, so it is reset to Normal here; a caller that wants Alert
    // for another reason has to set it afterwards.
    page.statusStyle = text == Text::AssistTakeOver ? DasTextStyle::Alert : DasTextStyle::Normal;
}

void DasSetDigitalSpeed(tDasViewData& page) {
    page.digitalSpeedUnit = HmiTextGet(lookUp(kUnits, u8DA_DigitalSpeedUnits));
    page.digitalSpeed = u16DA_DigitalSpeedValue;
    // Units other than 0 are held to the km/h limit. 163 is thus hidden in miles per hour but
    // shown in kilometres per hour.
    const u16 highest = u8DA_DigitalSpeedUnits == kMilesPerHour ? kHighestMph : kHighestKmh;
    page.content = page.digitalSpeed <= highest ? DasContent::DigitalSpeed : DasContent::None;
}

void DasSetLayout(tDasViewData& page) {
    const DisplayItem item = DasGetActiveDisplayItem();
    // One reason is enough to show the road. The adaptive cruise page and the automatic limiter
    // always are one, even without a lane marker.
    const bool watchingRoad = item == DisplayItem::Acc || isLaneKeepingOn() ||
                              u8DA_LeftLaneMarkerStatus != kNoLaneMarker ||
                              u8DA_RightLaneMarkerStatus != kNoLaneMarker ||
                              u8DA_DistanceIndicationStatus != 0 || isLimiterAutomatic();
    // Only signs set to be shown always claim space; on demand they do not affect the layout.
    const bool signsOn =
        !isAmericanRegion() && hasSignRecognition() && signSetting() == DasSignMode::Always;
    const bool digitalSpeedWanted = u8DA_DigitalSpeedStatus != 0;

    // Independent of the content chosen below: a speed limit alone makes room for signs without
    // bringing up the road.
    if (!isAmericanRegion() && (watchingRoad || signsOn || u8DA_SpeedLimitStatus != 0)) {
        page.layout = DasLayout::RoomForSigns;
    }
    // The road wins over the digital speed when something is being watched. Signs alone are
    // weaker: they yield to the digital speed and do not bring up the road on the default page. If
    // neither branch applies, content keeps its default.
    if (watchingRoad || (signsOn && item != DisplayItem::Default && !digitalSpeedWanted)) {
        page.content = DasContent::Road;
    } else if (digitalSpeedWanted) {
        DasSetDigitalSpeed(page);
    }
}

// Unless the overspeed warning is set to 1, the exceeded forms fall back to their plain
// counterparts, so NewAndExceeded becomes New and the sign still counts as new.
SignStatus signStatus(u8 value) {
    const SignStatus status = upTo(SignStatus::Aged, value);
    if (u8StgTSROverspeedWarningStatus == 1) {
        return status;
    }
    switch (status) {
    case SignStatus::Exceeded: return SignStatus::Plain;
    case SignStatus::NewAndExceeded: return SignStatus::New;
    default: return status;
    }
}

// The camera reports miles where traffic keeps left. The end of the ban has one picture for both.
NoPassingSign noPassingSign() {
    const NoPassingSign sign = lookUp(kNoPassingSigns, u8TSR_DA_NO_PASSING);
    const bool mirrored =
        u8TSR_UNITS == 1 && sign != NoPassingSign::None && sign != NoPassingSign::CarsEnded;
    return mirrored ? forLeftHandTraffic(sign) : sign;
}

void DasSetTrafficSigns(tDasViewData& page) {
    // In the American region only the navigation limit is filled in; the camera's sign fields keep
    // their defaults.
    if (isAmericanRegion()) {
        page.navigationSignShown = u8DA_SpeedLimitStatus != 0;
        // Zeroed when not shown, so that an old limit does not travel with the page.
        page.navigationSpeedLimit = page.navigationSignShown ? u16DA_SpeedLimitValue : 0;
        return;
    }
    page.signsPresent = hasSignRecognition();
    // The automatic limiter overrides the driver's setting and has the signs shown always.
    page.signMode = isLimiterAutomatic() ? DasSignMode::Always : signSetting();
    page.firstSign = {.kind = upTo(SpeedSign::EndOfLimit, u8TSR_DA_SPEED_LIMIT1),
                      .status = signStatus(u8TSR_DA_SPEED_LIMIT1_STATUS),
                      .speed = u8TSR_SPEED_LIMIT1_VALUE};
    page.secondSign = {.kind = upTo(SpeedSign::ConditionalLimit, u8TSR_DA_SPEED_LIMIT2),
                       .status = signStatus(u8TSR_DA_SPEED_LIMIT2_STATUS),
                       .speed = u8TSR_SPEED_LIMIT2_VALUE};
    page.noPassing = noPassingSign();
    page.noPassingStatus = NoPassingStatus{u8TSR_DA_NO_PASSING_STATUS};
}

// The lanes are filled in even when lane keeping is off, as DasSetLayout may show the road for a
// marker alone.
void DasSetLaneKeeping(tDasViewData& page) {
    page.laneKeeping = isLaneKeepingOn();
    page.leftLane = lookUp(kLanes, u8DA_LeftLaneMarkerStatus);
    page.rightLane = lookUp(kLanes, u8DA_RightLaneMarkerStatus);
}

void DasSetDistanceIndication(tDasViewData& page) {
    page.distanceIndication = u8DA_DistanceIndicationStatus != 0;
    page.distanceIndex = page.distanceIndication ? u8DA_DistanceIndicationValue : 0;
}

// Adds what all four pages have in common.
void DasRefreshPage(tDasViewData& page) {
    // The setters below write separate fields, so their order is free, but the update has to stay
    // last because it hands the page over.
    page.gapSetting = u8DA_ACC_CarPos;
    DasSetLayout(page);
    DasSetTrafficSigns(page);
    DasSetLaneKeeping(page);
    DasSetDistanceIndication(page);
    HmiViewDasUpdate(page);
}

// The part shared by the normal, adaptive and default pages. The limiter has its own speed and
// unit signals and does not use it.
tDasViewData cruisePage(DasTelltale telltale, bool inactive) {
    tDasViewData page{.telltale = telltale, .setSpeedInactive = inactive};
    DasSetSetSpeed(page, u8DA_SpeedSetValueStatus, u8DA_SpeedValue);
    DasSetSpeedUnit(page, u8DA_SpeedValueUnits);
    DasSetStatusText(page);
    return page;
}

// The status picks the kind of limiter and the colour picks standby or active: status 2 with
// colour 1 gives AutomaticLimiterStandby. A status other than 0 or 2 shows no telltale.
DasTelltale limiterTelltale() {
    using enum DasTelltale;
    const bool standby = u8DA_ASLD_RTTColor == kLimiterColourInactive;
    switch (u8DA_ASLD_RTTStatus) {
    case kLimiterManual: return standby ? LimiterStandby : LimiterActive;
    case kLimiterAutomatic: return standby ? AutomaticLimiterStandby : AutomaticLimiterActive;
    default: return None;
    }
}

} // namespace

// The value is not limited to the named items, so code that switches on the result needs a default
// case.
DisplayItem DasGetActiveDisplayItem() { return DisplayItem{u8DA_ActiveDisplayItem}; }

void DasBuildNccPage() {
    tDasViewData page = cruisePage(lookUp(kCruiseTelltales, u8DA_RTTStatus),
                                   u8DA_NCC_Speed_Color == kCruiseColourInactive);
    DasRefreshPage(page);
}

void DasBuildAccPage() {
    // The inactive look needs a set speed here, so the text for no set speed keeps its normal look
    // whatever the colour signal says.
    tDasViewData page = cruisePage(lookUp(kAdaptiveTelltales, u8DA_RTTStatus),
                                   u8DA_SpeedSetValueStatus == kSpeedSet &&
                                       u8DA_ACC_Speed_Color == kCruiseColourInactive);
    page.distanceBar = lookUp(kDistanceBars, u8DA_ACC_BarStatus);
    // Must follow cruisePage, which sets the style from the status text and would undo this.
    if (page.distanceBar == DasDistance::TooClose) {
        page.statusStyle = DasTextStyle::Alert;
    }
    // 0 means that there is a car in front.
    page.carInFront = u8DA_ACC_LeadVehicleStatus == 0;
    DasRefreshPage(page);
}

void DasBuildAsldPage() {
    tDasViewData page{.telltale = limiterTelltale(),
                      .setSpeedInactive = u8DA_ASLD_SpeedColor == kLimiterColourInactive,
                      .unitInactive = u8DA_ASLD_UnitColor == kLimiterColourInactive};
    DasSetSetSpeed(page, u8DA_ASLD_SpeedStatus, u8DA_ASLD_Speedvalue);
    DasSetSpeedUnit(page, u8DA_ASLD_Units);
    DasSetStatusText(page);
    DasRefreshPage(page);
}

void DasBuildDefaultPage() {
    // Uses the normal cruise telltales, but a set speed is always drawn inactive, without asking a
    // colour signal.
    tDasViewData page =
        cruisePage(lookUp(kCruiseTelltales, u8DA_RTTStatus), u8DA_SpeedSetValueStatus == kSpeedSet);
    DasRefreshPage(page);
}
