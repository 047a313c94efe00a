// The engineering test page that lists the vehicle's stored fault codes. Logic task only.
#pragma once

#include "platform/types.h"

// At most the 16 that the vehicle sends.
u8 EtmGetNumberOfContinuousDTCs();

// How many sub-pages that many codes fill.
u8 faultSubPages(u8 count);

// Sub-pages count from 1.
void EtmShowDtcPage(u8 count, u8 subPage);
