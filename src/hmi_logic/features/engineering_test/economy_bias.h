// The engineering test page on which the bias of the average fuel economy is adjusted. It shows the
// bias, in thousandths, beside the economy that would result. Logic task only.
#pragma once

#include "platform/types.h"

// Starts from the vehicle's present values.
void showEconomyBias();

u16 economyBias();

// These keep the bias within its range, and show the page again.
void EtmAfeBiasAdd(u8 amount);
void EtmAfeBiasSub(u8 amount);

inline constexpr u8 kFastBiasStep = 15;

inline void EtmAfeBiasUpStep() { EtmAfeBiasAdd(1); }
inline void EtmAfeBiasUpFast() { EtmAfeBiasAdd(kFastBiasStep); }
inline void EtmAfeBiasDownStep() { EtmAfeBiasSub(1); }
inline void EtmAfeBiasDownFast() { EtmAfeBiasSub(kFastBiasStep); }
