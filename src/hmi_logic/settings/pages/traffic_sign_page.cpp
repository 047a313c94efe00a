/*
 * Draws the road sign page, with a speed limit in the first place and either a passing ban or a
 * second limit in the other. Sign codes are looked up in tables that give the sign and its
 * restriction, and the status and speed are added from their own signals. Nothing is kept between
 * calls: each one reads the signals afresh and draws the page without comparing it with the last.
 */
#include "hmi_logic/settings/pages/traffic_sign_page.h"

#include "display/hmi_view/screens/vehicle_status_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/signals/driver_assist_signals.h"
#include "hmi_logic/settings/page_transition.h"

namespace {

// The defaults mean no sign, which is what code 0 and codes past the end of a table give.
struct SignCode {
    TrafficSign kind = TrafficSign::None;
    SignRestriction restriction = SignRestriction::None;
};

// Both tables are indexed by the vehicle's code.
constexpr SignCode kSpeedLimits[] = {
    {},
    {TrafficSign::SpeedLimit},
    {TrafficSign::SpeedLimit, SignRestriction::Other},
    {TrafficSign::SpeedLimit, SignRestriction::Rain},
    {TrafficSign::SpeedLimit, SignRestriction::Snow},
    {TrafficSign::SpeedLimit, SignRestriction::Trailer},
    {TrafficSign::SpeedLimit, SignRestriction::Time},
    {TrafficSign::SpeedLimitEnded},
};

constexpr SignCode kPassingBans[] = {
    {},
    {TrafficSign::NoPassing},
    {TrafficSign::NoPassing, SignRestriction::Other},
    {TrafficSign::NoPassing, SignRestriction::Rain},
    {TrafficSign::NoPassing, SignRestriction::Snow},
    {TrafficSign::NoPassing, SignRestriction::Trailer},
    {TrafficSign::NoPassing, SignRestriction::Time},
    {TrafficSign::NoPassingEnded},
    {TrafficSign::NoLorryPassing},
    {TrafficSign::NoLorryPassing, SignRestriction::Other},
    {TrafficSign::NoLorryPassingEnded},
};

constexpr SignStatus kPassingBanStatus[] = {SignStatus::Plain, SignStatus::New, SignStatus::Aged};

// Added to a ban to get its keep-left form. This works only while TrafficSign lists the keep-left
// signs in the same order and spacing as the plain ones.
constexpr int kKeepLeftOffset =
    static_cast<int>(TrafficSign::KeepLeftNoPassing) - static_cast<int>(TrafficSign::NoPassing);

template <typename Row, std::size_t Count>
Row lookUp(const Row (&table)[Count], u8 code) {
    // The limits table has eight rows for codes 0 to 7, so code 8 gives an empty row instead of a
    // read past the end.
    return code < Count ? table[code] : Row{};
}

SignOnShow speedLimit(u8 code, u8 status, u8 speed) {
    const SignCode sign = lookUp(kSpeedLimits, code);
    const SignStatus reported{status};
    return {.kind = sign.kind,
            .restriction = sign.restriction,
            .status = reported <= SignStatus::Aged ? reported : SignStatus::Plain,
            .speed = speed};
}

SignOnShow passingBan() {
    SignCode sign = lookUp(kPassingBans, u8TSR_IOD_NO_PASSING);
    // The check for None matters: with the offset added, an absent sign would turn into some other
    // value of the enum.
    if (sign.kind != TrafficSign::None && u8TSR_UNITS == 1) {
        sign.kind = static_cast<TrafficSign>(static_cast<int>(sign.kind) + kKeepLeftOffset);
    }
    return {.kind = sign.kind,
            .restriction = sign.restriction,
            .status = lookUp(kPassingBanStatus, u8TSR_IOD_NO_PASSING_STATUS),
            .speed = u8TSR_SPEED_LIMIT2_VALUE};
}

// A passing ban takes the second place from a second limit. The end of a limit is never shown
// there.
SignOnShow secondSign() {
    // The raw code decides, not the sign found for it. An unlisted code such as 12 still takes the
    // place, which then holds no sign, and the second limit is not shown.
    if (u8TSR_IOD_NO_PASSING != 0) {
        return passingBan();
    }
    SignOnShow sign =
        speedLimit(u8TSR_IOD_SPEED_LIMIT2, u8TSR_IOD_SPEED_LIMIT2_STATUS, u8TSR_SPEED_LIMIT2_VALUE);
    if (sign.kind == TrafficSign::SpeedLimitEnded) {
        sign.kind = TrafficSign::None;
    }
    return sign;
}

} // namespace

void stg_BuildTsrInfoPage() {
    // Set before takeTransition() below, so the page jumps into place even when a row has just
    // asked for a forward slide.
    stg_SetPageAnimation(tHmiPageAnim::Jump);
    HmiViewTrafficSignShow(
        {.headline = HmiTextGet(Text::StgTrafficSigns),
         .first = speedLimit(u8TSR_IOD_SPEED_LIMIT1, u8TSR_IOD_SPEED_LIMIT1_STATUS,
                             u8TSR_SPEED_LIMIT1_VALUE),
         .second = secondSign()},
        settings::takeTransition());
}
