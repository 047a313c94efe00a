// The records of the fuel and engine-temperature gauges. Logic task only.
#pragma once

#include "display/hmi_view/cluster/gauges.h"

// A valid value is limited to the full scale; the scale's lettering follows the region.
tGaugeValue gaugeRecord(u32 value, GaugePointer pointer, u32 fullScale);

// Rebuilds both records for the current region and shows them.
void pushGaugeRecords();
