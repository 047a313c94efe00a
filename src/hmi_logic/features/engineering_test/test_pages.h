// The pages of the engineering test mode. They are for technicians, and in English whatever the
// language. Logic task only.
#pragma once

#include "platform/types.h"

inline constexpr u8 kEtmPageCount = 70;

inline constexpr u8 kGaugeTestPage = 1;
inline constexpr u8 kTelltaleTestPage = 2;
inline constexpr u8 kFaultCodePage = 16; // shown with EtmShowDtcPage alone
inline constexpr u8 kEconomyBiasPage = 69;

// Starts the page's test, if it has one, and shows it.
void EtmEnterPage(u8 page);

// Shows the page again if one of its live values has changed.
void EtmShowPage(u8 page);

// Ends the telltale test, or sends the bias.
void EtmPageLeave(u8 page);
