/*
 * Routes each received frame by its id to the one function that unpacks it. While the start-up
 * state is still being gathered, the id is first noted with markInitialStateFrame; the handler
 * then runs in the same call. Many handlers ask initialStateComplete() before they raise chart
 * events, so this order decides what they see. The routing itself keeps no state: the lookup is a
 * plain switch that yields a function pointer or null.
 */
#include "hmi_logic/core/frames/dispatch.h"

#include "hmi_logic/core/frames/button_frames.h"
#include "hmi_logic/core/frames/cluster_frames.h"
#include "hmi_logic/core/frames/driver_assist_frames.h"
#include "hmi_logic/core/frames/engineering_test_frames.h"
#include "hmi_logic/core/frames/entertainment_frames.h"
#include "hmi_logic/core/frames/infotainment_frames.h"
#include "hmi_logic/core/frames/phone_frames.h"
#include "hmi_logic/core/frames/settings_frames.h"
#include "hmi_logic/core/frames/trip_frames.h"
#include "hmi_logic/core/frames/warning_frames.h"
#include "hmi_logic/core/initial_state.h"

namespace {

using FrameHandler = void (*)(sbus::FrameBytes);

// A new frame needs a case here and a handler that takes just the frame bytes and returns nothing,
// as FrameHandler demands. Two cases with the same id do not compile, so an id can never have two
// handlers.
FrameHandler handlerOf(SbusFrameId id) {
    switch (id) {
    case SBUS_NAV_REACHED: return HmiRxNavReached;
    case SBUS_ENT_CMD_COMPLETE: return HmiRxEntCmdComplete;
    case SBUS_RBM_W297_NEW_CMD: return HmiRxRbmW297NewCmd;
    case SBUS_RBM_W298_NEW_CMD: return HmiRxRbmW298NewCmd;
    case SBUS_TPMS_W381_NEW_CMD: return HmiRxTpmsW381NewCmd;
    case SBUS_POWER_DATA: return HmiRxPower;
    case SBUS_ODO_TRIP_DATA: return HmiRxOdoTrip;
    case SBUS_LH_BUTTON_DATA: return HmiRxLhButton;
    case SBUS_RH_BUTTON_DATA: return HmiRxRhButton;
    case SBUS_FLASHING_TT_DATA: return HmiRxFlashingTt;
    case SBUS_NON_FREQ_CHANGING_TT_DATA: return HmiRxNonFreqChangingTt;
    case SBUS_GEAR_DATA: return HmiRxGear;
    case SBUS_GAUGE_DATA: return HmiRxGauge;
    case SBUS_HMI_CONFIG_DATA: return HmiRxHmiConfig;
    case SBUS_MINI_SPI_DATA: return HmiRxMiniSpi;
    case SBUS_WARNING_DATA: return HmiRxWarning;
    case SBUS_OAT_DATA: return HmiRxOat;
    case SBUS_COMPASS_DATA: return HmiRxCompass;
    case SBUS_EOL_TEST_AND_CAL_DATA: return HmiRxEolTestAndCal;
    case SBUS_FUEL_ECO_MODE_DATA: return HmiRxFuelEcoMode;
    case SBUS_LAST_SCREEN_DATA: return HmiRxLastScreen;
    case SBUS_GAUGE_XY_OFFSET_DATA: return HmiRxGaugeXyOffset;
    case SBUS_SETTINGS_DATA: return HmiRxSettings;
    case SBUS_SETTINGS_CONFIG_DATA: return HmiRxSettingsConfig;
    case SBUS_WELCOME_DATA: return HmiRxWelcome;
    case SBUS_DRIVER_ASSIST_DATA: return HmiRxDriverAssist;
    case SBUS_INFORMATION_DATA: return HmiRxInformation;
    case SBUS_ETM_STATIC_DATA: return HmiRxEtmStatic;
    case SBUS_ETM_STATIC2_DATA: return HmiRxEtmStatic2;
    case SBUS_ETM_DYNAMIC1_DATA: return HmiRxEtmDynamic1;
    case SBUS_ETM_DYNAMIC2_DATA: return HmiRxEtmDynamic2;
    case SBUS_ETM_DYNAMIC3_DATA: return HmiRxEtmDynamic3;
    case SBUS_ETM_DYNAMIC4_DATA: return HmiRxEtmDynamic4;
    case SBUS_ETM_DYNAMIC5_DATA: return HmiRxEtmDynamic5;
    case SBUS_SELF_TEST_DATA: return HmiRxSelfTest;
    case SBUS_INFOTAIN_CONFIG_DATA: return HmiRxInfotainConfig;
    case SBUS_INFOTAIN_LAST_SCREEN_DATA: return HmiRxInfotainLastScreen;
    case SBUS_LIST_BROWSER_DATA: return HmiRxListBrowser;
    case SBUS_INFOTAIN_DATA: return HmiRxInfotain;
    case SBUS_NAV_DATA: return HmiRxNav;
    case SBUS_PHONE_STATUS_DATA: return HmiRxPhoneStatus;
    case SBUS_CALL_STATUS_DATA: return HmiRxCallStatus;
    case SBUS_ENTERTAIN_DATA: return HmiRxEntertain;
    case SBUS_ENTERTAIN_RADIO_DATA: return HmiRxEntertainRadio;
    case SBUS_ENTERTAIN_HD_RADIO_DATA: return HmiRxEntertainHdRadio;
    case SBUS_ENTERTAIN_SDARS_DATA: return HmiRxEntertainSdars;
    case SBUS_ENTERTAIN_DAB_DATA: return HmiRxEntertainDab;
    case SBUS_ENTERTAIN_CD_DATA: return HmiRxEntertainCd;
    case SBUS_ENTERTAIN_LUMO_DATA: return HmiRxEntertainLumo;
    case SBUS_RBM_DATA: return HmiRxRbm;
    case SBUS_TSR_DATA: return HmiRxTsr;
    case SBUS_TPMS_DATA: return HmiRxTpms;
    // Null stands for an id that nobody handles; dispatchFrame tests for it before the call.
    default: return nullptr;
    }
}

} // namespace

void dispatchFrame(SbusFrameId id, sbus::FrameBytes frame) {
    // Noting the frame comes before handling it. If this frame is the one that completes the
    // initial state, its own handler already finds initialStateComplete() true and sends its
    // events; the other way round, those events would be held back until a later frame. Ids
    // without a handler are noted too, and once the state is complete the step is skipped.
    if (!initialStateComplete()) {
        markInitialStateFrame(id);
    }
    // The handler runs to its end within this call, so the frame's values are stored before the
    // caller goes on.
    if (const FrameHandler handler = handlerOf(id)) {
        handler(frame);
    }
}
