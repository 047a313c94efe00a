// The one-signal commands of the system chart and the engineering test mode. A frame that cannot be
// queued is lost; the link reports it. Logic task only.
#pragma once

#include "infrastructure/sbus/send.h"

inline void HmiSendVehIntroCompleteCmd() { sbus::send(Signal::VehIntroCompleteCmd, 1); }

// Tells the vehicle whether the left-hand area shows more than the bare cluster.
inline void HmiSendHmiContentData(bool content) {
    sbus::send(Signal::HmiContentData, content ? 1 : 0);
}

inline void HmiSendEtmStatusCmd(bool active) { sbus::send(Signal::EtmStatusCmd, active ? 1 : 0); }
inline void HmiSendEtmStartCmd(u8 value) { sbus::send(Signal::EtmStartCmd, value); }
inline void HmiSendEtmEndCmd(u8 value) { sbus::send(Signal::EtmEndCmd, value); }
inline void HmiSendEtmGaugeTestCmd() { sbus::send(Signal::EtmGaugeTestCmd, 1); }
inline void HmiSendEtmBulbCheckStartCmd() { sbus::send(Signal::EtmBulbCheckStartCmd, 1); }
inline void HmiSendEtmBulbCheckEndCmd() { sbus::send(Signal::EtmBulbCheckEndCmd, 1); }
inline void HmiSendEtmAfeBiasCmd(u16 bias) { sbus::send(Signal::EtmAfeBiasCmd, bias); }
