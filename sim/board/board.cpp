#include "sim/board/board.h"

#include "display/target/controller_registers.h"
#include "sim/board/display/display_controller.h"
#include "sim/board/port_block.h"

namespace sim {

void powerOnBoard() {
    attachDevice(gfx::reg::kWindowAddress, gfx::reg::kWindowSize, displayController());
    attachDevice(PortBlock::kAddress, PortBlock::kSize, portBlock());
}

} // namespace sim
