/*
 * Stores the driver-assist and traffic-sign values in bulk from two tables, then notifies the
 * charts that use them. Signals that need a reaction of their own are left out of the tables and
 * stored singly, so that their result can be tested. The general data notification comes last in
 * both handlers and waits for the initial state.
 */
#include "hmi_logic/core/frames/driver_assist_frames.h"

#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/signals/driver_assist_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/driver_assist/driver_assist_chart.h"
#include "hmi_logic/settings/settings_chart.h"

namespace {

// Entries may be u8 or u16 globals. u8DA_ActiveDisplayItem and u8DA_ASLD_RTTStatus are missing on
// purpose: HmiRxDriverAssist stores them separately.
constexpr SignalGlobal kDriverAssist[] = {
    GLOBAL(u8DA_RTTStatus),
    GLOBAL(u8DA_TextStatus),
    GLOBAL(u8DA_SpeedSetValueStatus),
    GLOBAL(u8DA_SpeedValueUnits),
    GLOBAL(u8DA_SpeedValue),
    GLOBAL(u8DA_ACC_CarPos),
    GLOBAL(u8DA_ACC_BarStatus),
    GLOBAL(u8DA_ACC_LeadVehicleStatus),
    GLOBAL(u8DA_ACC_Speed_Color),
    GLOBAL(u8DA_LaneAssistRTTStatus),
    GLOBAL(u8DA_LeftLaneMarkerStatus),
    GLOBAL(u8DA_RightLaneMarkerStatus),
    GLOBAL(u8DA_NCC_Speed_Color),
    GLOBAL(u8DA_ASLD_RTTColor),
    GLOBAL(u8DA_ASLD_SpeedStatus),
    GLOBAL(u8DA_ASLD_SpeedColor),
    GLOBAL(u8DA_ASLD_Speedvalue),
    GLOBAL(u8DA_ASLD_Units),
    GLOBAL(u8DA_ASLD_UnitColor),
    GLOBAL(u8DA_SpeedLimitStatus),
    GLOBAL(u16DA_SpeedLimitValue),
    GLOBAL(u8DA_DistanceIndicationStatus),
    GLOBAL(u8DA_DistanceIndicationValue),
    GLOBAL(u8DA_DigitalSpeedStatus),
    GLOBAL(u16DA_DigitalSpeedValue),
    GLOBAL(u8DA_DigitalSpeedUnits),
};

constexpr SignalGlobal kTrafficSigns[] = {
    GLOBAL(u8TSR_UNITS),
    GLOBAL(u8TSR_DA_NO_PASSING),
    GLOBAL(u8TSR_DA_NO_PASSING_STATUS),
    GLOBAL(u8TSR_IOD_NO_PASSING),
    GLOBAL(u8TSR_IOD_NO_PASSING_STATUS),
    GLOBAL(u8TSR_DA_SPEED_LIMIT1),
    GLOBAL(u8TSR_DA_SPEED_LIMIT1_STATUS),
    GLOBAL(u8TSR_IOD_SPEED_LIMIT1),
    GLOBAL(u8TSR_IOD_SPEED_LIMIT1_STATUS),
    GLOBAL(u8TSR_SPEED_LIMIT1_VALUE),
    GLOBAL(u8TSR_DA_SPEED_LIMIT2),
    GLOBAL(u8TSR_DA_SPEED_LIMIT2_STATUS),
    GLOBAL(u8TSR_IOD_SPEED_LIMIT2),
    GLOBAL(u8TSR_IOD_SPEED_LIMIT2_STATUS),
    GLOBAL(u8TSR_SPEED_LIMIT2_VALUE),
};

} // namespace

void HmiRxDriverAssist(sbus::FrameBytes frame) {
    store(frame, kDriverAssist);
    // Stored after the table, so that when the page is told of a new item, the values belonging to
    // it are already those of this frame. This notification does not wait for the initial state.
    if (store(frame, GLOBAL(u8DA_ActiveDisplayItem))) {
        DasNotifyItemChanged();
    }
    if (store(frame, GLOBAL(u8DA_ASLD_RTTStatus))) {
        hmi_settings_model_event(SettingsEvent::StatusReceived);
    }
    if (initialStateComplete()) {
        DasNotifyDataReceived();
    }
}

void HmiRxTsr(sbus::FrameBytes frame) {
    store(frame, kTrafficSigns);
    // This one status concerns the system chart, not the driver-assist page, hence its separate
    // store.
    if (store(frame, GLOBAL(u8W1950_status))) {
        hmi_system_model_event(SystemEvent::Reevaluate);
    }
    if (initialStateComplete()) {
        DasNotifyDataReceived();
        hmi_settings_model_event(SettingsEvent::StatusReceived);
    }
}
