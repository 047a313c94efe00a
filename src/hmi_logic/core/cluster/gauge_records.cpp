/*
 * Builds gauge records from a value and pointer state, and remakes the two stored ones with both
 * kept, so that a change of region reaches the view.
 */
#include "hmi_logic/core/cluster/gauge_records.h"

#include <algorithm>

#include "hmi_logic/core/signals/cluster_signals.h"

tGaugeValue gaugeRecord(u32 value, GaugePointer pointer, u32 fullScale) {
    // With a full scale of 100, a shown 120 becomes 100; without a shown pointer it stays 120.
    return {
        .value = pointer == GaugePointer::Shown ? std::min(value, fullScale) : value,
        .scale = isAmericanRegion() ? GaugeScale::Letters : GaugeScale::Numbers,
        .pointer = pointer,
    };
}

void pushGaugeRecords() {
    sFuelLevel = gaugeRecord(sFuelLevel.value, sFuelLevel.pointer, kFuelFullScale);
    HmiViewFuelGaugeSet(sFuelLevel);
    sEngineTemp = gaugeRecord(sEngineTemp.value, sEngineTemp.pointer, kEngineTempFullScale);
    HmiViewEngineTempSet(sEngineTemp);
}
