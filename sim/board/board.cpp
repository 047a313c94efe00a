/*
 * Attaches each simulated device at its own register window, then wires the port block's tip line
 * to the tip interrupt, so that a level reported by one device reaches the other through a direct
 * call.
 */
#include "sim/board/board.h"

#include "display/target/controller_registers.h"
#include "sim/board/display/display_controller.h"
#include "sim/board/link_interrupts.h"
#include "sim/board/port_block.h"
#include "sim/board/serial_port.h"

namespace sim {

void powerOnBoard() {
    attachDevice(gfx::reg::kWindowAddress, gfx::reg::kWindowSize, displayController());
    attachDevice(PortBlock::kAddress, PortBlock::kSize, portBlock());
    attachDevice(SerialPort::kAddress, SerialPort::kSize, serialPort());
    attachDevice(ExternalInterrupts::kAddress, ExternalInterrupts::kSize, externalInterrupts());
    attachDevice(TipInterrupt::kAddress, TipInterrupt::kSize, tipInterrupt());
    portBlock().onTipLine = [](bool high) { tipInterrupt().onEdge(high); };
}

} // namespace sim
