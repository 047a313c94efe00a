// The chart of the driver-assist page inside the speedometer. Logic task only.
#pragma once

#include "platform/types.h"

enum class DriverAssistEvent : i32 {
    None = -1,
    Start = 0,
    Show = 16,
    Hide = 17,
    DataReceived = 21,
    ItemChanged = 22,
};

void hmi_das_model_reset_event();
void hmi_das_model_initialize();
void hmi_das_model_gateway();
void hmi_das_model_event(DriverAssistEvent event);

inline void DasNotifyItemChanged() { hmi_das_model_event(DriverAssistEvent::ItemChanged); }
inline void DasNotifyDataReceived() { hmi_das_model_event(DriverAssistEvent::DataReceived); }
inline void DasNotifyRefresh() { DasNotifyDataReceived(); }
