/*
 * Sets the power-on line to the level that a request asks for and sends a reply with the state
 * just applied. The port registers are reached through portBlock, so mapPowerOnLine has to run
 * before the first request is answered.
 */
#include "infrastructure/sbus/power_on_reply.h"

#include "infrastructure/sbus/link_registers.h"
#include "infrastructure/sbus/signals.h"
#include "infrastructure/sbus/transmit_path.h"
#include "platform/registers.h"

namespace sbus {
namespace {

platform::RegisterWindow portBlock;

} // namespace

void mapPowerOnLine() { portBlock = platform::RegisterWindow::map(port::kAddress, port::kSize); }

void answerPowerOnRequest(FrameBytes request) {
    // Nonzero asks for the low level. A request shorter than its frame reads as 0 and so drives
    // the line high.
    const bool low = nw_sil_read_signal(request, Signal::PonStateRequest) != 0;
    portBlock.setBits(port::kPowerOnOutputEnable, port::kPowerOnLine);
    if (low) {
        portBlock.clearBits(port::kPowerOnLevel, port::kPowerOnLine);
    } else {
        portBlock.setBits(port::kPowerOnLevel, port::kPowerOnLine);
    }

    std::array<u8, kLongestSentFrame> reply{};
    nw_sil_write_signal(reply, Signal::PonStateReply, low ? 1 : 0);
    sbus_apps_SendLocked(SBUS_REP_PON_STATE, reply);
}

} // namespace sbus
