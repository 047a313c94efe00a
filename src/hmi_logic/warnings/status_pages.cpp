#include "hmi_logic/warnings/status_pages.h"

#include <algorithm>

#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/signals/warning_signals.h"

namespace {

constexpr u8 kSinglePlacard = 1;
constexpr u8 kPlacardPerAxle = 2;

struct PressureUnit {
    Text name;
    Text noValue;
    u16 limit;
    bool tenths = false; // and no recommended pressures
};

// By the vehicle's code; the last also stands for any beyond.
constexpr auto kPressureUnits = std::to_array<PressureUnit>({
    {.name = Text::UnitPsi, .noValue = Text::NoPressurePsi, .limit = 999},
    {.name = Text::UnitKilopascals, .noValue = Text::NoPressureKilopascals, .limit = 995},
    {.name = Text::UnitBar, .noValue = Text::NoPressureBar, .limit = 99, .tenths = true},
    {.name = Text::Blank, .noValue = Text::NoPressureBar, .limit = 99, .tenths = true},
});

Line pressureText(const PressureUnit& unit, u16& value, u8 missing) {
    if (missing != 0) {
        return HmiTextGet(unit.noValue);
    }
    value = std::min(value, unit.limit);
    Line text;
    if (unit.tenths) {
        formatTenths(text, value);
    } else {
        formatText(text, L"%lu", value);
    }
    return text;
}

void fillPlacards(tTpmsPage& page, PressureUnit unit, u8 placards) {
    page.frontPlacard = page.rearPlacard = page.placardLabel = kAbsentLine;
    if (unit.tenths || (placards != kSinglePlacard && placards != kPlacardPerAxle)) {
        return;
    }
    page.placardLabel = HmiTextGet(Text::RecommendedPressure);
    if (placards == kPlacardPerAxle) {
        page.frontPlacard = pressureText(unit, u16TPMSFrontPlacardValue, u8TPMSFrontPlacardStatus);
        page.rearPlacard = pressureText(unit, u16TPMSRearPlacardValue, u8TPMSRearPlacardStatus);
    } else {
        unit.noValue = Text::NoPressureKilopascals;
        page.rearPlacard = pressureText(unit, u16TPMSSinglePlacardValue, u8TPMSSinglePlacardStatus);
    }
}

} // namespace

void wrn_FillRbmPage(tRbmPage& page) {
    page.seatLayout = u8Seatlayout_LHD_RHD;
    page.beltCount = u8Beltcountvalue;
    page.seats = {SeatState{u8R1D_ICON_status}, SeatState{u8R1P_ICON_status},
                  SeatState{u8R2D_ICON_status}, SeatState{u8R2M_ICON_status},
                  SeatState{u8R2P_ICON_status}, SeatState{u8R3D_ICON_status},
                  SeatState{u8R3M_ICON_status}, SeatState{u8R3P_ICON_status}};
}

void wrn_FillTpmsPopup(tTpmsPage& page, u8 placards) {
    const PressureUnit& unit =
        kPressureUnits[std::min<std::size_t>(u8TPMSUnitsValue, kPressureUnits.size() - 1)];
    page.units = HmiTextGet(unit.name);
    fillPlacards(page, unit, placards);
    page.pressures = {pressureText(unit, u16TPMSLeftFrontTireValue, u8TPMSLeftFrontTireStatus),
                      pressureText(unit, u16TPMSLeftRearTireValue, u8TPMSLeftRearTireStatus),
                      pressureText(unit, u16TPMSRightFrontTireValue, u8TPMSRightFrontTireStatus),
                      pressureText(unit, u16TPMSRightRearTireValue, u8TPMSRightRearTireStatus)};
    page.tyres = {TyreState{u8TPMSLeftFrontTireColor}, TyreState{u8TPMSLeftRearTireColor},
                  TyreState{u8TPMSRightFrontTireColor}, TyreState{u8TPMSRightRearTireColor}};
}
